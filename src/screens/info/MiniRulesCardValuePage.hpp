#pragma once

#include "screens/info/MiniRulesPageBase.hpp"

namespace vesk::screens::info {

// The card values of the short rules.
class MiniRulesCardValuePage : public MiniRulesPageBase {
protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
