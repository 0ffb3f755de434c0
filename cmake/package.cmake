# The Debian package: `cpack -G DEB` in any build folder packs what
# `cmake --install` puts in place (the programs, the library with its header,
# CMake package and pkg-config file, the manual pages and the bash
# completion) below /usr.
set(CPACK_PACKAGE_NAME qzconv)
set(CPACK_PACKAGE_VENDOR "the qzconv developers")
set(CPACK_PACKAGE_CONTACT "qzconv developers <qzconv@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "converters of WordPerfect and WordStar documents into Quazel documents, and a viewer")
set(CPACK_PACKAGE_DESCRIPTION
  "perfconv and starconv convert one document each; qzconv converts whole archives on all cores with a report; qzview shows a Quazel document as a web page or as plain text. With the conversion library qz/convert.h.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libnettle8")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
