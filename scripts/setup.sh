# Shared set-up of scripts/run and scripts/test: installs what is missing, then configures
# and builds in build/. Sourced, not run.

# Debian packages the build, the tests and the package check need.
VE715_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev
                xvfb xauth fonts-dejavu-core
                dpkg-dev file man-db desktop-file-utils appstream
                matchbox-window-manager wmctrl xdotool x11-utils)

ve715_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ve715_install_missing() {
    local missing=() pkg
    for pkg in "${VE715_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing: ${missing[*]}." >&2
            echo "Install them as root (apt-get install ${missing[*]}) or install sudo, then run this again." >&2
            exit 1
        fi
    fi
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}" >/dev/null
}

# ve715_build DIR [cmake options...]: configures DIR once, then builds what changed.
ve715_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ve715_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    cmake --build "$dir"
}
