# The Debian packages that Saltaro needs, and the way to get them. Sourced by the other scripts.

program_packages=(
    g++ make cmake pkgconf
    libwxgtk3.2-dev libgtk-3-dev libgl-dev libglu1-mesa-dev
    libgl1-mesa-dri fonts-dejavu-core adwaita-icon-theme librsvg2-common
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox xdotool x11-xkb-utils xkb-data povray
)

# Installs those of the given packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Saltaro needs your system's equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
