#!/usr/bin/env bash
# The bash completion of qzconv and qzview: options from the program's own
# --help, arguments by their kind. Arguments: the completion file and the
# two built programs.
set -euo pipefail
completion=$1
qzconv=$2
qzview=$3
# shellcheck source=/dev/null
source "$completion"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/folder" && touch "$scratch/file.qz"
cd "$scratch"

fails=0
expect() {
  local want=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _qz_complete
  local got="${COMPREPLY[*]}"
  if [ "$got" != "$want" ]; then
    echo "completion_test: '${*:2}' completes to '$got', not '$want'" >&2
    fails=1
  fi
}

expect "--view --version" "$qzview" --v
expect "reading page" "$qzview" --view ""
expect "page" "$qzview" --view = p
expect "--output" "$qzview" --out
expect "file.qz" "$qzview" fi
expect "--format --force" "$qzconv" --for
expect "wp42 wp50 wp6 ws" "$qzconv" --format w
expect "folder" "$qzconv" -o fo
expect "" "$qzconv" --jobs ""
# The format words are those qzconv's help gives.
for format in auto wp42 wp50 wp6 ws; do
  "$qzconv" --help | grep -q "$format" || { echo "completion_test: qzconv --help names no $format" >&2; fails=1; }
done
exit $fails
