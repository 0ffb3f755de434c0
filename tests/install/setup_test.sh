#!/usr/bin/env bash
# The fresh-machine set-up as the README gives it: two commands, each
# beginning with scripts/install-deps; every package of the list named in
# the README; and install-deps installing exactly what a machine lacks
# (apt-get and sudo replaced by stand-ins that note their arguments).
# Argument: the source folder.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "setup_test: $*" >&2; exit 1; }

mapfile -t setup < <("$source_dir/scripts/setup-commands")
[ ${#setup[@]} -eq 2 ] || fail "the README's Set-up section holds ${#setup[@]} commands, not 2"
for command in "${setup[@]}"; do
  [[ $command == "scripts/install-deps && "* ]] || fail "a set-up command does not begin with install-deps: $command"
done
[[ ${setup[1]} == *"cmake --workflow --preset default" ]] || fail "the second command does not run the tests"

while read -r probe package; do
  case "$probe" in ''|'#'*) continue ;; esac
  grep -q "\`$package\`" "$source_dir/README.md" || fail "the README does not name the package $package"
done <"$source_dir/scripts/packages.txt"

mkdir "$scratch/bin"
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/log"\n[ "%s" = sudo ] && exec "$@"\nexit 0\n' "$tool" "$scratch" "$tool" \
    >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
printf '# a list of two\ncmd:sh present-package\nfile:%s/none missing-package\n' "$scratch" >"$scratch/list"
PATH="$scratch/bin:$PATH" "$source_dir/scripts/install-deps" "$scratch/list" 2>/dev/null
grep -q "apt-get update" "$scratch/log" || fail "install-deps did not update the package lists"
grep -q "apt-get install -y missing-package$" "$scratch/log" || fail "install-deps did not install what is missing"
grep -q "present-package" "$scratch/log" && fail "install-deps installed what is there"
rm "$scratch/log"
printf 'cmd:sh present-package\n' >"$scratch/list"
PATH="$scratch/bin:$PATH" "$source_dir/scripts/install-deps" "$scratch/list"
[ ! -e "$scratch/log" ] || fail "install-deps ran apt-get with nothing missing"
echo "the README's set-up: two commands, every package named, install-deps installs what is missing"
