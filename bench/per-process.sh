#!/bin/sh
# The way to convert an archive without qzconv: one perfconv or starconv
# process per document, JOBS (default: the cores) at once with xargs -P, each
# run in a private folder of its own, since the converters keep fixed-name
# temporary files in the working folder. The format is told by the suffix
# (.ws WordStar, else WordPerfect); outputs go beside the documents.
#
#   sh bench/per-process.sh PERFCONV STARCONV TREE
set -eu
perfconv=$1
starconv=$2
tree=$3
jobs=${JOBS:-$(nproc)}
private=$(mktemp -d "${TMPDIR:-/tmp}/per-process.XXXXXX")
export perfconv starconv private
# Each xargs worker takes 50 documents and one private folder for them all,
# so that the shell and mkdir cost little beside the conversions.
find "$tree" -type f \( -name '*.wp' -o -name '*.ws' \) -print0 |
  xargs -0 -P "$jobs" -n 50 sh -c '
    d=$(mktemp -d "$private/w.XXXXXX") && cd "$d" || exit 2
    for f; do
      case $f in
        /*) ;;
        *) f=$OLDPWD/$f ;;
      esac
      case $f in
        *.ws) "$starconv" "$f" >/dev/null 2>&1 ;;
        *) "$perfconv" "$f" "${f%.*}.QZD" 2>/dev/null ;;
      esac
    done' sh
rm -rf "$private"
