// Version detection and dispatch: a WordPerfect 5.0 file begins with 0xFF and
// a prefix that is skipped, a WordPerfect 6 file has the same mark and a
// prefix naming version 6; any other file is WordPerfect 4.2. A prefix that
// names another WordPerfect is refused before anything is written.

#include "perfconv/perfconv.h"
#include "perfconv/version.h"
#include "perfconv/wp42/trans4.h"
#include "perfconv/wp50/codes51.h"
#include "perfconv/wp50/trans5.h"
#include "perfconv/wp60/trans6.h"

namespace perfconv {

namespace {
constexpr uint8_t wp5Mark = 0xFF;
// The bytes of the prefix read before its rest is skipped: the mark, the
// letters WPC and the four bytes of the document offset.
constexpr uint32_t prefixHeadSize = 8;

WpcVersion versionOf(Perfconv& s)
{
    char head[prefixHeadLength];
    size_t n = s.inFile.readAt(0, head, sizeof head);
    return wpcVersion({head, n});
}

}  // namespace

void refuseOtherVersions(Perfconv& s)
{
    char head[prefixHeadLength];
    size_t n = s.inFile.readAt(0, head, sizeof head);
    std::string reason = otherVersionReason({head, n});
    if (!reason.empty() && wpcVersion({head, n}) != WpcVersion::wp6)
        s.croak(reason + ", not 4.2 or 5.x:", s.inName);
}

void translate(Perfconv& s)
{
    int16_t ch = s.nextchar();
    if (static_cast<uint8_t>(ch) == wp5Mark && !s.opt.otherWordPerfectAs50 && versionOf(s) == WpcVersion::wp6) {
        s.shared.placeOf = wp6Place;
        translate6Document(s);
    } else if (static_cast<uint8_t>(ch) == wp5Mark) {
        s.shared.placeOf = wp5Place;
        DoPrefix(s);
        readFileKind(s);
        while ((ch = s.nextchar()) != 0)
            translate5Run(s, ch);
    } else {
        while (ch != 0) {
            translate4Run(s, ch);
            ch = s.nextchar();
        }
    }
    s.w.flushOpenLine();
}

uint32_t power(int expnum)
{
    uint32_t weight = 1;
    for (int i = 0; i < expnum; ++i)
        weight *= 256;
    return weight;
}

uint32_t GetPrefixLeng(Perfconv& s)
{
    for (int i = 0; i < 3; ++i)
        s.nextchar();
    uint32_t offset = 0;
    for (int i = 0; i < 4; ++i)
        offset += static_cast<uint8_t>(s.nextchar()) * power(i);
    return offset;
}

void FindStartDoc(Perfconv& s, uint32_t LenPrefix)
{
    while (LenPrefix > prefixHeadSize && !s.atEnd()) {
        s.nextchar();
        --LenPrefix;
    }
}

void DoPrefix(Perfconv& s) { FindStartDoc(s, GetPrefixLeng(s)); }

}  // namespace perfconv
