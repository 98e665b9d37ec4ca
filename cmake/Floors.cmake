# add_floor(<name> ON <what it stands on>...)
#
# Makes src/<name>/ a library. Its include path shows only its own folder, and it inherits those of
# the floors it stands on, so an #include that points upwards does not compile.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" "" ON)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    set(window ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${window})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${window}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${window})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON})
endfunction()
