# The product, libfennimore.so, and host.jar, the desktop host that loads it.
find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

target_link_libraries(app PUBLIC JNI::JNI)

# Nothing in C++ refers to the exported functions, so the top floor goes in whole.
set(exports ${PROJECT_SOURCE_DIR}/src/app/jni/exports.map)
add_library(fennimore SHARED $<TARGET_OBJECTS:app>)
target_link_libraries(fennimore PRIVATE app)
target_link_options(fennimore PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
set_target_properties(fennimore PROPERTIES LINK_DEPENDS ${exports} LINKER_LANGUAGE CXX)

set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror)
file(GLOB_RECURSE host_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/*.java)
add_jar(host ${host_sources} ENTRY_POINT fennimore.host.Main)
