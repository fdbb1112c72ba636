/*
 * Queues seven texts in order, with ids built from the loop number: 3 gives "content_3" with
 * "game_play_content_3_text".
 */
#include "screens/info/RulesGamePlayPage.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

void RulesGamePlayPage::addContent() {
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        addText("content_" + n, "game_play_content_" + n + "_text", COLLECTION);
    }
}

}  // namespace vesk::screens::info
