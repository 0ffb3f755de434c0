// The self-check: each format's own reading of a document's words, the
// words of an output's text, the share kept, and its calibration on the
// corpus.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "qz/convert.h"
#include "qzconv/words.h"
#include "qzview/render.h"
#include "tests/support/fixtures.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using qztest::bytes;

namespace {

struct ReadingCase {
    const char* title;
    std::string document;
    qz::Format format;
    std::string words;  // the words the reading finds, as plain text
};

// A WordPerfect 5 prefix of 16 bytes: the mark, WPC, the offset, product 1,
// file type 0x0A, version 5.1.
const std::string wp5 = "\xFFWPC"s + bytes({16, 0, 0, 0, 1, 0x0A, 0, 1, 0, 0, 0, 0});

// A WordPerfect 6 prefix of 16 bytes: the same, file type 0x0A, version 6.1.
const std::string wp6 = "\xFFWPC"s + bytes({16, 0, 0, 0, 1, 0x0A, 2, 1, 0, 0, 0, 0});

const ReadingCase readings[] = {
    {"WordStar: bit 7 cleared, a bold toggle inside a word", "Dea\xF2 Si\x02r\x02\r\n", qz::Format::ws, "dear sir"},
    {"WordStar: a dot-command line dropped", ".he Title Line\r\nbody text\r\n", qz::Format::ws, "body text"},
    {"WordStar: a soft return and a soft hyphen split words", "one\x8D\ntwo\x1Fthree", qz::Format::ws,
     "one two three"},
    {"WordStar: nothing after ^Z", "kept\r\n\x1Alost words", qz::Format::ws, "kept"},
    {"WordStar 5: the header skipped", "\x1D\x7D" + std::string(126, 'x') + "after", qz::Format::ws, "after"},
    {"WordPerfect 4.2: bold inside a word, a code skipped to its closing byte", "Bo\x9Dld\x9C \xC0\x05Zq\xC0next\n",
     qz::Format::wp42, "bold next"},
    {"WordPerfect 4.2: long words, one of them across a code", "Supercalifragilisticexpialidocious ABCDEFGHIJKLMNOP "
     "abcdefghijklmno\x9Dpqrstuvwxyz0123456789", qz::Format::wp42,
     "supercalifragilisticexpialidocious abcdefghijklmnop abcdefghijklmnopqrstuvwxyz0123456789"},
    {"WordPerfect 4.2: a hard space and a hyphen code part words", "a\xA0" "b\xA9" "c", qz::Format::wp42, "a b c"},
    {"WordPerfect 4.2: a 0x00 byte does not end the reading", "first\0 and more"s, qz::Format::wp42, "first and more"},
    {"WordPerfect 5: the prefix skipped, attributes inside a word",
     wp5 + "Hi th\xC3\x0C\xC3" "ere\xC4\x0C\xC4", qz::Format::wp50, "hi there"},
    {"WordPerfect 5: a variable-length code skipped whole",
     wp5 + "one\xD4\x01\x05\x00ZZZ\x01\xD4two"s, qz::Format::wp50, "one two"},
    {"WordPerfect 5: a variable-length code whose end does not repeat it is one byte",
     wp5 + "one\xD4\x01\x02\x00" "ab"s, qz::Format::wp50, "one ab"},
    {"WordPerfect 5: an extended character of set 0 is its letter, of another set a blank",
     wp5 + "ab\xC0x\x00\xC0" "cd\xC0\x05\x01\xC0" "ef"s, qz::Format::wp50, "abxcd ef"},
    {"WordPerfect 6: the word space 0x80 parts words", wp6 + "two\x80words", qz::Format::wp6, "two words"},
    {"WordPerfect 6: a group code that the end of the file cuts short", wp6 + "cut\xD1\x01", qz::Format::wp6,
     "cut"},
};

TEST(Words, EachFormatsReading)
{
    for (const ReadingCase& c : readings) {
        SCOPED_TRACE(c.title);
        // Read from a buffer of the document's exact size, so that the
        // sanitizers see a reading past its end.
        std::vector<char> exact(c.document.begin(), c.document.end());
        std::optional<std::vector<uint64_t>> found =
            qzconv::inputWords(std::string_view(exact.data(), exact.size()), c.format);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, qzconv::textWords(c.words));
    }
}

TEST(Words, TextWordsAreRunsOfLettersAndDigitsCaseIgnored)
{
    EXPECT_EQ(qzconv::textWords("Hello, wor1d!  x\n").size(), 3u);
    // A letter outside ASCII ends a word.
    EXPECT_EQ(qzconv::textWords("caf\xC3\xA9 au lait").size(), 3u);
    EXPECT_EQ(qzconv::textWords("Word word WORD"), qzconv::textWords("word word word"));
    EXPECT_EQ(qzconv::textWords(" ,.- ").size(), 0u);
}

TEST(Words, KeptCountsEachWordAsOftenAsBothHoldIt)
{
    EXPECT_EQ(qzconv::keptWords(qzconv::textWords("a a a b c"), qzconv::textWords("a a b b d")), 3u);
    EXPECT_EQ(qzconv::keptWords(qzconv::textWords("a b"), {}), 0u);
}

// The document: a Quazel document whose text is the given words, one line.
std::string quazelOf(const std::string& text) { return "\\1qz\r\n\\+\r\n" + text + "\\,\r\n\\=\r\n"; }

std::string numbered(int from, int to)
{
    std::string words;
    for (int i = from; i < to; ++i)
        words += "w" + std::to_string(i) + " ";
    return words;
}

// At least twenty words in, and less than nine tenths of them kept.
TEST(Words, SuspectFromTwentyWordsAndBelowNineTenthsKept)
{
    struct Case {
        int in, kept;
        bool suspect;
    };
    for (Case c : {Case{19, 0, false}, Case{20, 18, false}, Case{20, 17, true}, Case{100, 89, true},
                   Case{100, 90, false}, Case{20, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.in) + " in, " + std::to_string(c.kept) + " kept");
        qzconv::WordCheck check =
            qzconv::checkWords(numbered(0, c.in), qz::Format::ws, quazelOf(numbered(0, c.kept))).value();
        EXPECT_EQ(check.in, static_cast<size_t>(c.in));
        EXPECT_EQ(check.kept, static_cast<size_t>(c.kept));
        EXPECT_EQ(check.suspect, c.suspect);
    }
}

fs::path corpus() { return fs::path(QZ_SOURCE_DIR) / ".." / "shared" / "corpus"; }

struct CorpusDocument {
    std::string name;
    std::string bytes;
    qz::Format format;
};

// The corpus documents detected as documents to convert, and the format.
std::vector<CorpusDocument> convertibleCorpus()
{
    std::vector<CorpusDocument> docs;
    for (const char* folder : {"wp42", "wp50", "wp6", "ws"}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(corpus() / folder, ec)) {
            std::string doc = qztest::readFile(e.path());
            if (std::optional<qz::Format> f = qz::formatFor(qz::detect(doc, e.path().string()).kind))
                docs.push_back({std::string(folder) + "/" + e.path().filename().string(), doc, *f});
        }
    }
    return docs;
}

// The text of a Quazel document with its longest paragraph (a run of lines
// between "\," ends) taken out.
std::string withoutLongestParagraph(const std::string& document)
{
    size_t bestStart = 0, bestEnd = 0, start = document.find("\r\n") + 2;
    for (size_t end; (end = document.find("\\,", start)) != std::string::npos; start = end + 2)
        if (end - start > bestEnd - bestStart)
            bestStart = start, bestEnd = end;
    return document.substr(0, bestStart) + document.substr(bestEnd);
}

std::vector<uint64_t> sorted(std::vector<uint64_t> words)
{
    std::sort(words.begin(), words.end());
    return words;
}

// The words read straight from a document are those of its text as qzview
// renders it: every corpus document converted, and documents with every
// kind of section, glyphs of the mapped fonts, marks and damage.
TEST(Words, DocumentWordsAreThoseOfItsText)
{
    std::vector<std::string> documents = {
        "\\1qz\r\n\\+\r\nab\\]cd\\[ef\\7abg\\1 h\\Fxy\\,\r\n\\-\r\nlow\x0C" "er\x01z\\q\\\r\n\\=\r\n"
        "\\H1\r\nhead\\8ab\r\n\\=\r\n\\N!\r\nnote text\r\n",
    };
    EXPECT_GE(qzconv::documentWords(documents.front()).size(), 10u);
    for (const CorpusDocument& d : convertibleCorpus())
        documents.push_back(qz::convert(d.bytes, d.format).output);
    for (const std::string& doc : documents) {
        SCOPED_TRACE(doc.substr(0, 200));
        EXPECT_EQ(sorted(qzconv::documentWords(doc)), sorted(qzconv::textWords(qzview::renderText(doc).output)));
    }
}

// No corpus document that carries its words over is flagged; every loss the
// check is meant for is: a WordPerfect 6 document read as 5.0, an output
// cut off halfway, an output without its longest paragraph.
TEST(Words, CalibrationOnTheCorpus)
{
    std::vector<CorpusDocument> docs = convertibleCorpus();
    if (docs.empty())
        GTEST_SKIP() << "no corpus at " << corpus();
    size_t cutFlagged = 0, cutChecked = 0;
    for (const CorpusDocument& d : docs) {
        SCOPED_TRACE(d.name);
        qz::Result r = qz::convert(d.bytes, d.format);
        ASSERT_NE(r.status, qz::Status::failed);
        qzconv::WordCheck whole = qzconv::checkWords(d.bytes, d.format, r.output).value();
        EXPECT_FALSE(whole.suspect) << qzconv::keptText(whole);
        if (whole.in < 2 * qzconv::minimumWords)
            continue;
        ++cutChecked;
        std::string half = r.output.substr(0, r.output.size() / 2) + "\r\n\\=\r\n";
        cutFlagged += qzconv::checkWords(d.bytes, d.format, half).value().suspect ? 1 : 0;
    }
    EXPECT_EQ(cutFlagged, cutChecked);

    std::string metamorphosis = qztest::readFile(corpus() / "wp50" / "fits_WordPerfect5_0.wp");
    qz::Result r = qz::convert(metamorphosis, qz::Format::wp50);
    EXPECT_TRUE(qzconv::checkWords(metamorphosis, qz::Format::wp50, withoutLongestParagraph(r.output)).value().suspect);

    qz::Options forced;
    forced.otherWordPerfectAs50 = true;
    for (const auto& e : fs::directory_iterator(corpus() / "wp6")) {
        SCOPED_TRACE(e.path().filename().string());
        std::string doc = qztest::readFile(e.path());
        qz::Result asFiveZero = qz::convert(doc, qz::Format::wp50, forced);
        EXPECT_TRUE(qzconv::checkWords(doc, qz::Format::wp50, asFiveZero.output).value().suspect);
    }
}

}  // namespace
