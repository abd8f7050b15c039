# shellcheck shell=bash
# What every script starts from: where things are, installing packages, and building.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

say() { printf '%s\n' "$*" >&2; }

die() {
    say "$*"
    exit 1
}

# Runs a command and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || die "$output"$'\n'"Failed: $*"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]} ..."
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    quietly as_root apt-get update
    quietly as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

configure() {
    need_packages cmake ninja-build g++-mingw-w64-i686-posix
    quietly cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-i686.cmake" "$@"
}

configure_with_tests() {
    need_packages googletest
    configure -D TARNWICK_TESTS=ON
}

compile() {
    [[ $(ninja -C "$build" -n "$@") == *'no work to do'* ]] || say "Building ..."
    quietly ninja -C "$build" "$@"
}
