#pragma once

#include "foundation/baseutils/SharedName.hpp"

namespace vesk::game {

// The payload keys of the seats' messages, each a shared name made once, so that writing or reading a member by
// one of them compares no text.
struct MessageKeys {
    using Key = foundation::SharedName;
    static inline const Key CARD_ID{"cardID"};
    static inline const Key CARD_LIST{"cardList"};
    static inline const Key CARDS{"cards"};
    static inline const Key COMMAND{"command"};
    static inline const Key DECISION{"decision"};
    static inline const Key GAME_ID{"gameID"};
    static inline const Key MSG_ID{"msgID"};
    static inline const Key STATE{"state"};
    static inline const Key TABLE_CARDS{"tableCards"};
    static inline const Key TXT{"txt"};
    static inline const Key TYPE{"type"};
    static inline const Key WINNER{"winner"};
};

}  // namespace vesk::game
