// Writes an output bomb (bench/bomb.h) for the memory benchmark:
// qzbomb FILE KILOBYTES.

#include <charconv>
#include <fstream>
#include <iostream>
#include <string_view>

#include "bench/bomb.h"

int main(int argc, char** argv)
{
    size_t kilobytes = 0;
    // argv[2] is read only when there are exactly two arguments; the argc test below turns every
    // other count away.
    std::string_view size = argc == 3 ? argv[2] : "";
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), kilobytes);
    // The number must take up the whole text: "12x" stops at the x, short of the end, and gets the
    // usage message, as 0 does.
    if (argc != 3 || ec != std::errc() || end != size.data() + size.size() || kilobytes == 0) {
        std::cerr << "usage: qzbomb FILE KILOBYTES\n";
        return 1;
    }
    std::string bytes = qzbench::outputBomb(kilobytes * 1024);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "qzbomb: can't write " << argv[1] << '\n';
        return 2;
    }
    return 0;
}
