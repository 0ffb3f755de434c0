// Section order, titles and the note of damage, shared by both renderings.

#include "qzview/sections.h"

namespace qzview {

// The result holds pointers into o.sections, so the outline must outlive it and its sections must
// stay unchanged meanwhile. Two passes, not a sort, keep document order among the main and the
// other sections.
std::vector<const Section*> showingOrder(const Outline& o)
{
    std::vector<const Section*> order;
    for (const Section& s : o.sections)
        if (s.kind == SectionKind::Main)
            order.push_back(&s);
    for (const Section& s : o.sections)
        if (s.kind != SectionKind::Main)
            order.push_back(&s);
    return order;
}

std::string sectionTitle(const Section& s)
{
    switch (s.kind) {
    case SectionKind::Main: return "main text";
    case SectionKind::Header: return std::string("header ") + s.label;
    case SectionKind::Footer: return std::string("footer ") + s.label;
    case SectionKind::Note: return std::string("note ") + s.label;
    case SectionKind::Separator: return "note separator";
    }
    // Reached only by a kind outside the cases above; the title is then empty.
    return {};
}

// Empty when both counts are zero. With unreadable 3 and unclosed 1 it gives "3 bytes or escapes
// could not be read; they are marked; 1 section ends without its closing \= line".
std::string Damage::message() const
{
    std::string m;
    if (unreadable > 0)
        m = std::to_string(unreadable) +
            (unreadable == 1 ? " byte or escape could not be read; it is marked"
                             : " bytes or escapes could not be read; they are marked");
    if (unclosed > 0) {
        // The separator is needed only when the first count has already written its part.
        if (!m.empty())
            m += "; ";
        m += std::to_string(unclosed) + (unclosed == 1 ? " section ends" : " sections end") +
             " without its closing \\= line";
    }
    return m;
}

}  // namespace qzview
