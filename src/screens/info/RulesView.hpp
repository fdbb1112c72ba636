#pragma once

#include "screens/info/BaseTabView.hpp"

namespace vesk::screens::info {

// The rules screen: six tabs of the collection "rules".
class RulesView : public BaseTabView {
public:
    RulesView();

protected:
    void initData() override;
    void fillMenuList() override;
    void fillContent() override;
};

}  // namespace vesk::screens::info
