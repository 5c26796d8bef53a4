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
        echo "installing ${missing[*]}" >&2
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    fi
}

# The project's interpreter: $PYTHON, else pyenv's newest 3.13 (whatever
# PYENV_VERSION names), else a python3.13 on the PATH.
find_python() {
    local name
    name=scripts/$(basename "$0")
    if [ -z "${PYTHON:-}" ]; then
        PYTHON=$(python313) || {
            echo "$name: Python 3.13 not found: install it with 'pyenv install 3.13' or set PYTHON to its path" >&2
            exit 1
        }
    elif ! command -v -- "$PYTHON" >/dev/null; then
        echo "$name: PYTHON names $PYTHON, which is not a program: set it to Python 3.13's path, or unset it" >&2
        exit 1
    fi
    export PYTHON
}

python313() {
    local version=
    if command -v pyenv >/dev/null; then
        version=$(pyenv versions --bare 2>/dev/null | grep -E '^3\.13(\.[0-9]+)?$' | sort -V | tail -n 1 || true)
    fi
    if [ -n "$version" ]; then
        PYENV_VERSION=$version pyenv exec python3.13 -c 'import sys; print(sys.executable)' 2>/dev/null
    else
        python3.13 -c 'import sys; print(sys.executable)' 2>/dev/null
    fi
}

build_modules() {
    need_packages
    find_python
    cmake -S "$ROOT" -B "$BUILD" -DPython3_EXECUTABLE="$PYTHON" "${CMAKE_ARGS[@]}" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}
