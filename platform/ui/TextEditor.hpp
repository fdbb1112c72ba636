#pragma once

#include <memory>
#include <string>

#include "platform/ui/BaseTextRenderer.hpp"
#include "platform/ui/Control.hpp"

namespace vesk::platform {

class Quad;

// What a text input shows while it is edited: the text (with an input method's composition at the caret)
// in one format, and a caret. The input does the editing; the editor only draws it.
class TextEditor : public Control {
public:
    TextEditor() = default;

    // The format of the edited text.
    const std::shared_ptr<const TextFormat>& textFormat() const { return format_; }
    void setTextFormat(std::shared_ptr<const TextFormat> format);
    // The text, the caret's letter index and the composition shown at the caret.
    void setContent(const std::string& text, std::size_t caret, const std::string& composition);
    // The caret shows while the input has the focus.
    void setShowCaret(bool v);
    bool showCaret() const { return showCaret_; }
    // The letter index nearest to an x of the editor's space.
    std::size_t caretIndexAt(double x);
    // Height of one line of text in the format.
    double lineHeight();
    // The caret's x in the editor's space, after validation.
    double caretX() const;
    // The renderer of the text, once made.
    BaseTextRenderer* textRenderer() const { return renderer_.get(); }

    void dispose() override;

protected:
    void draw() override;

private:
    // Makes the renderer and the caret once.
    void ensureParts();

    std::shared_ptr<const TextFormat> format_;
    std::shared_ptr<BaseTextRenderer> renderer_;
    std::shared_ptr<Quad> caret_;
    std::string text_;
    std::string composition_;
    std::size_t caretIndex_ = 0;
    bool showCaret_ = false;
};

}  // namespace vesk::platform
