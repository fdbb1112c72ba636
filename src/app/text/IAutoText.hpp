#pragma once

#include <memory>
#include <string>

#include "platform/text/TextFormat.hpp"
#include "platform/ui/Label.hpp"

namespace vesk::app {

// A self-localising label: it knows a text id, a collection id and a style id and asks over the central bus for
// its text and its text format ("TextEvent.GET_NEW_TEXT", "TextEvent.GET_NEW_CSS_STYLE", the label as target);
// the text manager answers by setting `text` and `styleFormat`. A text-blocked label gets its text from its owner.
class IAutoText {
public:
    virtual ~IAutoText() = default;

    // The inner word-wrapping label.
    virtual const std::shared_ptr<platform::Label>& label() const = 0;
    // The text id in the language file.
    virtual const std::string& textID() const = 0;
    virtual void setTextID(const std::string& id) = 0;
    // The style id of the text format.
    virtual const std::string& style() const = 0;
    virtual void setStyle(const std::string& id) = 0;
    // The collection id in the language file.
    virtual const std::string& textCollection() const = 0;
    virtual void setTextCollection(const std::string& id) = 0;
    // True: the owner sets the text, which is never fetched.
    virtual bool textBlocked() const = 0;
    virtual void setTextBlocked(bool blocked) = 0;
    // One of the VerticalAligment ids.
    virtual const std::string& verticalAligment() const = 0;
    virtual void setVerticalAligment(const std::string& alignment) = 0;
    // The text shown.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // The text format in use.
    virtual std::shared_ptr<const platform::TextFormat> styleFormat() const = 0;
    virtual void setStyleFormat(std::shared_ptr<const platform::TextFormat> format) = 0;
    // True once measured with valid settings since the last request.
    virtual bool isReady() const = 0;
};

}  // namespace vesk::app
