// Converts a WordPerfect 4.2 document of the letters Hi and a hard return
// and prints "converted" when the output ends with its base row, the
// ten-column margin, Hi and the paragraph end, then the closing line.

#include <cstdio>
#include <string>

#include <qz/convert.h>

int main()
{
    qz::Result r = qz::convert("Hi\n", qz::detect("Hi\n", "hi.wp").kind == qz::Kind::wp42 ? qz::Format::wp42 : qz::Format::ws);
    std::string row;
    for (int i = 0; i < 10; ++i)
        row += "\\ ";
    bool whole = r.status == qz::Status::converted && r.output.ends_with(row + "Hi\\,\r\n\\=\r\n");
    std::puts(whole ? "converted" : "wrong");
    return whole ? 0 : 1;
}
