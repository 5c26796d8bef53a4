# Shared by the project's scripts: installs what is missing, finds the
# interpreter and configures and builds the modules into $BUILD.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
CMAKE_ARGS=()

need_packages() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    command -v g++ >/dev/null || missing+=(g++)
    [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
}

# The real interpreter behind pyenv's python3.13 shim (the shim only runs
# inside the project, where .python-version names 3.13).
find_python() {
    if [ -z "${PYTHON:-}" ]; then
        PYTHON=$(cd "$ROOT" && python3.13 -c 'import sys; print(sys.executable)')
    fi
    export PYTHON
}

build_modules() {
    need_packages
    find_python
    cmake -S "$ROOT" -B "$BUILD" -DPython3_EXECUTABLE="$PYTHON" "${CMAKE_ARGS[@]}" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}
