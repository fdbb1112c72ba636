#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The trumps: two texts and the trump order.
class RulesThrumpsPage : public TabPageBase {
public:
    RulesThrumpsPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
