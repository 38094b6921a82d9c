# shellcheck shell=bash
# Sourced by ./play and ./check, from the top of the project: installs what is missing, and builds.

game_packages=(
    g++ cmake ninja-build make mold pkgconf util-linux
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libboost1.81-dev libcli11-dev libcurl4-openssl-dev libfmt-dev libglm-dev libicu-dev nlohmann-json3-dev
    librsvg2-bin sox fonts-noto-core
)
test_packages=(git clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool tzdata)

is_debian_12() {
    [[ -r /etc/os-release && $(source /etc/os-release && echo "$ID ${VERSION_ID-}") == "debian 12" ]]
}

is_installed() {
    [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null | grep -cx installed) != 0 ]]
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "That takes root, and there is no sudo. Install them as root and try again." >&2
        return 1
    fi
}

# install_packages PACKAGE...
install_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:"
        echo "$*" | fold -s -w 100 | sed 's/^/  /'
        return
    fi
    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One for each core, as long as each has a gigabyte of memory.
job_count() {
    local cores free_kib limit
    cores=$(nproc)
    free_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null) || true
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null) || true
    local gigabytes=$((${free_kib:-2097152} >> 20))
    [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 30 < gigabytes)) && gigabytes=$((limit >> 30))
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [-DOPTION=VALUE...]: configures first when the build is new or options are given.
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja || $# -gt 0 ]]; then
        cmake --preset "$preset" --log-level WARNING "$@"
    fi
    cmake --build --preset "$preset" --parallel "$(job_count)"
}
