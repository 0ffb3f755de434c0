/*
 * Computes SHA-256 digests with Nettle and writes them as hex, for bytes in memory or for a file
 * read in blocks of 64 KiB, so that a large file is never held whole.
 */
#include "qzconv/checksum.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qzconv {

namespace {

std::string hexOf(const std::array<uint8_t, SHA256_DIGEST_SIZE>& digest)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * digest.size());
    for (uint8_t b : digest) {
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

std::string finish(sha256_ctx& ctx)
{
    std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&ctx, digest.size(), digest.data());
    return hexOf(digest);
}

}  // namespace

std::string sha256Hex(std::string_view bytes)
{
    sha256_ctx ctx{};
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    return finish(ctx);
}

std::optional<std::string> sha256OfFile(int folder, const std::string& name)
{
    // O_NONBLOCK keeps the open from waiting for a writer where the name turns out to be a FIFO.
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    sha256_ctx ctx{};
    sha256_init(&ctx);
    std::array<uint8_t, 1 << 16> block{};
    ssize_t n = 0;
    while ((n = read(fd, block.data(), block.size())) != 0) {
        // A read broken off by a signal is tried again; after the loop n is 0 at the end of the
        // file and negative on an error, which discards the partial digest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        sha256_update(&ctx, static_cast<size_t>(n), block.data());
    }
    close(fd);
    if (n < 0)
        return std::nullopt;
    return finish(ctx);
}

}  // namespace qzconv
