/*
 * Builds the text id from the rank, so "ace" looks up "card_ace_label_text"; a null controller or
 * empty rank gives an empty string.
 */
#include "screens/info/CardLabels.hpp"

#include "app/controller/LanguageController.hpp"

namespace vesk::screens::info {

std::string CardLabels::label(const app::LanguageController* language, const std::string& rank) {
    if (language == nullptr || rank.empty()) return {};
    return language->getTextById("card_" + rank + "_label_text", "card_labels");
}

}  // namespace vesk::screens::info
