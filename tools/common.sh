# Shared by ./play and ./check, which run it from the project's root.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# install_packages play|check: installs whichever packages of packages.txt are missing.
install_packages() {
    local last='$'
    [ "$1" = play ] && last='/^\[check\]/'
    local missing=() package
    for package in $(sed -n "1,${last}p" packages.txt | grep -vE '^(#|\[|$)'); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    command -v apt-get >/dev/null || fail "this is not Debian: install what packages.txt lists, then use cmake --preset $1"
    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "ask an administrator to run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q || fail "cannot read Debian's package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "cannot install the packages"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        echo "Configuring build/$preset"
        cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "cannot configure the build"
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the build failed"
}
