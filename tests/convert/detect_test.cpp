// Format detection: a table of hand-made files, the corpus as its manifest
// names each file, and the generated documents.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/support/fixtures.h"
#include "tests/convert/programs.h"
#include "qz/convert.h"

namespace {

using qztest::bytes;
using namespace std::string_literals;

// A WordPerfect 5 prefix head: the mark, WPC, the document offset 16, then
// product 1, the file type, the major and minor version and the key.
std::string wpc(int type, int major, int minor, int key = 0)
{
    // The mark and WPC take 4 bytes and the list 12, so "Hi" starts at offset 16, the very offset
    // the first four bytes of the list hold, low byte first. The key goes in low byte first too:
    // 0x2076 becomes 0x76, 0x20. A key of 0 stands for no password.
    return "\xFFWPC"s + bytes({16, 0, 0, 0, 1, type, major, minor, key & 0xFF, key >> 8, 0, 0}) + "Hi";
}

// A prefix head with the document offset, product and file type given.
std::string wpcHead(int offset, int product, int type, int major)
{
    // Minor version and key stay 0 here, so a major of 2 is expected to show as "2.0". An offset
    // of 8 points into the 16-byte head itself, which is how the table gets a head that doesn't
    // positively claim to be version 6.
    return "\xFFWPC"s + bytes({offset, 0, 0, 0, product, type, major, 0, 0, 0, 0, 0}) + "Hi";
}

struct Case {
    const char* title;
    // An owned string, because many rows contain NUL bytes: their literals need the s suffix, as a
    // plain literal would end at its first NUL.
    std::string bytes;
    // Empty where the bytes alone must decide; otherwise its suffix either settles a doubtful case
    // or is there to be overruled by the bytes.
    std::string_view fileName;
    qz::Kind kind;
    std::string_view detail;
};

const Case cases[] = {
    {"empty", "", "a.wp", qz::Kind::notADocument, "empty file"},
    {"5.0", wpc(0x0A, 0, 0), "", qz::Kind::wp50, "5.0"},
    {"5.1", wpc(0x0A, 0, 1), "", qz::Kind::wp50, "5.1"},
    {"another file type", wpc(0x3A, 0, 1), "", qz::Kind::wp50, "5.1, file type 0x3A"},
    // Other WordPerfect versions are told apart, never read as 5.0.
    {"WordPerfect 6.0", wpc(0x0A, 2, 0), "", qz::Kind::wp6, "6.0"},
    {"WordPerfect 6.1 and later", wpc(0x0A, 2, 1), "", qz::Kind::wp6, "6.1 or later"},
    {"WordPerfect 6 with a key", wpc(0x0A, 2, 1, 0x2076), "", qz::Kind::encrypted, "6.1 or later, password-protected"},
    {"WordPerfect for Macintosh", wpc(0x2C, 3, 0), "", qz::Kind::unsupported, "WordPerfect for Macintosh"},
    {"another major version", wpc(0x0A, 1, 0), "", qz::Kind::unsupported, "WordPerfect, unknown version 1"},
    {"a major version past 6", wpc(0x0A, 9, 0), "", qz::Kind::unsupported, "WordPerfect, unknown version 9"},
    // What does not positively say so is still 5.x.
    {"major 2 of another product", wpcHead(16, 2, 0x0A, 2), "", qz::Kind::wp50, "version bytes 2.0"},
    {"major 2 with a short offset", wpcHead(8, 1, 0x0A, 2), "", qz::Kind::wp50, "version bytes 2.0"},
    {"Macintosh type of another product", wpcHead(16, 5, 0x2C, 0), "", qz::Kind::wp50, "5.0, file type 0x2C"},
    {"another file type, major 2", wpcHead(16, 1, 0x0B, 2), "", qz::Kind::wp50, "version bytes 2.0, file type 0x0B"},
    {"5.1 with a key", wpc(0x0A, 0, 1, 0x2076), "", qz::Kind::encrypted, "5.1, password-protected"},
    {"prefix cut short", "\xFFWPC\x10\0"s, "", qz::Kind::wp50, "5.x, prefix cut short"},
    {"encrypted 4.2", "\xFE\xFF\x61\x61\x10\x20"s, "", qz::Kind::encrypted, "4.2, password-protected"},
    {"Quazel", "\\1qz\r\n\\U1STANDARD\r\n", "a.ws", qz::Kind::quazel, "Quazel document"},
    {"WordStar 5 header", "\x1D\x7D\0\0\0\0"s, "", qz::Kind::ws, "WordStar 5+ header"},
    {"PNG", "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s, "a.wp", qz::Kind::notADocument, "PNG image"},
    {"JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, "a.wp", qz::Kind::notADocument, "JPEG image"},
    {"gzip", "\x1F\x8B\x08\0"s, "", qz::Kind::notADocument, "gzip archive"},
    {"ZIP", "PK\x03\x04\x14\0"s, "", qz::Kind::notADocument, "ZIP archive"},
    {"PDF", "%PDF-1.4\n%\xE2\xE3\n", "", qz::Kind::unsupported, "PDF document"},
    {"OLE2", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, "a.doc", qz::Kind::unsupported, "OLE2 compound file"},
    {"0xFF without WPC", "\xFF\xFEH\0i\0"s, "", qz::Kind::unsupported, "0xFF without the WPC mark"},
    {"7-bit text", "Dear Sir,\r\nthank you.\r\n", "a.txt", qz::Kind::ws, "7-bit text"},
    {"7-bit text named WordPerfect", "Dear Sir,\nthank you.\n", "A.WP", qz::Kind::wp42,
     "4.2, 7-bit text with a WordPerfect suffix"},
    // Bit 7 on a word's last letter, a soft return and a dot command.
    {"WordStar bytes", ".PL 66\r\nDea\xF2 Sir\x8D\nthank you.\r\n", "", qz::Kind::ws, "WordStar document"},
    {"WordStar bytes named WordPerfect", "Dea\xF2 Sir\r\nthank you.\r\n", "a.wp", qz::Kind::ws, "WordStar document"},
    // A centring code closed by its own byte and hard returns of LF alone.
    {"4.2 bytes", "\xC3\x00\x2B\x28\xC3Title\nText\n"s, "", qz::Kind::wp42, "4.2"},
    {"4.2 bytes named WordStar", "Bold \x9D" "text\x9C\nnext line\n", "a.ws", qz::Kind::wp42, "4.2"},
    {"no telling bytes named WordPerfect", "caf\xE9", "x.wp5", qz::Kind::wp42, "4.2, by its suffix"},
    {"no telling bytes named WordStar", "caf\xE9", "x.ws", qz::Kind::ws, "WordStar document, by its suffix"},
    {"no telling bytes", "caf\xE9", "x", qz::Kind::ws, "WordStar document, no telling bytes"},
};

TEST(Detect, Table)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        qz::Detection d = qz::detect(c.bytes, c.fileName);
        // Compared by name, so that a failure prints "wp50" against "ws" and not bare enum values.
        EXPECT_EQ(qz::kindName(d.kind), qz::kindName(c.kind));
        EXPECT_EQ(d.detail, c.detail);
    }
}

TEST(Detect, FileAsItsBytes)
{
    for (const qztest::Document& doc : qztest::sampleDocuments()) {
        std::string path = std::string(QZ_SOURCE_DIR) + "/samples/" + doc.name;
        // The bytes are given the same path as the file, since the suffix can sway the result;
        // without it the two calls could differ for a reason other than how the input was read.
        qz::Detection fromFile = qz::detectFile(path), fromBytes = qz::detect(doc.bytes, path);
        EXPECT_EQ(fromFile.kind, fromBytes.kind) << doc.name;
        EXPECT_EQ(fromFile.detail, fromBytes.detail) << doc.name;
    }
}

TEST(Detect, FileThatCannotBeRead)
{
    // A file that can't be read is reported through the ordinary result: the kind is unsupported
    // and the detail carries the system's reason.
    qz::Detection missing = qz::detectFile("/nonexistent/a.wp");
    EXPECT_EQ(missing.kind, qz::Kind::unsupported);
    EXPECT_EQ(missing.detail, "can't open /nonexistent/a.wp: No such file or directory");
    qztest::ScratchDir dir;
    // A directory can be opened for reading on Linux and fails at the first read, hence "can't
    // read" here where the absent path gives "can't open".
    qz::Detection folder = qz::detectFile(dir.path().string());
    EXPECT_EQ(folder.kind, qz::Kind::unsupported);
    EXPECT_EQ(folder.detail, "can't read " + dir.path().string() + ": Is a directory");
}

// Only the first megabyte is looked at: a high byte past it does not make
// a file of 7-bit text anything else.
TEST(Detect, FirstMegabyteOnly)
{
    // The line is 12 bytes long, and 1048576 / 12 rounds down to 87381. The extra line makes
    // 1048584 bytes, so the high byte falls past the first megabyte. Without the + 1 the text
    // would be 1048572 bytes and 0xE9 would land at offset 1048575, the last byte still looked at.
    std::string text = qztest::repeated("plain text\r\n", (1 << 20) / 12 + 1) + "caf\xE9\r\n";
    qz::Detection d = qz::detect(text, "a.txt");
    EXPECT_EQ(d.kind, qz::Kind::ws);
    EXPECT_EQ(d.detail, "7-bit text");
}

TEST(Detect, KindNamesAndFormats)
{
    struct KindCase {
        qz::Kind kind;
        std::string_view name;
        // Empty for a kind that no converter takes.
        std::optional<qz::Format> format;
    };
    const KindCase kinds[] = {
        {qz::Kind::wp42, "wp42", qz::Format::wp42},
        {qz::Kind::wp50, "wp50", qz::Format::wp50},
        {qz::Kind::wp6, "wp6", qz::Format::wp6},
        {qz::Kind::ws, "ws", qz::Format::ws},
        {qz::Kind::quazel, "quazel", std::nullopt},
        {qz::Kind::encrypted, "encrypted", std::nullopt},
        {qz::Kind::unsupported, "unsupported", std::nullopt},
        {qz::Kind::notADocument, "not-a-document", std::nullopt},
    };
    for (const KindCase& k : kinds) {
        EXPECT_EQ(qz::kindName(k.kind), k.name);
        EXPECT_EQ(qz::formatFor(k.kind), k.format) << k.name;
    }
}

// The manifest's rows: each file of the corpus and whether it is encrypted.
std::map<std::string, bool> manifestFiles()
{
    // If the manifest can't be opened, the loop reads nothing and the map comes back empty, which
    // the caller takes as a reason to skip.
    std::ifstream in(qztest::corpusDir() / "MANIFEST.md");
    std::map<std::string, bool> files;
    for (std::string line; std::getline(in, line);) {
        // Keeps the table rows whose first cell starts with a format folder; headings, rulers and
        // prose fall through.
        if (!line.starts_with("| wp42/") && !line.starts_with("| wp50/") && !line.starts_with("| wp6/") &&
            !line.starts_with("| ws/"))
            continue;
        // The name runs from offset 2 to the next blank: "| ws/a.ws |" has that blank at 9, so 7
        // characters are taken, "ws/a.ws". A name in the manifest therefore can't contain a blank.
        std::string name = line.substr(2, line.find(' ', 2) - 2);
        // The word counts wherever it stands in the row, so a row for a document that isn't
        // encrypted must not use it.
        files[name] = line.find("encrypted") != std::string::npos;
    }
    return files;
}

TEST(Detect, EveryCorpusDocumentAsItsManifestSays)
{
    auto files = manifestFiles();
    if (files.empty())
        GTEST_SKIP() << "no corpus at " << qztest::corpusDir();
    for (const qztest::Document& doc : qztest::corpusDocuments()) {
        std::filesystem::path p(doc.name);
        // Folder and file name joined as in the manifest's first cell, to serve as the map's key.
        std::string name = p.parent_path().filename().string() + "/" + p.filename().string();
        SCOPED_TRACE(name);
        // Checked before files[name] is used, because operator[] would quietly add an unknown name
        // as not encrypted.
        ASSERT_TRUE(files.contains(name)) << "not in the manifest";
        // The folder names double as kind names, so an unencrypted document is expected to be
        // detected as its folder.
        std::string expected = files[name] ? "encrypted" : p.parent_path().filename().string();
        EXPECT_EQ(qz::kindName(qz::detect(doc.bytes, doc.name).kind), expected);
        // Struck off once seen, so whatever remains after the loop is listed in the manifest but
        // absent from the folders.
        files.erase(name);
    }
    EXPECT_TRUE(files.empty()) << files.size() << " files of the manifest are missing";
}

TEST(Detect, GeneratedAndSampleDocuments)
{
    auto docs = qztest::generatedDocuments();
    for (const auto& doc : qztest::sampleDocuments())
        docs.push_back(doc);
    for (const qztest::Document& doc : docs) {
        SCOPED_TRACE(doc.name);
        // No file name is passed, so the bytes alone must lead to the format. A kind without a
        // converter gives an empty optional, which equals no format and fails here.
        EXPECT_EQ(qz::formatFor(qz::detect(doc.bytes).kind), doc.format);
    }
}

}  // namespace

// The WordPerfect 6 documents of the corpus are told apart and converted by
// the 6.x translator, by the library and by perfconv alike; read as 5.0 only
// when that reading is asked for, which keeps next to none of their words.
TEST(Detect, CorpusWordPerfect6DocumentsAreReadAsSix)
{
    std::filesystem::path folder = qztest::corpusDir() / "wp6";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no corpus at " << qztest::corpusDir();
    qz::Options forced;
    // Set for the 5.0 reading further down alone; the 6.x conversion runs with default options.
    forced.otherWordPerfectAs50 = true;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(e.path().filename().string());
        std::string doc = qztest::readFile(e.path());
        qz::Detection d = qz::detect(doc, e.path().string());
        EXPECT_EQ(d.kind, qz::Kind::wp6);
        EXPECT_EQ(qz::formatFor(d.kind), qz::Format::wp6);
        qz::Result six = qz::convert(doc, qz::Format::wp6);
        EXPECT_EQ(six.status, qz::Status::converted) << six.error;
        qz::Result five = qz::convert(doc, qz::Format::wp50, forced);
        // Complaints are acceptable in the forced reading; it must merely not fail, and its output
        // must differ from the 6.x one.
        EXPECT_NE(five.status, qz::Status::failed);
        EXPECT_NE(five.output, six.output);
        // Run with default options, like the library call that gave six, so the two outputs can be
        // compared byte for byte.
        qztest::ProgramRun program = qztest::runProgram(doc, qz::Format::wp6, {});
        EXPECT_EQ(program.status, 0) << program.err;
        EXPECT_EQ(program.output, six.output);
    }
}
