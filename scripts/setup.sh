# Shared set-up of the scripts: installs what is missing, then configures
# and builds in build/. Sourced, not run.

# Debian packages the build, the tests and the package check need.
VE715_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev
                xvfb xauth fonts-dejavu-core fonts-liberation2 fonts-liberation
                dpkg-dev file man-db desktop-file-utils appstream
                shared-mime-info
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

# ve715_build DIR [cmake options...] [--target TARGET...]: configures DIR once, then builds
# what changed of the targets named, or of everything. Targets limit the build, not the
# configuration: a folder first built for a few targets builds everything on a later call.
ve715_build() {
    local dir=$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    targets=("$@")
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ve715_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    fi
    cmake --build "$dir" ${targets[@]:+--target "${targets[@]}"}
}

# ve715_start_sim WORK [ve715-sim options...]: starts the simulated tracker of build/ in the
# background, its link at WORK/tracker and its log in WORK/ve715-sim.log, and writes the
# settings file of a configuration folder WORK/config (for XDG_CONFIG_HOME) in which COM1
# is that link and the saved port is COM1. Sets ve715_sim_pid.
ve715_start_sim() {
    local work=$1
    shift
    "$ve715_root/build/ve715-sim" --link "$work/tracker" --log "$@" >"$work/ve715-sim.log" 2>&1 &
    ve715_sim_pid=$!
    for _ in $(seq 50); do
        [ -L "$work/tracker" ] && break
        sleep 0.1
    done
    if [ ! -L "$work/tracker" ]; then
        echo "The simulated tracker did not start; see $work/ve715-sim.log" >&2
        return 1
    fi
    mkdir -p "$work/config/ve715-config"
    printf '[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n[Ports]\r\nCOM1=%s\r\n' \
        "$work/tracker" >"$work/config/ve715-config/ZIVIver.ini"
}
