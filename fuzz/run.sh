#!/usr/bin/env bash
# fuzz/run.sh BUILD SECONDS TARGET...: runs each built libFuzzer target BUILD/bin/fuzz_TARGET for
# SECONDS, starting from its seed corpus fuzz/corpus/TARGET, FUZZ_JOBS targets at a time (one
# per core unless given; a target runs on one core). What the fuzzer adds goes to
# BUILD/fuzz-runs/corpus/TARGET, never into the repository; it is cleared before each run
# (grown from the character, it takes hundreds of megabytes). A finding (a crash, a sanitizer
# report, a leak, a timeout) fails the run once every target has had its turn, and its
# reproducer is printed: the path, and the bytes in base64, so that a CI log is enough to
# replay it:
#   base64 -d > crash <<< '...'; BUILD/bin/fuzz_TARGET crash
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
seconds=$2
shift 2
jobs=${FUZZ_JOBS:-$(nproc)}
runs=$build/fuzz-runs
max_printed_bytes=65536

# Runs TARGET; its log goes to $runs/TARGET.log and its exit code to $runs/TARGET.status.
fuzz_one() {
    local target=$1
    local work=$runs/corpus/$target findings=$runs/findings/$target log=$runs/$target.log
    rm -rf "$findings" "$work"
    mkdir -p "$work" "$findings"
    local options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/")
    local corpora=("fuzz/corpus/$target")
    case $target in
        # The built-in character is a 1.2 MB file; libFuzzer would cut it at 1 MB.
        gltf_character) options+=(-max_len=2000000) ;;
        # Each JSON target's deep-nesting seed is 40 kB.
        config_asset | material_assets | level_list) options+=(-max_len=65536) ;;
        # The default font and its first 4 kB, from Debian's fonts-dejavu-core: seeds that
        # are not kept in the repository.
        font)
            local seeds=$runs/seeds/font
            mkdir -p "$seeds"
            cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$seeds/"
            head -c 4096 "$seeds/DejaVuSans.ttf" >"$seeds/cut_short.ttf"
            corpora+=("$seeds")
            options+=(-max_len=800000)
            ;;
    esac
    local status=0
    "$build/bin/fuzz_$target" "${options[@]}" "$work" "${corpora[@]}" >"$log" 2>&1 || status=$?
    echo "$status" >"$runs/$target.status"
}

# Prints TARGET's outcome; fails when it found something.
report() {
    local target=$1 log=$runs/$1.log
    if [ "$(cat "$runs/$target.status")" = 0 ]; then
        echo "fuzz: $target: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
        return 0
    fi
    echo "fuzz: $target FAILED (whole log: $log)"
    tail -n 60 "$log"
    local finding size
    for finding in "$runs/findings/$target"/*; do
        [ -e "$finding" ] || continue
        size=$(stat -c %s "$finding")
        echo "fuzz: $target: reproducer $finding ($size bytes), base64:"
        if [ "$size" -le "$max_printed_bytes" ]; then
            base64 -w 0 "$finding"
            echo
        else
            echo "(too long to print; the file is kept)"
        fi
    done
    return 1
}

mkdir -p "$runs"
running=0
for target in "$@"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true  # each target reports through its status file
        running=$((running - 1))
    fi
    rm -f "$runs/$target.status"
    fuzz_one "$target" &
    running=$((running + 1))
done
wait

status=0
for target in "$@"; do
    report "$target" || status=1
done
exit $status
