#!/usr/bin/env bash
# Installs the Debian packages facesculpt needs, and only when one is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libglm-dev nlohmann-json3-dev libpng-dev
    libtinygltf-dev librecast-dev libbullet-dev
    libsdl2-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev
    libimgui-dev
    fonts-dejavu-core xvfb xauth
)
# make fuzz: clang with libFuzzer and the sanitizer runtimes, and the symbolizer for reports.
packages+=(clang libclang-rt-14-dev llvm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
