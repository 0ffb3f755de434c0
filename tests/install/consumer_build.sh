#!/usr/bin/env bash
# Builds a program on the library installed below a prefix twice, through
# find_package and through pkg-config, and runs both. Arguments: the
# prefix, a scratch folder, the compiler and the flags the project was
# compiled with (the sanitizers' flags must be linked in).
set -euo pipefail
prefix=$1
scratch=$2
compiler=$3
flags=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

cmake -S "$here" -B "$scratch/consumer" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/consumer" >/dev/null
test "$("$scratch/consumer/consumer")" = converted

export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# shellcheck disable=SC2046,SC2086 # pkg-config's words and the flags are separate arguments
"$compiler" -std=c++20 $flags $(pkg-config --cflags qzconv) "$here/consumer.cpp" $(pkg-config --libs qzconv) \
    -o "$scratch/pkgconsumer"
test "$("$scratch/pkgconsumer")" = converted
