// Writes a generated document: qzgen FORMAT MEGABYTES FILE, where FORMAT is
// wp42, wp50, wp6 or ws; "qzgen trick FILE" writes the trick macro file that
// goes with the WordStar documents; "qzgen shape NAME MEGABYTES FILE" a
// document of one of the shapes that leave the common path, and "qzgen
// shapes" lists them (name, format, description).

#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "bench/docgen.h"
#include "bench/shapes.h"

namespace {

constexpr size_t megabyte = size_t{1} << 20;

int usage()
{
    std::cerr << "usage: qzgen wp42|wp50|wp6|ws MEGABYTES FILE\n"
                 "       qzgen trick FILE\n"
                 "       qzgen shape NAME MEGABYTES FILE\n"
                 "       qzgen shapes\n";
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

// Megabytes as a positive number, or nothing.
std::optional<size_t> parseSize(std::string_view size)
{
    double megabytes = 0;
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), megabytes);
    if (ec != std::errc() || end != size.data() + size.size() || megabytes <= 0)
        return std::nullopt;
    return static_cast<size_t>(megabytes * megabyte);
}

int listShapes()
{
    for (const qzbench::Shape& s : qzbench::shapes())
        std::cout << s.name << ' ' << s.format << ' ' << s.what << '\n';
    return 0;
}

int writeShape(std::string_view name, std::string_view size, const std::string& file)
{
    auto bytes = parseSize(size);
    if (!bytes)
        return usage();
    std::string doc = qzbench::makeShape(name, *bytes);
    if (doc.empty())
        return usage();
    return writeFile(file, doc) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "trick")
        return writeFile(argv[2], qzbench::trickMacros()) ? 0 : 2;
    if (argc == 2 && std::string_view(argv[1]) == "shapes")
        return listShapes();
    if (argc == 5 && std::string_view(argv[1]) == "shape")
        return writeShape(argv[2], argv[3], argv[4]);
    if (argc != 4)
        return usage();
    auto format = qzbench::parseFormat(argv[1]);
    auto bytes = parseSize(argv[2]);
    if (!format || !bytes)
        return usage();
    return writeFile(argv[3], qzbench::generate(*format, *bytes)) ? 0 : 2;
}
