#!/usr/bin/env bash
# The template as a game outside the tree gets it: installed from a build folder (default:
# build/release, built) to a temporary prefix, a new game written there by scripts/new-game,
# configured with find_package(CasualKit), built, its tests run with ctest and its executable
# run headless. Also configures the template-only build, whose export set must hold every
# library the template's libraries link. Leaves nothing behind.
set -euo pipefail
tree="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$tree/build/release}"
jobs="${JOBS:-2}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's runs keep their GL program cache here, not in the user's.
export XDG_CACHE_HOME="$work/cache"

step() { echo "package-test: $*"; }

step "install from $build"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
# The installed package stands on its own: nothing in it names the tree.
if grep -rl "$tree" "$work/prefix/lib/cmake"; then
    echo "package-test: the package config above names the source tree $tree" >&2
    exit 1
fi

step "template-only configure"
cmake -S "$tree" -B "$work/template" -G Ninja -DCASUALKIT_TEMPLATE_ONLY=ON >"$work/template.log" \
    || { tail -n 30 "$work/template.log"; exit 1; }

step "new game, built against the package"
"$tree/scripts/new-game" pkggame "$work/pkggame" >/dev/null
cd "$work/pkggame"
cmake -B build -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wshadow -Wconversion" >"$work/configure.log" \
    || { tail -n 30 "$work/configure.log"; exit 1; }
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
build/pkggame --headless --frames 120 --prefs "$work/pkggame.prefs" --no-analytics \
    --screenshot "$work/pkggame.png" >/dev/null
grep -q pkggame <(build/pkggame --help)
step "passed"
