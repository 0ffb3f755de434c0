#!/usr/bin/env bash
# Builds the fuzz targets and runs each of them, all at once, for SECONDS
# seconds (default 60). Exits non-zero when any target finds a crash, a
# leak, a sanitizer report or an input that takes longer than 2 seconds.
# Inputs the fuzzers find are kept under build/fuzz/corpus/<target>, and
# the input of a failure under build/fuzz/artifacts/.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz

have_tools() {
    command -v clang++ >/dev/null 2>&1 &&
        echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - >/dev/null 2>&1
}

if ! have_tools; then
    echo "fuzz: installing clang and its runtime"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

mkdir -p "$build/corpus" "$build/artifacts" "$build/logs"
pids=()
names=()
while read -r target seeds; do
    mkdir -p "$build/corpus/$target"
    # shellcheck disable=SC2086 # the seed folders are separate arguments
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=2 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" $seeds >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
    names+=("$target")
done <"$build/fuzz-targets.txt"

failed=0
for i in "${!pids[@]}"; do
    target=${names[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz: $target: $(grep -E '^#[0-9]+' "$build/logs/$target.log" | tail -1)"
    else
        failed=1
        echo "fuzz: $target FAILED; the end of its log ($build/logs/$target.log):"
        tail -40 "$build/logs/$target.log"
    fi
done
exit $failed
