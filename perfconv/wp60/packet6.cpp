// Packet texts: notes, headers, comments and boxes of WordPerfect 6.

#include "perfconv/wp60/packet6.h"

#include <string>
#include <utility>

#include "perfconv/nesting.h"
#include "perfconv/wp60/attr6.h"
#include "perfconv/wp60/report6.h"
#include "perfconv/wp60/trans6.h"

namespace perfconv {

namespace {

constexpr uint8_t commentSub = 0x1D;
constexpr uint32_t scriptBits = 1U << 5 | 1U << 6;

// Makes the stretch span of the file the input in hand while it lives: its
// bytes are read where they lie and read through a reader of their own, so
// the file's reader keeps its place and its buffer; the input in hand
// before is put back after.
class ReadSpan {
public:
    ReadSpan(Perfconv& s, const Span6& span)
        : s_(s), file_(s.t6.file), pushed_(s.chBuffer), limit_(s.inputLimit), limitMet_(s.limitMet)
    {
        bytes_.resize(static_cast<size_t>(span.end - span.start));
        bytes_.resize(fileOf(s).readAt(span.start, bytes_.data(), bytes_.size()));
        reader_.openView(bytes_);
        std::swap(s.inFile, reader_);
        if (file_ == nullptr)
            s.t6.file = &reader_;  // the file's reader, put aside here
        s.chBuffer = -1;
        s.inputLimit = -1;
        s.limitMet = false;
    }
    ~ReadSpan()
    {
        std::swap(s_.inFile, reader_);
        s_.t6.file = file_;
        s_.chBuffer = pushed_;
        s_.inputLimit = limit_;
        s_.limitMet = limitMet_;
    }
    ReadSpan(const ReadSpan&) = delete;
    ReadSpan& operator=(const ReadSpan&) = delete;

private:
    Perfconv& s_;
    std::string bytes_;
    qz::ByteReader reader_;
    qz::ByteReader* file_;
    int8_t pushed_;
    int64_t limit_;
    bool limitMet_;
};

}  // namespace

std::optional<std::vector<Span6>> packetText6(Perfconv& s, uint16_t pid)
{
    std::optional<Packet6> p = packet6(s, pid);
    if (!p || (p->type != textPacket && p->type != commentPacket)) {
        complainOnce(s, missingPacket, "a WordPerfect 6 code refers to text that is not in the file");
        return std::nullopt;
    }
    if (s.t6.packetUsed[pid - 1U]) {
        complainOnce(s, packetAgain, "a WordPerfect 6 code refers again to text converted already");
        return std::nullopt;
    }
    std::optional<std::vector<Span6>> blocks = packetBlocks(s, *p);
    if (blocks)
        s.t6.packetUsed[pid - 1U] = true;
    return blocks;
}

void translatePacket6(Perfconv& s, const std::vector<Span6>& blocks)
{
    Passage6 passage = s.t6.passage;
    Attributes6 attrs = s.t6.attrs;
    TableCells cells = s.shared.cells;
    s.t6.passage = {};
    s.shared.cells = {};
    s.t6.attrs.on &= ~scriptBits;
    s.t6.attrs.script = 0;
    for (const Span6& b : blocks) {
        ReadSpan span(s, b);
        translateArea6(s);
    }
    restoreAttributes6(s, attrs);
    s.t6.passage = passage;
    s.shared.cells = cells;
}

void doCharacterGroup6(Perfconv& s, const Group6& g)
{
    if (g.sub != commentSub || s.opt.SummaryComment == 0)
        return;
    NestLevel level(s);
    if (level.refused())
        return;
    if (std::optional<std::vector<Span6>> text = packetText6(s, g.pid())) {
        translatePacket6(s, *text);
        s.w.doSoftReturn();
        s.w.doSoftReturn();
    }
}

void doBox6(Perfconv& s, const Group6& g)
{
    NestLevel level(s);
    if (level.refused())
        return;
    for (int i = 0; i < g.pidCount; ++i) {
        std::optional<Packet6> p = packet6(s, g.pids[static_cast<size_t>(i)]);
        if (!p || p->type != textPacket)
            continue;  // a graphic or a box style: no text
        if (std::optional<std::vector<Span6>> text = packetText6(s, g.pids[static_cast<size_t>(i)])) {
            translatePacket6(s, *text);
            s.w.doSoftReturn();
        }
    }
}

}  // namespace perfconv
