#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"

namespace vesk::screens::info {

// One side of the short rules: a headline and a table, stacked 10 points apart once both have their size.
// The owner sets `w` before adding it.
class MiniRulesPageBase : public foundation::ExtendedSprite {
public:
    static constexpr double GAP = 10.0;

    MiniRulesPageBase();

    const std::vector<std::shared_ptr<foundation::ExtendedSprite>>& elements() const { return elements_; }

    void dispose() override;

protected:
    virtual void addContent() {}
    void addHeadline(const std::string& id, const std::string& textID, const std::string& collection);
    void addTable(const std::string& id, const std::shared_ptr<foundation::ExtendedSprite>& table, double width);

private:
    void onAddedToStage(platform::Event& event);
    void onElementReady(platform::Event& event);

    std::vector<std::shared_ptr<foundation::ExtendedSprite>> elements_;
    std::size_t readyElements_ = 0;
    bool built_ = false;
};

}  // namespace vesk::screens::info
