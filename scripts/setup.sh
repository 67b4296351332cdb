# shellcheck shell=bash
# Shared set-up of the scripts: installs what is missing, then configures
# and builds in build/. Sourced, not run.

# Debian packages that building and running the tool need (scripts/run): the compiler and
# Qt, Qt's translation tools and its own translations, dpkg-dev for the distribution's
# hardening flags, and the fonts the window was laid out for. Both lists are read by the scripts that source this file.
# shellcheck disable=SC2034
VE715_RUN_PACKAGES=(cmake ninja-build g++ pkg-config dpkg-dev qt6-base-dev qt6-serialport-dev
                    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                    fonts-dejavu-core fonts-liberation2 fonts-liberation)
# What the tests and the package check add (scripts/test): a virtual X server with a small
# window manager and the tools that drive it, a CJK font for the Chinese captions, the tools
# that check the package, its files, its man pages and the shell scripts, mingw-w64 for the
# Windows guard (scripts/check-windows) and a JSON Schema validator for the files the tool
# writes.
# shellcheck disable=SC2034
VE715_TEST_PACKAGES=("${VE715_RUN_PACKAGES[@]}"
                     xvfb xauth matchbox-window-manager wmctrl xdotool x11-utils fonts-wqy-microhei
                     file desktop-file-utils appstream shared-mime-info
                     lintian mandoc groff shellcheck g++-mingw-w64-x86-64-posix
                     python3-jsonschema strace)

ve715_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# How to run a command as root: directly when root, otherwise through sudo; empty without
# sudo (ve715_can_be_root says whether it can be done at all).
ve715_as_root=()
[ "$(id -u)" -eq 0 ] || ! command -v sudo >/dev/null 2>&1 || ve715_as_root=(sudo)
ve715_can_be_root() { [ "$(id -u)" -eq 0 ] || [ ${#ve715_as_root[@]} -gt 0 ]; }

# ve715_apt_get ARGUMENTS...: apt-get as root, without questions, its output shown only when
# it fails. While another package manager holds the package lists or the dpkg lock, it waits
# for it, up to five minutes in all, and says so once.
ve715_apt_get() {
    local log deadline=$((SECONDS + 300)) said=no
    log=$(mktemp)
    until "${ve715_as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
        apt-get -y -q "$@" >"$log" 2>&1; do
        if grep -qE 'Could not get lock|Unable to (acquire|lock)' "$log" && [ $SECONDS -lt $deadline ]; then
            if [ $said = no ]; then
                echo "Another package manager holds the package lock: waiting for it, at most five minutes ..." >&2
                said=yes
            fi
            sleep 2
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return 1
    done
    rm -f "$log"
}

# ve715_install_missing PACKAGES...: installs those of the Debian packages named that are not
# installed yet.
ve715_install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! ve715_can_be_root; then
        echo "These packages are missing: ${missing[*]}." >&2
        echo "Install them as root (apt-get install ${missing[*]}) or install sudo, then run this again." >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    ve715_apt_get update
    ve715_apt_get install "${missing[@]}"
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
    # shellcheck disable=SC2034 # read by the script that sourced this file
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
