/*
 * Parses style-sheet text and turns each usable rule into a shared style record. The list step
 * walks the parsed rules in sheet order and builds the property pairs of a block once for
 * neighbouring rules that hold the same one.
 */
#include "app/parser/StylesheetHelper.hpp"

namespace vesk::app {

std::vector<CssParser::Rule> StylesheetHelper::createStyleSheetFromString(std::string_view css,
                                                                          std::vector<std::string>* problems) {
    return CssParser::parse(css, problems);
}

std::vector<std::shared_ptr<CssStyleVO>> StylesheetHelper::parseStringToStyleList(std::string_view css,
                                                                                   std::vector<std::string>* problems) {
    std::vector<std::shared_ptr<CssStyleVO>> styles;
    // The selectors of one list share their block, and so their records share one property list.
    CssParser::Properties lastBlock;
    CssStyleVO::Data lastData;
    for (const auto& rule : createStyleSheetFromString(css, problems)) {
        // A selector of one character, such as ".", has nothing left after its first character is
        // cut, and an empty one would make substr(1) throw.
        if (rule.selector.size() < 2) continue;
        // For ".a, .b { color: red }" the pairs are built at the first rule and reused at the
        // second, since both hold the same block.
        if (rule.properties != lastBlock) {
            lastBlock = rule.properties;
            lastData = std::make_shared<const CssStyleVO::Pairs>(parseObjectToKeyPair(*rule.properties));
        }
        auto style = std::make_shared<CssStyleVO>(CssStyleVO::lower(rule.selector.substr(1)), lastData);
        if (!style->id().empty()) styles.push_back(std::move(style));
    }
    return styles;
}

std::vector<std::shared_ptr<foundation::KeyPairVO>> StylesheetHelper::parseObjectToKeyPair(
    const std::vector<CssParser::Property>& properties) {
    std::vector<std::shared_ptr<foundation::KeyPairVO>> pairs;
    for (const auto& [name, value] : properties) {
        if (!name.empty() && !value.empty()) pairs.push_back(std::make_shared<foundation::KeyPairVO>(name, value));
    }
    return pairs;
}

}  // namespace vesk::app
