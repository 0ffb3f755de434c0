#!/usr/bin/env bash
# Builds the Debian package of a build folder with cpack, checks what it
# holds, unpacks it into a scratch root, runs the programs from there and
# builds a program on its library through find_package and pkg-config.
# Arguments: the build folder, the compiler, and the flags the project was
# compiled with.
set -euo pipefail
build=$1
compiler=$2
flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
debs=("$scratch"/package/qzconv_*.deb)
deb=${debs[0]}
test -f "$deb"
dpkg-deb --field "$deb" Package | grep -qx qzconv

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for wanted in /usr/bin/perfconv /usr/bin/starconv /usr/bin/qzconv /usr/bin/qzview \
    /usr/include/qz/convert.h /usr/include/qz/format.h \
    /usr/lib/libqz_convert.a /usr/lib/cmake/qzconv/qzconvConfig.cmake /usr/lib/cmake/qzconv/qzconvTargets.cmake \
    /usr/lib/pkgconfig/qzconv.pc \
    /usr/share/man/man1/perfconv.1 /usr/share/man/man1/starconv.1 /usr/share/man/man1/qzconv.1 \
    /usr/share/man/man1/qzview.1 \
    /usr/share/bash-completion/completions/qzconv /usr/share/bash-completion/completions/qzview; do
  grep -qx "$wanted" <<<"$contents" || { echo "package_test: the package lacks $wanted" >&2; exit 1; }
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
test "$("$root/usr/bin/qzconv" --version)" = "qzconv 1.0"
test "$("$root/usr/bin/qzview" --version)" = "qzview 1.0"
for program in qzconv qzview; do
  bash -c "source '$root/usr/share/bash-completion/completions/$program' && complete -p $program" >/dev/null
done
"$here/consumer_build.sh" "$root/usr" "$scratch" "$compiler" "$flags"
echo "the package holds the programs, library, manual pages and completion, and builds a program"
