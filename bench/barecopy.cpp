// The least an archive converter does for each document, as the archive
// benchmark's baseline: barecopy SRC DST copies every file below SRC to the
// same path below DST on one thread, each by an open, reads, a close, and an
// open, a write and a close of its copy.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool copyFile(const std::string& from, const std::string& to, std::vector<char>& buffer)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    size_t have = 0;
    for (;;) {
        if (have == buffer.size())
            buffer.resize(2 * buffer.size());
        ssize_t n = read(in, buffer.data() + have, buffer.size() - have);
        if (n <= 0) {
            close(in);
            if (n < 0)
                return false;
            break;
        }
        have += static_cast<size_t>(n);
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    bool ok = write(out, buffer.data(), have) == static_cast<ssize_t>(have);
    return close(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: barecopy SRC DST\n";
        return 1;
    }
    std::filesystem::path src = argv[1], dst = argv[2];
    std::vector<char> buffer(size_t{1} << 16);
    std::error_code ec;
    std::filesystem::create_directories(dst, ec);
    for (auto it = std::filesystem::recursive_directory_iterator(src, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        // The path below SRC, taken from the walk's own path.
        std::string below = it->path().string().substr(src.string().size());
        std::string target = dst.string() + below;
        if (it->is_directory(ec)) {
            std::filesystem::create_directory(target, ec);
        } else if (!copyFile(it->path().string(), target, buffer)) {
            std::cerr << "barecopy: cannot copy " << it->path() << '\n';
            return 2;
        }
    }
    if (ec) {
        std::cerr << "barecopy: " << ec.message() << '\n';
        return 2;
    }
    return 0;
}
