// The signatures of files that are not documents of the three formats:
// images, archives, executables and other word processors' files.

#include <array>

#include "convert/detection.h"

namespace qz::convert_detail {

namespace {

struct Signature {
    std::string_view start;  // the file's first bytes
    std::string_view what;
    bool document = false;   // a document of another kind, not an image, archive or program
};

using namespace std::string_view_literals;

constexpr std::array signatures{
    Signature{"\x89PNG\r\n\x1A\n"sv, "PNG image"sv},
    Signature{"\xFF\xD8\xFF"sv, "JPEG image"sv},
    Signature{"GIF87a"sv, "GIF image"sv},
    Signature{"GIF89a"sv, "GIF image"sv},
    Signature{"II*\0"sv, "TIFF image"sv},
    Signature{"MM\0*"sv, "TIFF image"sv},
    Signature{"\x1F\x8B"sv, "gzip archive"sv},
    Signature{"BZh"sv, "bzip2 archive"sv},
    Signature{"\xFD" "7zXZ\0"sv, "xz archive"sv},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "7z archive"sv},
    Signature{"Rar!\x1A\x07"sv, "RAR archive"sv},
    Signature{"PK\x03\x04"sv, "ZIP archive"sv},
    Signature{"PK\x05\x06"sv, "ZIP archive"sv},
    Signature{"PK\x07\x08"sv, "ZIP archive"sv},
    Signature{"%PDF-"sv, "PDF document"sv, true},
    Signature{"%!PS"sv, "PostScript document"sv, true},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "OLE2 compound file"sv, true},
    Signature{"{\\rtf"sv, "RTF document"sv, true},
    Signature{"\x7F" "ELF"sv, "ELF executable"sv},
};

}  // namespace

std::optional<Foreign> foreignFormat(std::string_view bytes)
{
    for (const Signature& s : signatures)
        if (bytes.starts_with(s.start))
            return Foreign{s.what, s.document};
    return std::nullopt;
}

}  // namespace qz::convert_detail
