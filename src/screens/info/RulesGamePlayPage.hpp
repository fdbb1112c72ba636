#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The course of a round, in seven texts.
class RulesGamePlayPage : public TabPageBase {
public:
    RulesGamePlayPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
