#pragma once

#include <memory>
#include <string>

namespace vesk::app {
class LanguageController;
}

namespace vesk::screens::info {

// The card labels of the collection "card_labels" by rank ("ace", "10", "king", "queen", "jack", "9", "8", "7"),
// looked up once each; a missing one is empty.
class CardLabels {
public:
    CardLabels() = delete;

    static std::string label(const app::LanguageController* language, const std::string& rank);
};

}  // namespace vesk::screens::info
