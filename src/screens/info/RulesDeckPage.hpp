#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The deck: two texts and the card value table.
class RulesDeckPage : public TabPageBase {
public:
    RulesDeckPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
