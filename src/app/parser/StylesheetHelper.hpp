#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/CssStyleVO.hpp"
#include "app/parser/CssParser.hpp"
#include "foundation/baseutils/KeyPairVO.hpp"

namespace vesk::app {

// Turns style-sheet text into style records.
class StylesheetHelper {
public:
    StylesheetHelper() = delete;

    // The parsed sheet: every rule with its selector as written and its camel-case properties.
    static std::vector<CssParser::Rule> createStyleSheetFromString(std::string_view css,
                                                                   std::vector<std::string>* problems = nullptr);
    // One record per rule, in sheet order: the selector less its first character, in lower case; rules whose id
    // comes out empty are dropped, rules without declarations kept.
    static std::vector<std::shared_ptr<CssStyleVO>> parseStringToStyleList(std::string_view css,
                                                                             std::vector<std::string>* problems = nullptr);
    // One pair per property whose name and value are both non-empty.
    static std::vector<std::shared_ptr<foundation::KeyPairVO>> parseObjectToKeyPair(
        const std::vector<CssParser::Property>& properties);
};

}  // namespace vesk::app
