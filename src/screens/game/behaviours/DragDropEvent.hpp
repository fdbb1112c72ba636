#pragma once

#include <string>

namespace vesk::screens::game {

// Ids of a drag behaviour's signal, each sent with the behaviour as target and no data.
class DragDropEvent {
public:
    static inline const std::string START = "DragDropEvent.START";
    static inline const std::string MOVE = "DragDropEvent.MOVE";
    static inline const std::string OVER = "DragDropEvent.OVER";
    static inline const std::string OUT = "DragDropEvent.OUT";
    static inline const std::string DROP = "DragDropEvent.DROP";
    static inline const std::string END = "DragDropEvent.END";
    static inline const std::string RESET_COMPLETED = "DragDropEvent.RESET_COMPLETED";
};

}  // namespace vesk::screens::game
