/*
 * Paces a growing document: the constructor derives the note interval from the target size, and
 * noteDue and pageDue advance their own counters when they answer true, so asking changes the next
 * answer.
 */
#include "bench/builder.h"

#include <algorithm>

namespace qzbench {

namespace {
constexpr int maxNotes = 150;
constexpr size_t minNoteDistance = 8192;
constexpr int linesPerPage = 54;
}  // namespace

// A 1 MB target gives 1048576 / 150 = 6990, so the 8192 floor applies and the first note falls due
// at 4096.
DocBuilder::DocBuilder(size_t target, uint32_t seed)
    : prose(seed),
      target_(target),
      noteEvery_(std::max(target / maxNotes, minNoteDistance)),
      nextNote_(noteEvery_ / 2)
{
    out_.reserve(target + 4096);
}

void DocBuilder::put(std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes)
        put(b);
}

void DocBuilder::le16(unsigned v)
{
    put(static_cast<uint8_t>(v & 0xFF));
    put(static_cast<uint8_t>(v >> 8 & 0xFF));
}

bool DocBuilder::noteDue()
{
    if (out_.size() < nextNote_ || notes_ >= maxNotes)
        return false;
    nextNote_ += noteEvery_;
    ++notes_;
    return true;
}

bool DocBuilder::pageDue()
{
    if (pageLines_ < linesPerPage)
        return false;
    pageLines_ = 0;
    return true;
}

}  // namespace qzbench
