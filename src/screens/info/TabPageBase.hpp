#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/displaylist/ExtendedSprite.hpp"
#include "platform/ui/ScrollScreen.hpp"

namespace vesk::screens::info {

// A scrolling page of the rules and about screens: a column of texts, headlines, definitions and tables that the
// page queues in addContent(). They are all added at once and stacked, 10 points apart, when the last has its
// final size; the scroll range then ends at the bottom of the last one.
class TabPageBase : public platform::ScrollScreen {
public:
    static constexpr double GAP = 10.0;
    static constexpr double DEFINITION_INDENT = 5.0;

    TabPageBase();

    // The page's width, from the navigator that shows it.
    double pageWidth() const { return pageWidth_; }
    // The queued elements, in their order from the top.
    const std::vector<std::shared_ptr<foundation::ExtendedSprite>>& elements() const { return elements_; }
    // True once the elements are stacked.
    bool isStacked() const { return stacked_; }

    // Removes and releases every element.
    void dispose() override;

protected:
    // The page queues its elements here, in order from the top.
    virtual void addContent() {}

    void addText(const std::string& id, const std::string& textID, const std::string& collection,
                 const std::string& style = "rulesText");
    void addHeadline(const std::string& id, const std::string& textID, const std::string& collection);
    void addTable(const std::string& id, const std::shared_ptr<foundation::ExtendedSprite>& table, double width);
    void addDefinition(const std::string& id, const std::string& thermID, const std::string& definitionID,
                       const std::string& collection);
    // A table's width: that share of the page, but at least `minimum` (card labels and suit icons need room on a
    // narrow page) and never more than the page.
    double tableWidth(double share, double minimum) const;

private:
    void onAddedToStage(platform::Event& event);
    void onElementReady(platform::Event& event);
    void stack();

    std::vector<std::shared_ptr<foundation::ExtendedSprite>> elements_;
    std::size_t readyElements_ = 0;
    double pageWidth_ = 0.0;
    bool built_ = false;
    bool stacked_ = false;
};

}  // namespace vesk::screens::info
