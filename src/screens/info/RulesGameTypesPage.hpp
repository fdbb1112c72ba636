#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The contracts: an opening text and one headline and text for each.
class RulesGameTypesPage : public TabPageBase {
public:
    RulesGameTypesPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
