/*
 * Stacks a subclass's elements vertically. On first reaching the stage it calls addContent(),
 * which only queues elements, then listens to all of them and adds them as children. When the last
 * has announced itself, they are placed from top to bottom and the page reports ready.
 */
#include "screens/info/MiniRulesPageBase.hpp"

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::info {

MiniRulesPageBase::MiniRulesPageBase() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &MiniRulesPageBase::onAddedToStage);
}

void MiniRulesPageBase::onAddedToStage(platform::Event& event) {
    // built_ is set before addContent() runs, so the content is queued only once.
    if (event.target() != this || built_ || disposed()) return;
    built_ = true;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &MiniRulesPageBase::onAddedToStage);
    addContent();
    // All listeners are attached before the first element is added, so one that finishes during
    // its own adding is still counted.
    for (const auto& element : elements_) {
        element->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &MiniRulesPageBase::onElementReady);
    }
    for (const auto& element : elements_) {
        if (disposed()) return;
        addChild(element);
    }
}

void MiniRulesPageBase::addHeadline(const std::string& id, const std::string& textID, const std::string& collection) {
    auto label = std::make_shared<app::AutoLabel>();
    label->setId(id);
    label->setW(w());
    label->setStyle("rulesHeadline");
    label->setTextID(textID);
    label->setTextCollection(collection);
    elements_.push_back(label);
}

void MiniRulesPageBase::addTable(const std::string& id, const std::shared_ptr<foundation::ExtendedSprite>& table,
                                 double width) {
    // A null table is left out of the queue and so does not hold up the count.
    if (!table) return;
    table->setId(id);
    table->setW(width);
    elements_.push_back(table);
}

void MiniRulesPageBase::onElementReady(platform::Event& event) {
    if (auto* element = dynamic_cast<platform::DisplayObject*>(event.target())) {
        // Each element counts once, however often it announces itself later.
        element->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &MiniRulesPageBase::onElementReady);
    }
    if (++readyElements_ != elements_.size()) return;
    double y = 0.0;
    for (const auto& element : elements_) {
        element->setY(y);
        y += element->height() + GAP;
    }
    // The loop adds a gap after the last element too, which is taken off here: heights of 30 and
    // 200 put the second at 40 and give 240 in total.
    setH(y - GAP);
    ready();
}

void MiniRulesPageBase::dispose() {
    for (const auto& element : elements_) {
        element->removeEventListenersOf(this);
        element->removeFromParent();
        element->dispose();
    }
    elements_.clear();
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
