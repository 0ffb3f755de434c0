/*
 * Reads the rows of earlier reports and decides from them whether a standing output is out of
 * date. A small scanner finds where each member of a row begins and ends without decoding it, so
 * keys and strings are compared with their quotes and escapes as written. EarlierRows::take splits
 * a report into lines, scans each one and stores, under the input's JSON text, the row to carry on
 * and the recorded size and time. rerunOf then sets that record against the files as they are now.
 */
#include "qzconv/previous.h"

#include <charconv>

namespace qzconv {

namespace {

constexpr size_t none = std::string_view::npos;

size_t skipWhite(std::string_view s, size_t i)
{
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
        ++i;
    return i;
}

// The end of the string that starts at i (past its closing quote).
size_t stringEnd(std::string_view s, size_t i)
{
    if (i >= s.size() || s[i] != '"')
        return none;
    for (++i; i < s.size(); ++i) {
        // The character after a backslash is skipped unseen, so an escaped quote does not end the
        // string: for "a\"b" starting at 0 the result is 6. A string cut off after its backslash
        // runs out of the loop and gives none.
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            return i + 1;
        else if (static_cast<unsigned char>(s[i]) < 0x20)
            return none;
    }
    return none;
}

// The end of the object or array that starts at i: its brackets matched,
// strings passed over whole.
size_t nestedEnd(std::string_view s, size_t i)
{
    // Braces and brackets share one depth. In {"a":[1]} it goes 1, 2, 1, 0 and the result is 9,
    // just past the last brace.
    size_t depth = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '"') {
            i = stringEnd(s, i);
            if (i == none)
                return none;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return none;
            if (--depth == 0)
                return i + 1;
        }
        ++i;
    }
    return none;
}

// Covers the characters of numbers and of true, false and null. Only the extent of a scalar is
// found with it; its spelling is not checked here.
bool isScalarChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '+' || c == '.' || c == 'E';
}

// The end of the value that starts at i.
size_t valueEnd(std::string_view s, size_t i)
{
    if (i >= s.size())
        return none;
    if (s[i] == '"')
        return stringEnd(s, i);
    if (s[i] == '{' || s[i] == '[')
        return nestedEnd(s, i);
    size_t start = i;
    while (i < s.size() && isScalarChar(s[i]))
        ++i;
    // A value of no characters is refused, so callers may look at the first character of a
    // member's value.
    return i > start ? i : none;
}

// The whole text must be the number: "12.5" read as an integer stops at the point and gives none,
// as does a number too large for T.
template <typename T>
std::optional<T> numberOf(std::string_view text)
{
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The key is passed with its quotes, as members hold it. Where a key occurs twice, the first one
// counts.
std::optional<std::string_view> memberValue(const std::vector<JsonMember>& members, std::string_view key)
{
    for (const JsonMember& m : members)
        if (m.key == key)
            return m.value;
    return std::nullopt;
}

// The statuses whose row says the output was written from the input.
bool wroteOutput(std::string_view status)
{
    return status == R"("converted")" || status == R"("converted-with-complaints")" || status == R"("updated")" ||
           status == R"("suspect")";
}

std::optional<Recorded> recordedOf(const std::vector<JsonMember>& members)
{
    std::optional<std::string_view> status = memberValue(members, R"("status")");
    std::optional<std::string_view> bytes = memberValue(members, R"("bytes_in")");
    std::optional<std::string_view> mtime = memberValue(members, R"("mtime_in_ns")");
    // Size and time are believed only from a row whose run wrote the output; a failed or refused
    // row says nothing about what the output was made from.
    if (!status || !wroteOutput(*status) || !bytes || !mtime)
        return std::nullopt;
    std::optional<uint64_t> b = numberOf<uint64_t>(*bytes);
    std::optional<int64_t> m = numberOf<int64_t>(*mtime);
    if (!b || !m)
        return std::nullopt;
    return Recorded{*b, *m};
}

// The object of the members, the input and an earlier previous left out.
std::string rowWithout(const std::vector<JsonMember>& members)
{
    std::string row = "{";
    for (const JsonMember& m : members) {
        if (m.key == R"("input")" || m.key == R"("previous")")
            continue;
        // The row holds just its opening brace until a member is added, so the comma is placed
        // correctly even when the first members are left out.
        if (row.size() > 1)
            row += ',';
        row.append(m.key).append(":").append(m.value);
    }
    return row + "}";
}

// What a row tells of its document. A row that left its document alone
// passes on what it carried of the conversion before it, so that what is
// known is the row of the run that wrote the output.
KnownRow knownOf(const std::vector<JsonMember>& members)
{
    std::optional<std::string_view> status = memberValue(members, R"("status")");
    std::optional<std::string_view> previous = memberValue(members, R"("previous")");
    // Without this step a second rerun would find only the exists row, which records no
    // conversion. Since rowWithout drops previous, rows do not nest deeper with each run.
    if (status == R"("exists")" && previous) {
        std::optional<std::vector<JsonMember>> inner = membersOf(*previous);
        if (inner)
            return {rowWithout(*inner), recordedOf(*inner)};
    }
    return {rowWithout(members), recordedOf(members)};
}

}  // namespace

// The members are views into s, so its text must outlive them. An empty object gives an empty
// list, while a missing colon, a trailing comma or text after the closing brace gives none.
std::optional<std::vector<JsonMember>> membersOf(std::string_view s)
{
    std::vector<JsonMember> members;
    size_t i = skipWhite(s, 0);
    if (i >= s.size() || s[i] != '{')
        return std::nullopt;
    i = skipWhite(s, i + 1);
    bool closed = i < s.size() && s[i] == '}';
    while (!closed) {
        size_t keyEnd = stringEnd(s, i);
        if (keyEnd == none)
            return std::nullopt;
        size_t colon = skipWhite(s, keyEnd);
        if (colon >= s.size() || s[colon] != ':')
            return std::nullopt;
        size_t start = skipWhite(s, colon + 1);
        size_t end = valueEnd(s, start);
        if (end == none)
            return std::nullopt;
        members.push_back({s.substr(i, keyEnd - i), s.substr(start, end - start)});
        i = skipWhite(s, end);
        if (i < s.size() && s[i] == ',') {
            // After a comma the loop goes straight to a key, so a closing brace here fails in
            // stringEnd.
            i = skipWhite(s, i + 1);
            continue;
        }
        if (i >= s.size() || s[i] != '}')
            return std::nullopt;
        closed = true;
    }
    return skipWhite(s, i + 1) == s.size() ? std::make_optional(std::move(members)) : std::nullopt;
}

int64_t mtimeNs(const struct stat& st)
{
    // Widened before multiplying, so the product is computed in 64 bits.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

std::string inputOfRow(std::string_view line)
{
    std::optional<std::vector<JsonMember>> members = membersOf(line);
    if (!members)
        return {};
    std::optional<std::string_view> input = memberValue(*members, R"("input")");
    return input && input->front() == '"' ? std::string(*input) : std::string();
}

// May be called for several texts in turn: rows and the dropped count add up, while torn_
// describes the latest text only.
void EarlierRows::take(std::string_view text)
{
    torn_ = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        bool whole = end != std::string_view::npos;
        std::string_view line = text.substr(start, whole ? end - start : std::string_view::npos);
        start = whole ? end + 1 : text.size();
        // Blank lines are passed over uncounted, but white space left at the end without a newline
        // counts as a torn line.
        if (skipWhite(line, 0) == line.size() && whole)
            continue;
        std::optional<std::vector<JsonMember>> members = membersOf(line);
        std::optional<std::string_view> input = members ? memberValue(*members, R"("input")") : std::nullopt;
        if (!input || input->front() != '"') {
            ++dropped_;
            // Only the last line can lack its newline. If it still reads as a full row it is kept
            // and not called torn.
            torn_ = !whole;
            continue;
        }
        // The key and the row are copied into strings of their own, so text need not outlive the
        // call.
        rows_[std::string(*input)] = knownOf(*members);
    }
}

const KnownRow* EarlierRows::find(const std::string& inputJson) const
{
    auto it = rows_.find(inputJson);
    return it == rows_.end() ? nullptr : &it->second;
}

// With a record, any difference in size or time is a change, even an older time. Recorded as 100
// bytes at time 5, an input now of 120 bytes at time 9 gives update if the output is at 5 and
// keepEdited if it is at 12. Without a record, a change means the input is newer than the output,
// so keepEdited cannot result.
Rerun rerunOf(const std::optional<Recorded>& recorded, const struct stat& input, const struct stat& output)
{
    int64_t in = mtimeNs(input);
    bool changed = recorded ? recorded->bytes != static_cast<uint64_t>(input.st_size) || recorded->mtimeNs != in
                            : in > mtimeNs(output);
    if (!changed)
        return Rerun::keep;
    return mtimeNs(output) > in ? Rerun::keepEdited : Rerun::update;
}

}  // namespace qzconv
