#!/usr/bin/env bash
# Builds and runs Quorvath on Debian 12.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
# BUILD_DIR (default: build) chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${BUILD_DIR:-build}

install_missing() {
    local wanted missing=()
    wanted=$(cat .ci/packages*.txt | sed 's/#.*//' | awk 'NF' | sort -u)
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    # sdl12-compat is asked for by name: the classic SDL 1.2 build conflicts.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Configures and builds the given targets (none: everything).
build() {
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build_dir" -j "$(nproc)" "$@"
}

case ${1:-play} in
play)
    install_missing
    # The game and its resource tree only: the tests take far longer to build.
    build --target quorvath
    exec "$build_dir/quorvath"
    ;;
test)
    install_missing
    build
    # Tests that open windows need a display; without one they get their own.
    if [ -z "${DISPLAY:-}" ]; then
        exec .ci/with-xvfb ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    fi
    exec ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac
