#pragma once

#include "screens/info/MiniRulesPageBase.hpp"

namespace vesk::screens::info {

// The trump order of the short rules.
class MiniRulesCardWeightPage : public MiniRulesPageBase {
protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
