# Shared by ./play, ./test, tools/drive and .ci/run, which source it. All it prints goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# packages_of GROUP...: the names under those headings of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^\[/ { listed = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        listed && NF && !/^#/ { print $1 }' "$root/packages.txt"
}

# install_packages GROUP...: installs what is missing. When nothing is, the network is not touched.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on as if what packages.txt lists were installed." >&2
        return
    fi
    local package wanted missing=() as_root=()
    mapfile -t wanted < <(packages_of "$@")
    # One question for all of them: one a package costs every launch half a second.
    local -A installed=()
    while read -r package status; do
        [[ $status == installed ]] && installed[$package]=1
    done < <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null)
    for package in "${wanted[@]}"; do
        [[ -v installed[$package] ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    "${apt[@]}" update >&2 </dev/null || echo "Some package lists could not be updated; trying anyway." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 </dev/null ||
        fail "The packages could not be installed."
}

# build PRESET [TARGET...]: everything, when no target is named.
build() (
    local preset=$1
    shift
    cd "$root"
    # One build at a time: all presets share the assets, and several drivers may be started at once.
    mkdir -p build
    exec 9>build/lock
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2 || exit
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target} "$@" >&2
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root"
    ctest --preset "$1" --parallel "$(nproc)" "${@:2}"
)
