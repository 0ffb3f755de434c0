// Telling a document's format: first by the marks at its start (the
// WordPerfect 5 prefix, the encrypted forms, a Quazel document, the WordStar
// 5 header, the signatures of foreign files), then by the byte patterns of
// WordPerfect 4.2 and WordStar, with the file's suffix as the tie-breaker.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "convert/detection.h"
#include "perfconv/version.h"
#include "qz/convert.h"

namespace qz {

namespace {

using convert_detail::Evidence;

// Past the end reads as 0, so callers can test fixed offsets without a length check. The unsigned
// type keeps bytes from 0x80 up from comparing as negative.
unsigned char byteAt(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

// The WordPerfect 5 prefix: 0xFF "WPC", the document-area offset, the
// product, the file type, the major and minor version, the encryption key.
Detection wpcFile(std::string_view bytes)
{
    constexpr std::size_t prefixHead = 16;
    constexpr unsigned char documentType = 0x0A;
    // A file cut inside its 16-byte head is still reported as wp50, not refused; the bytes below
    // are read only once the whole head is there.
    if (bytes.size() < prefixHead)
        return {Kind::wp50, "5.x, prefix cut short"};
    unsigned major = byteAt(bytes, 10), minor = byteAt(bytes, 11);
    // Either key byte being non-zero marks the file as encrypted.
    bool encrypted = byteAt(bytes, 12) != 0 || byteAt(bytes, 13) != 0;
    if (perfconv::wpcVersion(bytes) == perfconv::WpcVersion::wp6) {
        // 6.0 writes minor version 0; 6.1 and every later version 1 or more.
        std::string detail = minor == 0 ? "6.0" : "6.1 or later";
        if (encrypted)
            return {Kind::encrypted, detail + ", password-protected"};
        return {Kind::wp6, detail};
    }
    // Tested before the key, so a file of another version is unsupported even when it also has a
    // password.
    if (std::string other = perfconv::otherVersionReason(bytes); !other.empty())
        return {Kind::unsupported, other};
    std::string detail = major == 0 ? "5." + std::to_string(minor)
                                    : "version bytes " + std::to_string(major) + "." + std::to_string(minor);
    // An unexpected file type only adds to the detail; the kind stays wp50 or encrypted. Type 0x1B
    // splits into 1 and 11 and prints as "0x1B".
    if (unsigned type = byteAt(bytes, 9); type != documentType) {
        static constexpr char hex[] = "0123456789ABCDEF";
        detail += std::string(", file type 0x") + hex[type >> 4] + hex[type & 0xF];
    }
    if (encrypted)
        return {Kind::encrypted, detail + ", password-protected"};
    return {Kind::wp50, detail};
}

std::string suffixOf(std::string_view fileName)
{
    // The directory part goes first, or the dot in "a.ws/letter" would give a suffix. A name that
    // only begins with a dot, such as ".wp", has none. "REPORT.WP5" gives "wp5".
    std::size_t slash = fileName.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string suffix(base.substr(dot + 1));
    // Lowers ASCII letters only, whatever the locale; the suffix lists are in lower case and
    // compared exactly.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return suffix;
}

bool suffixIn(std::string_view suffix, std::initializer_list<std::string_view> list)
{
    return std::find(list.begin(), list.end(), suffix) != list.end();
}

bool saysWordPerfect(std::string_view suffix) { return suffixIn(suffix, {"wp", "wpd", "wp4", "wp42", "wp5", "wp50", "wp51"}); }
bool saysWordStar(std::string_view suffix) { return suffixIn(suffix, {"ws", "ws3", "ws4", "ws5", "ws6", "ws7", "wsd"}); }

bool isSevenBit(std::string_view bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// A file with no mark at its start: WordPerfect 4.2 or WordStar.
Detection byTheBytes(std::string_view bytes, std::string_view fileName)
{
    const std::string suffix = suffixOf(fileName);
    // Decided before any weighing: plain text with LF line ends would otherwise score 2 for 4.2 at
    // each line and never pass for WordStar. Here only the suffix can make it 4.2.
    if (isSevenBit(bytes)) {
        if (saysWordPerfect(suffix))
            return {Kind::wp42, "4.2, 7-bit text with a WordPerfect suffix"};
        return {Kind::ws, "7-bit text"};
    }
    // The higher score wins even against the suffix. The suffix counts only on a tie, 0 to 0
    // included, and without a WordPerfect one the answer is WordStar.
    Evidence e = convert_detail::weighEvidence(bytes);
    if (e.wp42 > e.wordStar)
        return {Kind::wp42, "4.2"};
    if (e.wordStar > e.wp42)
        return {Kind::ws, "WordStar document"};
    if (saysWordPerfect(suffix))
        return {Kind::wp42, "4.2, by its suffix"};
    return {Kind::ws, saysWordStar(suffix) ? "WordStar document, by its suffix" : "WordStar document, no telling bytes"};
}

}  // namespace

std::string_view kindName(Kind kind)
{
    // There is no default case, so a compiler can warn when a new kind is left out; the return
    // below serves values outside the enumeration.
    switch (kind) {
    case Kind::wp42: return "wp42";
    case Kind::wp50: return "wp50";
    case Kind::wp6: return "wp6";
    case Kind::ws: return "ws";
    case Kind::quazel: return "quazel";
    case Kind::encrypted: return "encrypted";
    case Kind::unsupported: return "unsupported";
    case Kind::notADocument: return "not-a-document";
    }
    return "unsupported";
}

std::optional<Format> formatFor(Kind kind)
{
    switch (kind) {
    case Kind::wp42: return Format::wp42;
    case Kind::wp50: return Format::wp50;
    case Kind::wp6: return Format::wp6;
    case Kind::ws: return Format::ws;
    // The kinds that no converter reads have no format.
    case Kind::quazel:
    case Kind::encrypted:
    case Kind::unsupported:
    case Kind::notADocument: return std::nullopt;
    }
    return std::nullopt;
}

Detection detect(std::string_view whole, std::string_view fileName)
{
    // A longer file is judged by its first 1,048,576 bytes alone, so patterns further on don't
    // count.
    std::string_view bytes = whole.substr(0, convert_detail::detectedPrefix);
    if (bytes.empty())
        return {Kind::notADocument, "empty file"};
    if (bytes.starts_with("\xFFWPC"))
        return wpcFile(bytes);
    if (bytes.starts_with("\\1qz"))
        return {Kind::quazel, "Quazel document"};
    if (bytes.starts_with("\xFE\xFF"))
        return {Kind::encrypted, "4.2, password-protected"};
    if (bytes.starts_with("\x1D\x7D"))
        return {Kind::ws, "WordStar 5+ header"};
    // Has to come before the bare 0xFF test below, since a JPEG image also starts with 0xFF and
    // would lose its name there.
    if (auto foreign = convert_detail::foreignFormat(bytes))
        return {foreign->document ? Kind::unsupported : Kind::notADocument, std::string(foreign->what)};
    if (byteAt(bytes, 0) == 0xFF)
        return {Kind::unsupported, "0xFF without the WPC mark"};
    return byTheBytes(bytes, fileName);
}

Detection detectFile(const std::string& path)
{
    // Failures to open or read come back as an unsupported kind with the system's reason in the
    // detail.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {Kind::unsupported, "can't open " + path + ": " + reason(errno)};
    std::string prefix(convert_detail::detectedPrefix, '\0');
    in.read(prefix.data(), static_cast<std::streamsize>(prefix.size()));
    // A file shorter than the buffer sets the end and fail bits but not the bad bit, so only bad()
    // tells a real read error.
    if (in.bad())
        return {Kind::unsupported, "can't read " + path + ": " + reason(errno)};
    // Drops the unread zeros of the buffer; with them an empty file would not be seen as empty.
    prefix.resize(static_cast<size_t>(in.gcount()));
    return detect(prefix, path);
}

}  // namespace qz
