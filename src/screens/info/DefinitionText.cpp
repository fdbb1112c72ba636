/*
 * Lays out a term and its definition side by side. Both labels are configured at construction,
 * added when this object reaches the stage, and measured only after both have announced
 * themselves. The term's final width then decides where the definition starts and how wide it may
 * be, after which the whole reports ready.
 */
#include "screens/info/DefinitionText.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/displaylist/DisplayObjectEvent.hpp"

namespace vesk::screens::info {

DefinitionText::DefinitionText(const std::string& thermID, const std::string& definitionID,
                               const std::string& collection, const std::string& style)
    : therm_(std::make_shared<app::AutoLabel>()), definition_(std::make_shared<app::AutoLabel>()) {
    for (const auto& [label, textId] : {std::pair{therm_, thermID}, std::pair{definition_, definitionID}}) {
        label->setStyle(style);
        label->setTextID(textId);
        label->setTextCollection(collection);
    }
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &DefinitionText::onAddedToStage);
}

void DefinitionText::onAddedToStage(platform::Event& event) {
    if (event.target() != this || disposed()) return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &DefinitionText::onAddedToStage);
    // The term may use the full width at most; a width that is not finite counts as 0.
    therm_->label()->setMaxWidth(std::isfinite(w()) ? w() : 0.0);
    for (const auto& label : {therm_, definition_}) {
        label->addEventListener(foundation::DisplayObjectEvent::ADDED, this, &DefinitionText::onLabelReady);
    }
    addChild(therm_);
    addChild(definition_);
}

void DefinitionText::onLabelReady(platform::Event& event) {
    // Each label is counted once, so a later announcement from the same label cannot stand in for
    // the other one.
    if (auto* label = dynamic_cast<app::AutoLabel*>(event.target())) {
        label->removeEventListener(foundation::DisplayObjectEvent::ADDED, this, &DefinitionText::onLabelReady);
    }
    if (++readyLabels_ != 2 || done_ || !therm_ || !definition_) return;
    done_ = true;
    // The bullet and dash are added around the loaded text, which is why this waits for the
    // labels; done_ keeps them from being added twice.
    therm_->setText(bulletPoint + therm_->text() + seperator);
    // The width has to be measured with the decorated text, so the label is validated before it is
    // read.
    therm_->label()->validate();
    const double thermWidth = therm_->label()->actualWidth();
    // A term as wide as the page still leaves the definition a column (of almost no width) to its right.
    definition_->setW(std::max(MIN_DEFINITION_WIDTH, (std::isfinite(w()) ? w() : 0.0) - thermWidth));
    definition_->setX(thermWidth);
    definition_->label()->validate();
    ready();
}

double DefinitionText::height() const {
    const double thermHeight = therm_ ? therm_->height() : 0.0;
    const double definitionHeight = definition_ ? definition_->height() : 0.0;
    return std::max(thermHeight, definitionHeight);
}

void DefinitionText::reportSize() {
    if (!therm_ || !definition_) return;
    // Without a finite width the extent is measured from the content: a definition at 80 that is
    // 120 wide reports 200.
    saveMeasurements(std::isfinite(w()) ? w() : definition_->x() + definition_->actualWidth(), height());
}

void DefinitionText::dispose() {
    for (auto* label : {&therm_, &definition_}) {
        if (!*label) continue;
        (*label)->removeEventListenersOf(this);
        (*label)->removeFromParent();
        (*label)->dispose();
        label->reset();
    }
    foundation::ExtendedSprite::dispose();
}

}  // namespace vesk::screens::info
