#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The scoring: the point tables of the four contracts with their headlines and texts.
class RulesPointCountingPage : public TabPageBase {
public:
    RulesPointCountingPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
