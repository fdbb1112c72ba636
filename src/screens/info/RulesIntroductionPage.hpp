#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The introduction: two texts, the terms of the game and a closing text; some terms are used only in some languages.
class RulesIntroductionPage : public TabPageBase {
public:
    RulesIntroductionPage() = default;

    // Whether the definition n (1 to 11) belongs to the page in a language: 5 and 6 only in Latvian and Russian,
    // 10 in every language but German.
    static bool showsDefinition(int n, const std::string& language);

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
