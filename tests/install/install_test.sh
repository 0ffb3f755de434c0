#!/usr/bin/env bash
# Installs the build into a scratch prefix, then builds a program on the
# installed library through find_package and through pkg-config, and runs
# both. Arguments: the build folder, the compiler, and the flags the
# project was compiled with.
set -euo pipefail
build=$1
compiler=$2
flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
"$here/consumer_build.sh" "$scratch/prefix" "$scratch" "$compiler" "$flags"
echo "installed library found and used through find_package and pkg-config"
