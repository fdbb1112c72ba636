/*
 * Turns style sheet text into a flat list of rules in one forward pass. Comments are removed
 * first, into a new string; parse then cuts that string at braces, and readDeclarations cuts each
 * block at semicolons and normalises names and values. The helpers pass around views into that
 * string, so it must outlive them, and whatever goes into a rule is copied out. An unclosed
 * comment or block, or a declaration without a colon, does not abort the pass; it is noted if the
 * caller gave a problem list.
 */
#include "app/parser/CssParser.hpp"

#include <cctype>
#include <unordered_map>

namespace vesk::app {

namespace {

// The casts matter: isspace is undefined for a negative char, which a byte outside ASCII can be.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool isQuote(char c) { return c == '"' || c == '\''; }

// The text without its comments; an unclosed comment runs to the end.
std::string stripComments(std::string_view css, std::vector<std::string>* problems) {
    std::string out;
    out.reserve(css.size());
    // Holds the quotation mark that opened the current quoted text, or 0 outside quotes. Only the
    // same mark closes it, so a comment opener or the other kind of mark inside is plain text.
    char quote = 0;
    for (std::size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (quote != 0) {
            out.push_back(c);
            if (c == quote) quote = 0;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
            out.push_back(c);
            continue;
        }
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            // The search starts past the opener, so its own star cannot serve as part of the
            // closing mark.
            const std::size_t end = css.find("*/", i + 2);
            if (end == std::string_view::npos) {
                if (problems) problems->push_back("unclosed comment");
                break;
            }
            // A blank takes the comment's place, so that the words on either side of it do not run
            // together.
            out.push_back(' ');
            // Lands on the closing slash; the loop's increment then steps past it.
            i = end + 1;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

// Splits at `sep` outside quotes.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    char quote = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == sep) {
            parts.push_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    // The remainder is added even when empty, so there is at least one part, and "a;b;" gives "a",
    // "b" and "". Callers skip the empty ones.
    parts.push_back(text.substr(begin));
    return parts;
}

std::string unquote(std::string_view value) {
    value = trim(value);
    // The length test keeps a lone quotation mark from counting as both opener and closer. Unequal
    // marks at the two ends are left in place.
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// A family list with its quotes removed, names joined by commas, led by one quotation mark.
std::string fontFamilyValue(std::string_view value) {
    std::string names;
    for (std::string_view part : split(value, ',')) {
        std::string name = unquote(part);
        if (name.empty()) continue;
        if (!names.empty()) names.push_back(',');
        names += name;
    }
    // The list "Amarante", 'PT Serif' comes out as one leading mark followed by Amarante,PT Serif.
    // A list without names gives the empty text, without the mark, so a reader that drops the
    // first character must check for that.
    return names.empty() ? std::string() : "\"" + names;
}

void readDeclarations(std::string_view block, std::vector<CssParser::Property>& properties,
                      std::vector<std::string>* problems, std::string_view selector) {
    std::unordered_map<std::string, std::size_t> indexOf;
    for (std::string_view decl : split(block, ';')) {
        decl = trim(decl);
        if (decl.empty()) continue;
        // The first colon divides name from value, so later colons stay in the value.
        const std::size_t colon = decl.find(':');
        if (colon == std::string_view::npos) {
            if (problems) problems->push_back("declaration without a colon in " + std::string(selector) + ": " +
                                              std::string(decl));
            continue;
        }
        const std::string name = CssParser::camelCase(trim(decl.substr(0, colon)));
        std::string_view rawValue = trim(decl.substr(colon + 1));
        if (name.empty()) continue;
        std::string value = name == "fontFamily" ? fontFamilyValue(rawValue) : unquote(rawValue);
        // Looked up by name, so a block of many declarations is read in linear time.
        const auto [at, added] = indexOf.try_emplace(name, properties.size());
        // A repeated name keeps its first position and takes the last value: color:red; size:1;
        // color:blue gives color blue, then size 1.
        if (added) {
            properties.emplace_back(name, std::move(value));
        } else {
            properties[at->second].second = std::move(value);
        }
    }
}

}  // namespace

std::string CssParser::camelCase(std::string_view name) {
    std::string out;
    bool upper = false;
    for (char c : name) {
        if (c == '-') {
            // A leading hyphen is dropped without raising the next letter, and repeated hyphens
            // count as one: "-x-size" gives "xSize" and "FONT--SIZE" gives "fontSize".
            upper = !out.empty();
            continue;
        }
        const auto ch = static_cast<unsigned char>(c);
        out.push_back(static_cast<char>(upper ? std::toupper(ch) : std::tolower(ch)));
        upper = false;
    }
    return out;
}

std::vector<CssParser::Rule> CssParser::parse(std::string_view css, std::vector<std::string>* problems) {
    const std::string text = stripComments(css, problems);
    const std::string_view view(text);
    std::vector<Rule> rules;
    std::size_t pos = 0;
    while (pos < view.size()) {
        const std::size_t open = view.find('{', pos);
        if (open == std::string_view::npos) {
            if (!trim(view.substr(pos)).empty() && problems) {
                problems->push_back("text after the last rule: " + std::string(trim(view.substr(pos))));
            }
            break;
        }
        std::size_t close = view.find('}', open + 1);
        const std::string_view selectors = trim(view.substr(pos, open - pos));
        std::string_view block;
        if (close == std::string_view::npos) {
            if (problems) problems->push_back("unclosed block of " + std::string(selectors));
            block = view.substr(open + 1);
            // Puts pos beyond the end below, so the loop stops after this last block.
            close = view.size();
        } else {
            block = view.substr(open + 1, close - open - 1);
        }
        // One block is built per selector list and shared by its rules, so a long list costs no
        // extra copies. It is read even when the selector is empty, in which case its problems are
        // noted but no rule results.
        auto properties = std::make_shared<std::vector<Property>>();
        readDeclarations(block, *properties, problems, selectors);
        for (std::string_view selector : split(selectors, ',')) {
            selector = trim(selector);
            if (selector.empty()) continue;
            rules.push_back(Rule{std::string(selector), properties});
        }
        pos = close + 1;
    }
    return rules;
}

}  // namespace vesk::app
