#!/usr/bin/env bash
# The archive benchmark, each comparison measured side by side in one run
# (the two commands of a pair take turns, so that a change in the machine's
# load weighs on both), the median of several runs each:
#
#   1. 10,000 generated documents of about 4 KB (WordPerfect 4.2, 5.0 and
#      WordStar in turn, a hundred to a folder): qzconv -j on all cores
#      against cp -r copying the same tree (target: at most 1.5 times);
#   2. the same documents, one perfconv or starconv process per document
#      with xargs -P on the same cores, each in a private folder
#      (bench/per-process.sh): qzconv's documents per second against that
#      (target: at least 10 times);
#   3. one generated 50 MB WordPerfect 4.2 document: qzconv against perfconv
#      (target: at most 1.1 times);
#   4. the peak memory of qzconv at 100,000 documents against 1,000
#      (target: at most 1.2 times);
#   5. the GNU parallel recipe (docs/parallel-recipe.sh) over three ssh
#      logins to this machine (an sshd of its own, tests/qzconv/local-sshd.sh),
#      each login's qzconv on a third of the cores, against one qzconv -r on
#      all of them, on a tree like that of 1 (target: at most 1.3 times);
#   6. the 10,000 documents on one thread: qzconv -j 1 against barecopy,
#      which does no more than an open, a read, a write and a close for
#      each (target: at most 1.5 times);
#   7. qzconv on all cores against qzconv -j 1 (target: at least 8 times
#      faster on 15 cores, in proportion on other machines).
#
# usage: bench/archive.sh [BUILD_DIR]
#   BUILD_DIR  a build of the bench preset (default build/bench):
#              cmake --preset bench && cmake --build --preset bench
# Environment: RUNS (default 5), BASELINE_RUNS (default 3), DOCUMENTS
# (default 10000), MEMORY_DOCUMENTS (default 100000).
# Exit status 0 when every target is met, 1 when one is missed, 2 on errors.

set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build/bench}" && pwd)
runs=${RUNS:-5}
baseline_runs=${BASELINE_RUNS:-3}
documents=${DOCUMENTS:-10000}
memory_documents=${MEMORY_DOCUMENTS:-100000}
cores=$(nproc)

qzconv=$build/qzconv/qzconv
qztree=$build/bench/qztree
qzgen=$build/bench/qzgen
perfconv=$build/perfconv/perfconv
starconv=$build/starconv/starconv
barecopy=$build/bench/barecopy
for tool in "$qzconv" "$qztree" "$qzgen" "$perfconv" "$starconv" "$barecopy"; do
    [[ -x $tool ]] || { echo "archive.sh: $tool is missing; build the bench preset first" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "archive.sh: GNU time (/usr/bin/time) is missing" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qzarchive.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Seconds one command takes, after `prepare` and a sync, so that neither
# pays for what the other left to write back.
seconds() {
    local prepare=$1
    shift
    eval "$prepare"
    sync
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Whether ratio $1 meets target $2 in direction $3 (le or ge).
meets() { awk -v r="$1" -v t="$2" -v d="$3" 'BEGIN { exit !((d == "le") ? r <= t : r >= t) }'; }

# Prints a result line with its verdict: result TEXT RATIO TARGET le|ge.
missed=0
result() {
    local verdict=met
    if ! meets "$2" "$3" "$4"; then
        verdict=MISSED
        missed=1
    fi
    printf '%-72s %s\n' "$1" "$verdict"
}

echo "machine: $cores cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$qztree" tree "$documents" 4
echo "tree: $documents documents, $(du -sm tree | cut -f1) MB on disk"

# 1 and 2: the tree.
cp_times=() qz_times=()
for ((i = 0; i < runs; i++)); do
    cp_times+=("$(seconds 'rm -rf copy' cp -r tree copy)")
    qz_times+=("$(seconds 'rm -rf out' "$qzconv" -q -j "$cores" -r -o out tree)")
done
[[ $(find out -name '*.QZD' | wc -l) -eq $documents ]] || { echo "archive.sh: qzconv missed documents" >&2; exit 2; }
cp_s=$(printf '%s\n' "${cp_times[@]}" | median)
qz_s=$(printf '%s\n' "${qz_times[@]}" | median)
base_times=()
for ((i = 0; i < baseline_runs; i++)); do
    base_times+=("$(seconds "find tree -name '*.QZD' -delete" env JOBS="$cores" sh "$here/per-process.sh" "$perfconv" "$starconv" tree)")
    qz_times+=("$(seconds 'rm -rf out' "$qzconv" -q -j "$cores" -r -o out tree)")
done
[[ $(find tree -name '*.QZD' | wc -l) -eq $documents ]] || { echo "archive.sh: the per-process run missed documents" >&2; exit 2; }
base_s=$(printf '%s\n' "${base_times[@]}" | median)
qz_all_s=$(printf '%s\n' "${qz_times[@]}" | median)
tree_ratio=$(ratio "$qz_s" "$cp_s")
rate_ratio=$(ratio "$base_s" "$qz_all_s")
result "cp -r: $cp_s s, qzconv -j $cores: $qz_s s; qzconv / cp -r = $tree_ratio (target <= 1.5)" "$tree_ratio" 1.5 le
result "per process: $base_s s, qzconv: $qz_all_s s; rate x $rate_ratio (target >= 10)" "$rate_ratio" 10 ge
rm -rf copy out

# 6 and 7: one thread against the bare copy, and all cores against one.
bare_times=() one_times=() all_times=()
for ((i = 0; i < runs; i++)); do
    bare_times+=("$(seconds 'rm -rf copy' "$barecopy" tree copy)")
    one_times+=("$(seconds 'rm -rf out' "$qzconv" -q -j 1 -r -o out tree)")
    all_times+=("$(seconds 'rm -rf out' "$qzconv" -q -j "$cores" -r -o out tree)")
done
bare_s=$(printf '%s\n' "${bare_times[@]}" | median)
one_s=$(printf '%s\n' "${one_times[@]}" | median)
all_s=$(printf '%s\n' "${all_times[@]}" | median)
one_ratio=$(ratio "$one_s" "$bare_s")
speedup=$(ratio "$one_s" "$all_s")
# 8 on 15 cores, in proportion on other machines (at least 1).
want_speedup=$(awk -v c="$cores" 'BEGIN { t = c * 8 / 15; printf "%.2f", t < 1 ? 1 : t }')
result "one thread: barecopy $bare_s s, qzconv -j 1 $one_s s; ratio $one_ratio (target <= 1.5)" "$one_ratio" 1.5 le
result "threads: qzconv -j 1 $one_s s, -j $cores $all_s s; speed-up $speedup (target >= $want_speedup)" "$speedup" "$want_speedup" ge
rm -rf copy out

# 3: one large document.
"$qzgen" wp42 50 big.wp
perf_times=() big_times=()
for ((i = 0; i < runs; i++)); do
    perf_times+=("$(seconds 'rm -f big.qz' "$perfconv" big.wp big.qz)")
    big_times+=("$(seconds 'rm -f big.QZD' "$qzconv" -q big.wp)")
done
perf_s=$(printf '%s\n' "${perf_times[@]}" | median)
big_s=$(printf '%s\n' "${big_times[@]}" | median)
cmp -s big.qz big.QZD || { echo "archive.sh: qzconv and perfconv differ on big.wp" >&2; exit 2; }
big_ratio=$(ratio "$big_s" "$perf_s")
result "50 MB: perfconv $perf_s s, qzconv $big_s s; ratio $big_ratio (target <= 1.1)" "$big_ratio" 1.1 le
rm -f big.*

# 4: peak memory (KB of resident memory, GNU time's %M).
rm -rf tree
"$qztree" small 1000 4
"$qztree" large "$memory_documents" 4
small_kb=$(/usr/bin/time -f %M "$qzconv" -q -j "$cores" -r -o out-small small 2>&1 >/dev/null | tail -1)
large_kb=$(/usr/bin/time -f %M "$qzconv" -q -j "$cores" -r -o out-large large 2>&1 >/dev/null | tail -1)
memory_ratio=$(ratio "$large_kb" "$small_kb")
result "peak memory: 1,000 docs $small_kb KB, $memory_documents docs $large_kb KB; ratio $memory_ratio (target <= 1.2)" "$memory_ratio" 1.2 le

# 5: the recipe over three local logins. The sshd goes with the scratch
# folder, however the script ends.
mkdir sshd
trap 'kill "$(cat "$scratch/sshd/sshd.pid" 2>/dev/null)" 2>/dev/null; rm -rf "$scratch"' EXIT
if sh "$here/../tests/qzconv/local-sshd.sh" sshd 2>sshd/start.txt; then
    rm -rf small large out-small out-large
    "$qztree" rtree "$documents" 4
    find rtree -type f -print0 >files.list
    printf '%s\n' login1 login2 login3 >hosts
    export PARALLEL_SSH="ssh -F $scratch/sshd/ssh_config"
    recipe_times=() single_times=()
    for ((i = 0; i < runs; i++)); do
        single_times+=("$(seconds 'rm -rf sout' "$qzconv" -q -j "$cores" -r -o sout rtree)")
        recipe_times+=("$(seconds 'rm -rf rout report.jsonl report.jsonl.jobs' env QZCONV="$qzconv" \
            QZCONV_JOBS=$(((cores + 2) / 3)) sh "$here/../docs/parallel-recipe.sh" files.list hosts rtree rout report.jsonl)")
    done
    diff -r -q sout/rtree rout >/dev/null || { echo "archive.sh: the recipe's outputs differ from qzconv -r's" >&2; exit 2; }
    single_s=$(printf '%s\n' "${single_times[@]}" | median)
    recipe_s=$(printf '%s\n' "${recipe_times[@]}" | median)
    recipe_ratio=$(ratio "$recipe_s" "$single_s")
    result "qzconv -r: $single_s s, recipe over 3 logins: $recipe_s s; ratio $recipe_ratio (target <= 1.3)" "$recipe_ratio" 1.3 le
else
    echo "recipe over 3 logins: not measured, no sshd could be started: $(head -1 sshd/start.txt)"
fi

exit "$missed"
