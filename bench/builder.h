#pragma once
// What the three document generators share: the growing document, its prose,
// and the pacing of notes and page breaks.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "prose.h"

namespace qzbench {

class DocBuilder {
public:
    DocBuilder(size_t target, uint32_t seed);

    bool full() const { return out_.size() >= target_; }
    void put(std::initializer_list<uint8_t> bytes);
    void put(std::string_view text) { out_ += text; }
    void put(uint8_t b) { out_ += static_cast<char>(b); }
    // A 16-bit little-endian number.
    void le16(unsigned v);
    std::string take() { return std::move(out_); }

    // Notes come evenly spread, fewer than the 223 identifiers a document
    // can give them: true when the next one is due.
    bool noteDue();
    void countLine() { ++pageLines_; }
    // True when the page is full; the next page then begins.
    bool pageDue();

    Prose prose;

private:
    std::string out_;
    size_t target_;
    size_t noteEvery_;
    size_t nextNote_;
    int notes_ = 0;
    int pageLines_ = 0;
};

// Text lines of 64 columns: the space between the default margins.
constexpr int lineWidth = 64;

}  // namespace qzbench
