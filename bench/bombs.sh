#!/usr/bin/env bash
# The memory of a hostile archive: qzconv -j 8 over a tree of 1,000
# generated documents of about 4 KB (WordPerfect 4.2, 5.0 and WordStar in
# turn, a hundred to a folder) and eight output bombs of 900 KB, one in each
# of eight folders (bench/bomb.h: each would grow to some 5.8 GB). The run must finish with every ordinary document converted,
# every bomb failed at the default output limit with that reason, and a peak
# resident memory under 1 GB (target); the figure is printed.
#
# usage: bench/bombs.sh [BUILD_DIR]
#   BUILD_DIR  a build of the bench preset (default build/bench):
#              cmake --preset bench && cmake --build --preset bench
# Exit status 0 when the target is met, 1 when it is missed, 2 on errors.

set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build/bench}" && pwd)
qzconv=$build/qzconv/qzconv
qztree=$build/bench/qztree
qzbomb=$build/bench/qzbomb
for tool in "$qzconv" "$qztree" "$qzbomb"; do
    [[ -x $tool ]] || { echo "bombs.sh: $tool is missing; build the bench preset first" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "bombs.sh: GNU time (/usr/bin/time) is missing" >&2; exit 2; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qzbombs.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

"$qztree" tree 1000 4
# One bomb in each of eight folders, so that the eight are converted at once.
for i in 0 1 2 3 4 5 6 7; do
    "$qzbomb" "tree/d00$i/bomb.wp" 900
done

status=0
/usr/bin/time -f '%M %e' -o time.txt "$qzconv" -q -j 8 -r -o out tree --report report.jsonl 2>err.txt || status=$?
# GNU time puts a line of its own before the figures when the command fails.
read -r peak_kb seconds < <(tail -1 time.txt)
[[ $status -eq 2 ]] || { echo "bombs.sh: qzconv ended with $status, not 2 (the bombs failed)" >&2; exit 2; }

limit_error='"error":"output past its limit of 1073741824 bytes"'
ordinary=$(grep -c '"status":"converted' report.jsonl || true)
bombs=$(grep -F '/bomb.wp"' report.jsonl | grep -cF "$limit_error" || true)
lines=$(wc -l <report.jsonl)
leftover=$(find out -name '.qzconv-*' | wc -l)
echo "bombs.sh: $ordinary of 1000 ordinary documents converted, $bombs of 8 bombs failed at the limit," \
    "$lines report lines, $leftover temporary files left; ${seconds} s"
echo "bombs.sh: peak memory $((peak_kb / 1024)) MB (target: under 1024 MB)"
[[ $ordinary -eq 1000 && $bombs -eq 8 && $lines -eq 1008 && $leftover -eq 0 ]] ||
    { echo "bombs.sh: the run did not end as it should" >&2; exit 2; }
[[ $peak_kb -lt $((1024 * 1024)) ]] || exit 1
