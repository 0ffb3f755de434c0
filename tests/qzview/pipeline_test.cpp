// Small documents converted by the converters and read back as text: what
// the converters write for a line, a superscript and an extended character
// comes out as worked out by hand from the document rules.

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"
#include "qzview/render.h"

using qztest::bytes;
using qztest::readFile;
using qztest::ScratchDir;
using qztest::writeFile;

namespace {

struct PipelineCase {
    const char* title;
    bool wordStar;
    std::string document;
    std::string text;
};

const PipelineCase pipelineCases[] = {
    // Ten fill blanks of the left margin, then the text.
    {"a WordPerfect 4.2 line", false, "Hi\n", "          Hi\n"},
    // The 2 one row up above the next base column (11); O after one fill
    // blank that keeps the base row up with the raised row.
    {"a WordPerfect 4.2 superscript", false, "H" + bytes({0xBC}) + "2O\n", "           2\n          H O\n"},
    // PC 0x82 is the foreign slot's w, shown as é.
    {"a WordPerfect 4.2 extended character", false, "caf" + bytes({0xE1, 0x82, 0xE1}) + "\n", "          café\n"},
    // The raised 2 at the column of its placeholder blank after x.
    {"a WordStar superscript run", true, "a x" + bytes({0x14}) + "2" + bytes({0x14}) + "y", "   2\na x y\n"},
};

std::string converted(const PipelineCase& c)
{
    if (!c.wordStar)
        return qztest::perfconvBytes(c.document).output;
    ScratchDir dir;
    writeFile("in.ws", c.document);
    EXPECT_EQ(qztest::shell(std::string(STARCONV_BIN) + " in.ws >/dev/null 2>&1"), 0);
    return readFile("in.QZD");
}

class Pipeline : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(Pipeline, ReadsBackAsWorkedOut)
{
    qzview::Rendering r = qzview::renderText(converted(GetParam()));
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.output, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pipeline, ::testing::ValuesIn(pipelineCases));

}  // namespace
