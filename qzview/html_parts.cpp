// The pieces of HTML that the reading view and the page view share.

#include "qzview/html_parts.h"

#include "qzview/style.h"
#include "text/html.h"

namespace qzview {

namespace {

// What an unreadable piece held, told in its tooltip.
std::string describeBytes(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    // A lone backslash counts as a byte; the two characters `\q` give "unknown escape 0x5C 0x71".
    std::string d = bytes.size() > 1 && bytes[0] == '\\' ? "unknown escape" : "unreadable byte";
    for (char c : bytes) {
        // Where char is signed, 0xE9 is negative and its shift would index before hex; unsigned,
        // it gives 14 and 9, "E9".
        auto b = static_cast<unsigned char>(c);
        d += " 0x";
        d += hex[b >> 4];
        d += hex[b & 15];
    }
    return d;
}

}  // namespace

void appendTextRun(std::string& out, char slot, std::string_view text)
{
    std::string_view cls = slotClass(slot);
    // A slot without a class gets no element of its own, only the escaped text.
    if (cls.empty()) {
        qz::appendHtmlEscaped(out, text);
        return;
    }
    std::string_view name = mappedSlotName(slot);
    out += "<span class=\"" + std::string(cls) + "\"";
    if (!name.empty())
        out += " title=\"" + std::string(name) + "\"";
    out += ">";
    qz::appendHtmlEscaped(out, text);
    out += "</span>";
}

void appendUnreadable(std::string& out, std::string_view bytes)
{
    // The bytes appear only as hex digits, so a stray one cannot break the page's UTF-8.
    out += "<span class=\"bad\" title=\"" + qz::htmlEscaped(describeBytes(bytes)) + "\">\uFFFD</span>";
}

// Leaves the body element open: the caller appends the sections, then pageEnd.
std::string pageStart(std::string_view title, View view)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           qz::htmlText(title) + "</title>\n<style>\n" + std::string(styleSheet(view)) +
           "</style>\n</head>\n<body class=\"" + (view == View::reading ? "reading" : "paged") + "\">\n<h1>" +
           qz::htmlText(title) + "</h1>\n";
}

void appendSettings(std::string& out, const DocumentHeader& h)
{
    out += "<table class=\"settings\">\n<caption>Document header</caption>\n";
    out += "<tr><th>first line</th><td>" + qz::htmlText(h.firstLine) + "</td></tr>\n";
    // The slot is a single char with no terminator, hence the explicit length of 1.
    for (const FontDeclaration& f : h.fonts)
        out += "<tr><th>font " + qz::htmlText(std::string_view(&f.slot, 1)) + "</th><td>" + qz::htmlText(f.name) + "</td></tr>\n";
    for (const PageSetting& p : h.settings)
        out += "<tr><th>" + qz::htmlText(p.key) + "</th><td>" + qz::htmlText(p.value) + "</td></tr>\n";
    out += "</table>\n";
}

// Damage is counted while the sections are rendered, so renderPageView saves `at` before them,
// just after the settings table; appending later does not shift that offset. An empty message
// leaves the page unchanged.
void insertDamage(std::string& out, size_t at, const std::string& message)
{
    if (!message.empty())
        out.insert(at, "<p class=\"damage\">" + qz::htmlEscaped(message) + ".</p>\n");
}

}  // namespace qzview
