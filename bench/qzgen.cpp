// Writes a generated document: qzgen FORMAT MEGABYTES FILE, where FORMAT is
// wp42, wp50 or ws; "qzgen trick FILE" writes the trick macro file that
// goes with the WordStar documents.

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/docgen.h"

namespace {

constexpr size_t megabyte = size_t{1} << 20;

int usage()
{
    std::cerr << "usage: qzgen wp42|wp50|ws MEGABYTES FILE\n"
                 "       qzgen trick FILE\n";
    return 1;
}

bool writeFile(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "qzgen: can't write " << name << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "trick")
        return writeFile(argv[2], qzbench::trickMacros()) ? 0 : 2;
    if (argc != 4)
        return usage();
    auto format = qzbench::parseFormat(argv[1]);
    std::string_view size = argv[2];
    double megabytes = 0;
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), megabytes);
    if (!format || ec != std::errc() || end != size.data() + size.size() || megabytes <= 0)
        return usage();
    auto bytes = static_cast<size_t>(megabytes * megabyte);
    return writeFile(argv[3], qzbench::generate(*format, bytes)) ? 0 : 2;
}
