# shellcheck shell=bash
# The Debian 12 packages that Tessaly needs, and how they get installed. Sourced by ./play and ./check.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkgconf ca-certificates
    libsdl2-dev libsdl2-mixer-dev libpango1.0-dev libcairo2-dev libpixman-1-dev librsvg2-dev libicu-dev
    libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev
    libcurl4-openssl-dev libzip-dev zlib1g-dev libglib2.0-dev
    fontconfig fonts-inter fonts-noto-core fonts-wqy-microhei
    # The font of the window that says why the game cannot start, where there is no zenity.
    xfonts-base
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev python3 xvfb xauth xdotool desktop-file-utils)
FORMAT_PACKAGES=(clang-format-16)
CLANG_PACKAGES=(clang-16 clang-tidy-16 libclang-rt-16-dev)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Without apt, make sure that you have the equivalents of these Debian packages:" >&2
        echo "  $*" >&2
        return
    fi
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
