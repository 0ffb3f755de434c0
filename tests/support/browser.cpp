/*
 * Runs Chromium through the shell and turns the page it dumps into rows of fields. measuredLines
 * has chromium write the DOM to dom.html, cuts out the measured element, undoes its HTML escapes
 * and splits the text at line ends and tabs. The profile and the dump have fixed names in the
 * working directory, so two runs must not share one at the same time.
 */
#include "tests/support/browser.h"

#include <unistd.h>

#include <sstream>
#include <utility>

#include "tests/support/fixtures.h"

namespace fs = std::filesystem;

namespace qztest {

namespace {

std::string unescapeHtml(std::string s)
{
    // The ampersand must come last: &amp;lt; stands for the text &lt;, and undoing &amp; first
    // would turn it into a bare <.
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string_view(from).size(), to);
    }
    return s;
}

std::vector<std::string> fields(const std::string& line)
{
    // An empty field between two tabs is kept, but a tab at the end of the line adds none.
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string item; std::getline(s, item, '\t');)
        f.push_back(item);
    return f;
}

}  // namespace

bool haveChromium() { return haveCommand("chromium"); }

int chromium(const std::string& what, const fs::path& page, const std::string& redirect)
{
    fs::path profile = fs::absolute("profile");
    fs::remove_all(profile);
    std::string cmd = "chromium --headless --disable-gpu --no-first-run --disable-background-networking "
                      "--disable-component-update --disable-sync --user-data-dir=" + profile.string();
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        cmd += " --no-sandbox";
    cmd += " " + what + " 'file://" + fs::absolute(page).string() + "' " + redirect;
    return shell(cmd);
}

std::vector<std::vector<std::string>> measuredLines(const fs::path& page, const std::string& options)
{
    std::vector<std::vector<std::string>> lines;
    if (chromium(options + " --dump-dom", page, ">dom.html 2>/dev/null") != 0)
        return lines;
    std::string dom = readFile("dom.html");
    const std::string open = "<pre id=\"measured\">";
    size_t start = dom.find(open);
    if (start == std::string::npos)
        return lines;
    start += open.size();
    // Without a closing tag find gives npos, and substr then takes everything to the end of the
    // dump.
    std::stringstream s(unescapeHtml(dom.substr(start, dom.find("</pre>", start) - start)));
    for (std::string line; std::getline(s, line);)
        lines.push_back(fields(line));
    return lines;
}

}  // namespace qztest
