// The pieces of HTML that the reading view and the page view share.

#include "qzview/html_parts.h"

#include "qzview/style.h"

namespace qzview {

namespace {

// The length of the well-formed UTF-8 sequence at s[i] (ASCII control
// characters not counted as text); 0 where there is none.
size_t sequenceAt(std::string_view s, size_t i)
{
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b >= 0x20 && b < 0x7F ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
            return 0;
    return n;
}

// What an unreadable piece held, told in its tooltip.
std::string describeBytes(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string d = bytes.size() > 1 && bytes[0] == '\\' ? "unknown escape" : "unreadable byte";
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        d += " 0x";
        d += hex[b >> 4];
        d += hex[b & 15];
    }
    return d;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view s)
{
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

std::string escaped(std::string_view s)
{
    std::string out;
    appendEscaped(out, s);
    return out;
}

std::string cleaned(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        if (n == 0) {
            out += "\uFFFD";
            ++i;
        } else {
            appendEscaped(out, s.substr(i, n));
            i += n;
        }
    }
    return out;
}

void appendTextRun(std::string& out, char slot, std::string_view text)
{
    std::string_view cls = slotClass(slot);
    if (cls.empty()) {
        appendEscaped(out, text);
        return;
    }
    std::string_view name = mappedSlotName(slot);
    out += "<span class=\"" + std::string(cls) + "\"";
    if (!name.empty())
        out += " title=\"" + std::string(name) + "\"";
    out += ">";
    appendEscaped(out, text);
    out += "</span>";
}

void appendUnreadable(std::string& out, std::string_view bytes)
{
    out += "<span class=\"bad\" title=\"" + escaped(describeBytes(bytes)) + "\">\uFFFD</span>";
}

std::string pageStart(std::string_view title, View view)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           cleaned(title) + "</title>\n<style>\n" + std::string(styleSheet(view)) +
           "</style>\n</head>\n<body class=\"" + (view == View::reading ? "reading" : "paged") + "\">\n<h1>" +
           cleaned(title) + "</h1>\n";
}

void appendSettings(std::string& out, const DocumentHeader& h)
{
    out += "<table class=\"settings\">\n<caption>Document header</caption>\n";
    out += "<tr><th>first line</th><td>" + cleaned(h.firstLine) + "</td></tr>\n";
    for (const FontDeclaration& f : h.fonts)
        out += "<tr><th>font " + cleaned(std::string_view(&f.slot, 1)) + "</th><td>" + cleaned(f.name) + "</td></tr>\n";
    for (const PageSetting& p : h.settings)
        out += "<tr><th>" + cleaned(p.key) + "</th><td>" + cleaned(p.value) + "</td></tr>\n";
    out += "</table>\n";
}

void insertDamage(std::string& out, size_t at, const std::string& message)
{
    if (!message.empty())
        out.insert(at, "<p class=\"damage\">" + escaped(message) + ".</p>\n");
}

}  // namespace qzview
