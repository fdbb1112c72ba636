/*
 * Builds a scrolling column in two phases. When the page reaches the stage it takes its width,
 * lets addContent() queue the elements, and adds them. onElementReady() then counts their ADDED
 * events, and the last one triggers stack(), which needs the final heights to place them. The
 * flags built_ and stacked_ let each phase run once, and elements_ owns the queue until dispose().
 */
#include "screens/info/TabPageBase.hpp"

#include <algorithm>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"
#include "screens/info/DefinitionText.hpp"

namespace vesk::screens::info {

TabPageBase::TabPageBase() {
    setVerticalScrollPolicy(ScrollPolicy::ON);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setScrollBarDisplayMode(ScrollBarDisplayMode::FLOAT);
    setHasElasticEdges(true);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TabPageBase::onAddedToStage);
}

void TabPageBase::onAddedToStage(platform::Event& event) {
    // Only the page's own event counts, not one from another target, and built_ keeps the content
    // from being queued twice.
    if (event.target() != this || built_ || disposed()) return;
    built_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TabPageBase::onAddedToStage);
    // The navigator has sized the page to its own size.
    pageWidth_ = explicitWidth().value_or(actualWidth());
    // pageWidth_ must be set by now, since the add methods size their elements from it.
    addContent();
    for (const auto& element : elements_) {
        // Listeners go on before the first addChild(), so an element that is ready at once is
        // still counted.
        element->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &TabPageBase::onElementReady);
    }
    for (const auto& element : elements_) {
        if (disposed()) return;
        addChild(element);
    }
    // Without elements no ADDED event would ever call stack().
    if (elements_.empty()) stack();
}

void TabPageBase::addText(const std::string& id, const std::string& textID, const std::string& collection,
                          const std::string& style) {
    auto label = std::make_shared<app::AutoLabel>();
    label->setId(id);
    label->setW(pageWidth_);
    label->setStyle(style);
    label->setTextID(textID);
    label->setTextCollection(collection);
    elements_.push_back(label);
}

void TabPageBase::addHeadline(const std::string& id, const std::string& textID, const std::string& collection) {
    addText(id, textID, collection, "rulesHeadline");
}

void TabPageBase::addTable(const std::string& id, const std::shared_ptr<foundation::ExtendedSprite>& table,
                           double width) {
    if (!table) return;
    table->setId(id);
    table->setW(width);
    elements_.push_back(table);
}

void TabPageBase::addDefinition(const std::string& id, const std::string& thermID, const std::string& definitionID,
                                const std::string& collection) {
    auto definition = std::make_shared<DefinitionText>(thermID, definitionID, collection, "rulesText");
    definition->setId(id);
    definition->setX(DEFINITION_INDENT);
    definition->setW(pageWidth_ - DEFINITION_INDENT);
    elements_.push_back(definition);
}

double TabPageBase::tableWidth(double share, double minimum) const {
    // With share 0.6 and minimum 240, a page of 600 gives 360, one of 300 gives 240 instead of
    // 180, and one of 200 is capped at 200.
    return std::min(pageWidth_, std::max(pageWidth_ * share, minimum));
}

void TabPageBase::onElementReady(platform::Event& event) {
    if (auto* element = dynamic_cast<platform::DisplayObject*>(event.target())) {
        // An element counts once; a repeated event could otherwise bring the count to the total
        // while another element still has no final height.
        element->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &TabPageBase::onElementReady);
    }
    // The number of elements is known before the first is added: one that is ready at once only counts.
    if (++readyElements_ == elements_.size()) stack();
}

void TabPageBase::stack() {
    if (stacked_ || disposed()) return;
    stacked_ = true;
    double y = 0.0;
    for (const auto& element : elements_) {
        element->setY(y);
        y += element->height() + GAP;
    }
    // The last gap is taken off again: heights 30 and 50 stand at 0 and 40, y ends at 100 and the
    // content is 90 high.
    const double contentHeight = elements_.empty() ? 0.0 : y - GAP;
    if (auto* group = content()) group->setHeight(contentHeight);
    invalidate(INVALIDATION_FLAG_SIZE);
}

void TabPageBase::dispose() {
    for (const auto& element : elements_) {
        // Listeners come off first, so events raised during removal do not reach the page.
        element->removeEventListenersOf(this);
        removeChild(element.get());
        element->dispose();
    }
    elements_.clear();
    platform::ScrollScreen::dispose();
}

}  // namespace vesk::screens::info
