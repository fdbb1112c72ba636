#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk::app {

// A small reader of the app's style sheets: rules of class selectors with blocks of declarations.
// Property names arrive in camel case ("font-size" as "fontSize"); values are trimmed, and a quoted value loses
// its quotes, except that a font family is given with one leading quotation mark ahead of the bare name
// ("Amarante" and Amarante both give "\"Amarante"), so that dropping its first character leaves the name.
class CssParser {
public:
    // One property of a rule.
    using Property = std::pair<std::string, std::string>;

    // A rule's properties: name and value pairs in the order written; a later equal name replaces the earlier
    // value. The selectors of one list share one block.
    using Properties = std::shared_ptr<const std::vector<Property>>;

    // One rule: its selector as written (trimmed) and its properties in order (never null).
    struct Rule {
        // The selector, as ".menuButton".
        std::string selector;
        // The block of declarations, shared with the other selectors of its list.
        Properties properties;
    };

    // Reads every rule of the text in order, in time linear in its length. A selector list ("a, b") gives one
    // rule per selector, all holding the same block.
    // Problems (an unclosed block or comment, a declaration without a colon) are appended to `problems`;
    // what can be read around them is still read.
    static std::vector<Rule> parse(std::string_view css, std::vector<std::string>* problems = nullptr);

    // "font-family" as "fontFamily"; letters before a hyphen stay as they are, the name is read in lower case.
    static std::string camelCase(std::string_view name);
};

}  // namespace vesk::app
