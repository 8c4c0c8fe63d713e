#!/usr/bin/env bash
# Installs the Debian packages facesculpt needs, and only when one is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libglm-dev nlohmann-json3-dev libpng-dev
    libtinygltf-dev librecast-dev libbullet-dev
    libsdl2-dev libsdl2-mixer-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev
    libimgui-dev
    fonts-dejavu-core xvfb xauth
)
# make docs: the API reference.
packages+=(doxygen)
# make fuzz: clang with libFuzzer and the sanitizer runtimes, and the symbolizer for reports.
packages+=(clang libclang-rt-14-dev llvm)

exec "$(dirname "$0")/install-packages.sh" install-deps "${packages[@]}"
