#pragma once

#include <memory>
#include <string>

#include "app/text/IAutoText.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"

namespace vesk::app {

// The self-localising label. Requests go out on the central bus as soon as its settings are valid (style, text id
// and collection all set, or text-blocked), and once more when it is first added to the stage; a missing text shows
// as "textId@collection". Each time its inner label has measured a new size with valid settings it places that
// label vertically and, if not ready, becomes ready and raises "DisplayObjectEvent.ADDED" (no bubbling).
// As a control it reports the inner label's measured size ("resize"), so that a layout holding it follows each
// new text; an explicit width is its wrap width and an explicit height the room it aligns within.
class AutoLabel : public foundation::ExtendedSprite, public IAutoText {
public:
    // Creates the inner label with word wrapping on; it becomes a child when the label is first on the stage.
    AutoLabel();

    // --- IAutoText (each member is described there) --------------------------------------------------------------
    const std::shared_ptr<platform::Label>& label() const override { return label_; }
    const std::string& textID() const override { return textID_; }
    void setTextID(const std::string& id) override;
    const std::string& style() const override { return style_; }
    void setStyle(const std::string& id) override;
    const std::string& textCollection() const override { return textCollection_; }
    void setTextCollection(const std::string& id) override;
    bool textBlocked() const override { return textBlocked_; }
    void setTextBlocked(bool blocked) override { textBlocked_ = blocked; }
    const std::string& verticalAligment() const override { return verticalAligment_; }
    void setVerticalAligment(const std::string& alignment) override { verticalAligment_ = alignment; }
    std::string text() const override;
    void setText(const std::string& text) override;
    std::shared_ptr<const platform::TextFormat> styleFormat() const override;
    void setStyleFormat(std::shared_ptr<const platform::TextFormat> format) override;
    bool isReady() const override { return isReady_; }

    // True when the style, the text id and the collection are set, or the label is text-blocked.
    bool hasValidSettings() const;

    // The layout width, which is also the explicit width and the inner label's maximum width; setting it has
    // the label measure itself. A layout's setWidth does the same.
    void setW(double value) override;
    void setWidth(double value) override { setW(value); }
    // The layout height, which is also the explicit height and the inner label's maximum height.
    void setH(double value) override;
    void setHeight(double value) override { setH(value); }
    // The inner label's measured height (not the stored layout height).
    double height() const override;
    // The control's rectangle (0, 0, measured size).
    platform::Rectangle getBounds(const platform::DisplayObject* targetSpace) const override;

    // The display base's disposal, then the inner label's.
    void dispose() override;

protected:
    // Measures the inner label, places it and reports its size.
    void reportSize() override;

private:
    // The first addition: the inner label becomes a child and the requests go out once more.
    void onAddedToStage(platform::Event& event);
    // The inner label measured a new size: place it and become ready.
    void onLabelResize(platform::Event& event);
    // The text id or the collection changed: the text is requested again unless the owner sets it.
    void onTextSettingChanged();
    // Ask the text manager for the text, and for the text format.
    void requestText();
    void requestStyle();
    // Places the inner label vertically within the layout height.
    void align();
    // Reports the inner label's size as the control's (explicit sides stay as set).
    void saveLabelSize();

    std::string textID_;
    std::string style_;
    std::string textCollection_;
    bool textBlocked_ = false;
    bool isReady_ = false;
    std::string verticalAligment_;
    std::shared_ptr<platform::Label> label_;
    // True once the label has been on the stage (the added handler runs once).
    bool everAdded_ = false;
};

}  // namespace vesk::app
