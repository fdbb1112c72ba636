#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The privacy notice of the lite edition (no tab shows it).
class PrivacyPage : public TabPageBase {
public:
    PrivacyPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
