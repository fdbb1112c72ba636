/*
 * Builds a dialog frame when it first reaches the stage, then slides it in and out. The first
 * addition leads through onAdded to build, which takes the margins from the background, makes the
 * close button and title, works out the size bounds and calls addContent. The subclass then calls
 * finalizePopup, which lays the frame out and, with autoShow, starts the slide-in. command_ holds
 * the latest slide; when a slide-out ends, the callback runs, then onPopupHidden reports the close
 * and takes the frame off the pop-up manager.
 */
#include "app/view/AbstractPopup.hpp"

#include <cmath>
#include <iostream>

#include "app/domain/AppConstants.hpp"
#include "app/theme/VeskThemeBase.hpp"
#include "app/view/PopupEvent.hpp"
#include "app/view/PopupLayout.hpp"
#include "foundation/chaining/CommandEvent.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/ui/PopUpManager.hpp"

namespace vesk::app {

AbstractPopup::AbstractPopup() : title_(std::make_shared<AutoLabel>()) { listenForAddition(); }

void AbstractPopup::listenForAddition() {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractPopup::onAdded);
}

void AbstractPopup::onAdded(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &AbstractPopup::onAdded);
    if (disposed()) return;
    // A frame is built once. A later addition reaches this handler only if it was registered
    // again, and then a finalised frame just slides in with the parts it has.
    if (!built_) {
        build();
    } else if (isAdded_ && autoShow) {
        showPopup();
    }
}

void AbstractPopup::build() {
    built_ = true;
    // The theme gives the frame its background when the kit styles it; that must come before the margins.
    initializeNow();
    initData();

    closeButton_ = std::make_shared<platform::Button>();
    closeButton_->setStyleName(VeskThemeBase::POPUP_CLOSE_BUTTON);
    addChild(closeButton_);
    closeButton_->validate();
    closeMargin_ = PopupLayout::closeMargin(headerHeight_, closeButton_->actualHeight());
    closeButton_->addEventListener(platform::Event::TRIGGERED, this, &AbstractPopup::onCloseTriggered);

    title_->setTextID(titleTextID);
    title_->setTextCollection(titleTextCollection);
    title_->setStyle("popupTitle");
    addChild(title_);
    // finalizePopup reads the label's width, so the text is measured before the content is built.
    if (title_->label()) title_->label()->validate();

    initSizeData();
    addContent();
}

void AbstractPopup::initData() {
    if (bg_) {
        const auto m = PopupLayout::margins(bg_->grid().x, bg_->grid().y);
        contentMargin_ = m.contentMargin;
        headerHeight_ = m.headerHeight;
        contentX_ = m.contentX;
        contentY_ = m.contentY;
    } else {
        std::cerr << "vesk: a dialog frame has no background; it is laid out without margins\n";
    }
    setY(AppConstants::stageHeight());
    setAlpha(0.0);
}

PopupLayout::Margins AbstractPopup::margins() const {
    PopupLayout::Margins m;
    m.contentMargin = contentMargin_;
    m.headerHeight = headerHeight_;
    m.contentX = contentX_;
    m.contentY = contentY_;
    return m;
}

void AbstractPopup::initSizeData() {
    const auto s = PopupLayout::sizeData(AppConstants::stageWidth(), AppConstants::stageHeight(),
                                         AppConstants::compactWidth, AppConstants::compactHeight, margins());
    popupMaxWidth_ = s.popupMaxWidth;
    popupMaxHeight_ = s.popupMaxHeight;
    popupMinWidth_ = s.popupMinWidth;
    popupMinHeight_ = s.popupMinHeight;
    contentWidth_ = s.contentWidth;
    contentHeight_ = s.contentHeight;
}

void AbstractPopup::finalizePopup() {
    if (disposed()) return;
    PopupLayout::FinalizeInput in;
    in.stageWidth = AppConstants::stageWidth();
    in.stageHeight = AppConstants::stageHeight();
    in.contentWidth = contentWidth_;
    in.contentHeight = contentHeight_;
    in.popupMaxWidth = popupMaxWidth_;
    in.margins = margins();
    in.titleLabelWidth = title_ && title_->label() ? title_->label()->actualWidth() : 0.0;
    in.closeButtonWidth = closeButton_ ? closeButton_->actualWidth() : 0.0;
    in.closeMargin = closeMargin_;
    in.centerOnX = centerPopupOnX;
    in.centerOnY = centerPopupOnY;
    in.popupX = popupX_;
    in.popupY = popupY_;
    const auto f = PopupLayout::finalize(in);

    frameWidth_ = f.width;
    frameHeight_ = f.height;
    contentWidth_ = f.contentWidth;
    popupX_ = f.popupX;
    popupY_ = f.popupY;
    if (bg_) bg_->setSize(frameWidth_, frameHeight_);
    if (title_ && title_->label()) {
        title_->label()->setWidth(f.titleWidth);
        title_->label()->validate();
    }
    // Only x is applied: y is left to showPopup, which tweens it to popupY_, so the frame does not
    // jump into view here.
    setX(popupX_);

    updateSizes();
    positionParts();
    validate();
    isAdded_ = true;
    if (autoShow) showPopup();
}

void AbstractPopup::positionParts() {
    if (!closeButton_ || !title_) return;
    const auto p = PopupLayout::positionParts(frameWidth_, closeButton_->actualWidth(), closeButton_->actualHeight(),
                                              closeMargin_, title_->height());
    closeButton_->setPosition(p.closeX, p.closeY);
    title_->setPosition(p.titleX, p.titleY);
}

void AbstractPopup::destroyCommand() {
    if (!command_) return;
    // The member is emptied first and the handler removed before destroy, so ending the command
    // here can neither run the hide callback nor touch command_.
    auto command = std::move(command_);
    command->dispatcher()->removeOwner(this);
    command->destroy();
}

void AbstractPopup::showPopup() {
    if (disposed()) return;
    // A slide already running is stopped, and the new one starts from the y and alpha reached so
    // far. A slide-out cut short this way does not run its callback or onPopupHidden.
    destroyCommand();
    command_ = std::make_shared<foundation::TweenToCommand>(
        TWEEN_IN, std::static_pointer_cast<platform::DisplayObject>(sharedSelf()), SLIDE_SECONDS,
        foundation::TweenToCommand::Vars{{"alpha", 1.0}, {"y", popupY_}}, platform::Transitions::EASE_IN_OUT);
    command_->setAutoDestroy(true);
    // The handler is held by the command's own dispatcher, so a strong pointer captured in it
    // would keep the command alive in a cycle.
    std::weak_ptr<foundation::TweenToCommand> weak = command_;
    command_->dispatcher()->add(this, "shown", [this, weak](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == foundation::CommandEvent::FINISHED && command_ == weak.lock()) command_.reset();
    });
    command_->start();
}

void AbstractPopup::hidePopup(std::function<void()> callback) {
    if (disposed()) return;
    // A second call before the end replaces the callback; the first slide-out loses its handler
    // below, so only the newer callback runs and the close is reported once.
    hideCallback_ = std::move(callback);
    // A slide-in still in flight runs on beside the slide-out; only the latest command is kept.
    if (command_) command_->dispatcher()->removeOwner(this);
    auto command = std::make_shared<foundation::TweenToCommand>(
        TWEEN_OUT, std::static_pointer_cast<platform::DisplayObject>(sharedSelf()), SLIDE_SECONDS,
        foundation::TweenToCommand::Vars{{"alpha", 0.0}, {"y", AppConstants::stageHeight()}},
        platform::Transitions::EASE_IN_OUT);
    command->setAutoDestroy(true);
    command_ = command;
    std::weak_ptr<foundation::TweenToCommand> weak = command;
    command->dispatcher()->add(this, "hidden", [this, weak](const std::string& id, platform::Object*, const platform::Data&) {
        if (id != foundation::CommandEvent::FINISHED) return;
        // The frame may be removed and disposed below; keep it alive until this handler returns.
        auto self = sharedSelf();
        if (command_ == weak.lock()) command_.reset();
        // The callback is taken out and the member cleared before the call, so a callback that
        // hides the frame again can store a new one without it being lost.
        auto pending = std::move(hideCallback_);
        hideCallback_ = nullptr;
        if (pending) pending();
        onPopupHidden();
    });
    command->start();
}

void AbstractPopup::onCloseTriggered(platform::Event&) { onCloseButton(); }

void AbstractPopup::onCloseButton() {
    // hidePopup alone would let a slide-in run on; here it is stopped first, so the two do not
    // pull y and alpha opposite ways.
    destroyCommand();
    hidePopup();
}

void AbstractPopup::onPopupHidden() {
    if (disposed()) return;
    auto self = sharedSelf();
    dispatchEventWith(PopupEvent::CLOSED);
    auto& manager = platform::PopUpManager::instance();
    // Listeners of the event may have disposed the frame or taken it out of the manager, so both
    // are checked again; self keeps the object valid for those checks.
    if (autoRemove && !disposed() && manager.isPopUp(this)) manager.removePopUp(this, destroyOnRemove);
}

void AbstractPopup::setBg(std::shared_ptr<platform::Scale9Image> bg) {
    // Setting the same image again must stop here, or it would be disposed below and then put back
    // in use.
    if (bg == bg_) return;
    if (bg_) {
        bg_->removeFromParent();
        bg_->dispose();
    }
    bg_ = std::move(bg);
    if (bg_) addChildAt(bg_, 0);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void AbstractPopup::dispose() {
    destroyCommand();
    hideCallback_ = nullptr;
    platform::LayoutGroup::dispose();
    isAdded_ = false;
    if (title_) title_->dispose();
    if (closeButton_) closeButton_->dispose();
    if (bg_) bg_->dispose();
}

}  // namespace vesk::app
