#pragma once

#include "screens/info/BaseTabView.hpp"

namespace vesk::screens::info {

// The about screen: the about text and the acknowledgements of the collection "about".
class AboutView : public BaseTabView {
public:
    AboutView();

protected:
    void initData() override;
    void fillMenuList() override;
    void fillContent() override;
};

}  // namespace vesk::screens::info
