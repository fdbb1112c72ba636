#pragma once

#include <string>

#include "screens/info/TabPageBase.hpp"

namespace vesk::screens::info {

// The about page: one text.
class AboutPage : public TabPageBase {
public:
    AboutPage() = default;

protected:
    void addContent() override;
};

}  // namespace vesk::screens::info
