#!/usr/bin/env bash
# Installs the Debian packages of the web build (make web, make web-test), only when one is
# missing: Emscripten, the JavaScript parser its optimiser needs, brotli for the package's
# precompressed copies, fontTools for its font, and Chromium for the test.
set -euo pipefail

packages=(emscripten node-acorn nodejs chromium dpkg-dev python3 gzip brotli python3-fonttools)

exec "$(dirname "$0")/install-packages.sh" install-web-deps "${packages[@]}"
