# Shared set-up of play.sh and test.sh: installs the Debian packages that are missing, saying which.
# Sourced, not run.

tazmel_packages=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-dev
    libstb-dev libtinyxml2-dev zlib1g-dev libluajit-5.1-dev luajit libsqlite3-dev sqlite3 libfmt-dev
    libcairo2-dev libsndfile1-dev libfontconfig-dev fonts-dejavu-core fonts-league-spartan
    libgtest-dev libgmock-dev default-jdk-headless
)
tazmel_test_packages=(
    xvfb xdotool x11-apps imagemagick lua-check clang-format clang libclang-rt-14-dev python3 strace
)

tazmel_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}" >/dev/null
}

tazmel_jobs() {
    local n
    n=$(nproc 2>/dev/null || echo 4)
    echo "$n"
}

# Configures and builds one preset.
tazmel_build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(tazmel_jobs)"
}

# Makes build/assets from content/ with the release build's asset tool.
tazmel_assets() {
    if [ -x build/release/tools/assetgen/assetgen ]; then
        build/release/tools/assetgen/assetgen --content content --out build/assets
    fi
}
