#!/usr/bin/env bash
# Installs the build into a scratch prefix, then builds a program on the
# installed library twice, through find_package and through pkg-config,
# and runs both. Arguments: the build folder, the compiler, and the flags
# the project was compiled with (the sanitizers' flags must be linked in).
set -euo pipefail
build=$1
compiler=$2
flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

cmake -S "$here" -B "$scratch/consumer" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/consumer" >/dev/null
test "$("$scratch/consumer/consumer")" = converted

export PKG_CONFIG_PATH="$scratch/prefix/lib/pkgconfig"
# shellcheck disable=SC2046,SC2086 # pkg-config's words and the flags are separate arguments
"$compiler" -std=c++20 $flags $(pkg-config --cflags qzconv) "$here/consumer.cpp" $(pkg-config --libs qzconv) \
    -o "$scratch/pkgconsumer"
test "$("$scratch/pkgconsumer")" = converted
echo "installed library found and used through find_package and pkg-config"
