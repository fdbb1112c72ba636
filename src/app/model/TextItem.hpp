#pragma once

#include <string>

#include "foundation/baseutils/AbstractVO.hpp"

namespace vesk::app {

// One text of a language file: its text id and the text.
class TextItem : public foundation::AbstractVO {
public:
    TextItem(std::string id, std::string text) : AbstractVO(std::move(id)), text_(std::move(text)) {}

    // The text as the file holds it, placeholders included.
    const std::string& text() const { return text_; }
    // Blanks the id and the text.
    void destroy() override {
        AbstractVO::destroy();
        text_.clear();
    }

private:
    std::string text_;  // the text as stored
};

}  // namespace vesk::app
