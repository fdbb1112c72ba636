#pragma once

#include <memory>

#include "app/text/AutoLabel.hpp"
#include "platform/display/Scale9Image.hpp"
#include "screens/game/components/AbstractListRenderer.hpp"

namespace vesk::screens::game {

// One row of the chat: the sender's nick and, under it, the message, both wrapping at the row's width less the
// margins, over the drawn row skin. Records are game::ChatEntryPtr; their texts are shown as plain text.
class ListInboxRenderer : public AbstractListRenderer {
public:
    static constexpr double TOP_MARGIN = 5.0;
    static constexpr double LEFT_MARGIN = 5.0;

    ListInboxRenderer() = default;

    // The parts, for checks (null until the first record).
    const std::shared_ptr<app::AutoLabel>& nick() const { return nick_; }
    const std::shared_ptr<app::AutoLabel>& message() const { return message_; }

    void dispose() override;

protected:
    double drawRecord(const std::any& record, double width) override;

private:
    std::shared_ptr<platform::Scale9Image> background_;
    std::shared_ptr<app::AutoLabel> nick_;
    std::shared_ptr<app::AutoLabel> message_;
};

}  // namespace vesk::screens::game
