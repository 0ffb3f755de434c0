#pragma once
// Which WordPerfect a file beginning with 0xFF is, as far as the head of its
// prefix positively says: the mark 0xFF "WPC", the document-area offset,
// the product type, the file type and the major version. Only a head that
// names another WordPerfect than 5.x is told apart; every other file that
// begins with 0xFF is read as 5.0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace perfconv {

// The bytes of the prefix head that tell the version.
inline constexpr size_t prefixHeadLength = 16;

enum class WpcVersion {
    wp50,       // read as 5.0 (also the Far-East 5.x variant, file type 0x3A)
    wp6,        // WordPerfect 6 and later: file type 0x0A, major version 2
    macintosh,  // WordPerfect for Macintosh: file type 0x2C
    unknown,    // file type 0x0A with another major version
};

// Tells the version from the first bytes of a file (as many as there are,
// prefixHeadLength needed to tell anything but wp50).
WpcVersion wpcVersion(std::string_view head);

// What the head of a prefix read as 5.x says about the codes that follow:
// whether it names 5.1 (product 1, major version 0, minor version 1), whose
// newer codes are read by their lengths, and whether it is the Far-East
// variant (file type 0x3A), whose characters are stored as pairs.
struct Wp5Kind {
    bool wp51 = false;
    bool farEast = false;
};
Wp5Kind wp5Kind(std::string_view head);

// Why the file is not read as WordPerfect 5.0 ("WordPerfect 6 or later",
// "WordPerfect for Macintosh", "WordPerfect, unknown version N"); empty when
// it is.
std::string otherVersionReason(std::string_view head);

}  // namespace perfconv
