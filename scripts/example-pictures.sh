#!/usr/bin/env bash
# Remakes docs/examples/<name>.png: each example's executable run headless (a release build in
# build/release), at 360x640, the frame that shows its feature best (frames_of).
# scripts/example-pictures.sh [NAME...]   (default: every example in examples/)
set -euo pipefail
cd "$(dirname "$0")/.."
frames_of() {
    case $1 in
        tweens) echo 45 ;;  # mid-flight
        aim) echo 1 ;;      # the arc before the box sets off
        *) echo 90 ;;
    esac
}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for dir in examples/*/; do
        name=$(basename "$dir")
        [ -f "$dir/CMakeLists.txt" ] && grep -q "facesculpt_example($name " "$dir/CMakeLists.txt" \
            && names+=("$name")
    done
fi
cmake --preset release >/dev/null
targets=()
for name in "${names[@]}"; do targets+=("example_${name}_app"); done
cmake --build --preset release -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
for name in "${names[@]}"; do
    build/release/bin/example_"$name" --headless --frames "$(frames_of "$name")" --size 360x640 \
        --prefs "$prefs/$name.prefs" --no-analytics --screenshot "docs/examples/$name.png" \
        >/dev/null
    echo "docs/examples/$name.png"
done
