/*
 * Queues an opening text, then three pairs of headline and text. The texts run one number ahead of
 * the headlines, because "content_1" is the opening: pass 2 adds "sub_title_2", then "content_3".
 */
#include "screens/info/RulesGameTypesPage.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

void RulesGameTypesPage::addContent() {
    addText("content_1", "game_types_content_1_text", COLLECTION);
    for (int i = 1; i <= 3; ++i) {
        addHeadline("sub_title_" + std::to_string(i), "game_types_sub_title_" + std::to_string(i) + "_text",
                    COLLECTION);
        addText("content_" + std::to_string(i + 1), "game_types_content_" + std::to_string(i + 1) + "_text",
                COLLECTION);
    }
}

}  // namespace vesk::screens::info
