#!/usr/bin/env bash
# fuzz/run.sh SECONDS TARGET...: runs each built libFuzzer target build/fuzz/bin/fuzz_TARGET for
# SECONDS, starting from its seed corpus fuzz/corpus/TARGET. What the fuzzer adds goes to
# build/fuzz/corpus/TARGET, never into the repository; it is cleared before each run (grown
# from the character, it takes hundreds of megabytes). A finding (a crash, a sanitizer report,
# a leak, a timeout) fails the run after every target has had its turn, and its reproducer is
# printed: the path, and the bytes in base64, so that a CI log is enough to replay it:
#   base64 -d > crash <<< '...'; build/fuzz/bin/fuzz_TARGET crash
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=$1
shift
max_printed_bytes=65536
status=0
for target in "$@"; do
    binary=build/fuzz/bin/fuzz_$target
    work=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/$target.log
    rm -rf "$findings" "$work"
    mkdir -p "$work" "$findings"
    options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/")
    corpora=("fuzz/corpus/$target")
    case $target in
        # The built-in character is a 1.2 MB file; libFuzzer would cut it at 1 MB.
        gltf_character) options+=(-max_len=2000000) ;;
        # Each JSON target's deep-nesting seed is 40 kB.
        config_asset | material_assets | level_list) options+=(-max_len=65536) ;;
        # The default font and its first 4 kB, from Debian's fonts-dejavu-core: seeds that
        # are not kept in the repository.
        font)
            seeds=build/fuzz/seeds/font
            mkdir -p "$seeds"
            cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$seeds/"
            head -c 4096 "$seeds/DejaVuSans.ttf" >"$seeds/cut_short.ttf"
            corpora+=("$seeds")
            options+=(-max_len=800000)
            ;;
    esac
    if "$binary" "${options[@]}" "$work" "${corpora[@]}" >"$log" 2>&1; then
        echo "fuzz: $target: $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
        continue
    fi
    status=1
    echo "fuzz: $target FAILED (whole log: $log)"
    tail -n 60 "$log"
    for finding in "$findings"/*; do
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
done
exit $status
