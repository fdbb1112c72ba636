/*
 * Collects an achievement's conditions in lists that stay absent until something is added, and
 * answers queries on them. Text lists share add() and has(), while keys and properties are pair
 * lists read through valueOf(). An absent list answers like an empty one.
 */
#include "game/achievements/Achievement.hpp"

#include <algorithm>

#include "game/achievements/AchievementType.hpp"

namespace vesk::game {

void Achievement::add(TextList& list, const std::string& text) {
    if (!list) list.emplace();
    list->push_back(text);
}

bool Achievement::has(const TextList& list, const std::string& text) {
    return list && std::find(list->begin(), list->end(), text) != list->end();
}

// Gives none in three cases: no list, no pair of that id, or a value that isn't a std::string.
std::optional<std::string> Achievement::valueOf(const std::optional<PairList>& list, const std::string& id) {
    if (!list) return std::nullopt;
    const auto pair = foundation::KeyPairVO::find(*list, id);
    if (!pair) return std::nullopt;
    const auto* value = pair->valueAs<std::string>();
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

void Achievement::addKey(const std::string& id, const std::string& value) {
    if (!keys_) keys_.emplace();
    if (const auto pair = foundation::KeyPairVO::find(*keys_, id)) {
        // Changes the pair in place, so the key keeps its position and its id stays unique in the
        // list.
        pair->setValue(value);
        return;
    }
    keys_->push_back(std::make_shared<foundation::KeyPairVO>(id, value));
}

void Achievement::addProperty(const std::string& id, const std::string& prop) {
    if (!properties_) properties_.emplace();
    // Unlike addKey, no search comes first: adding one id twice leaves two pairs.
    properties_->push_back(std::make_shared<foundation::KeyPairVO>(id, prop));
}

bool Achievement::hasProperty(const std::string& id) const {
    return properties_ && foundation::KeyPairVO::find(*properties_, id) != nullptr;
}

std::optional<std::string> Achievement::getProperty(const std::string& id) const { return valueOf(properties_, id); }

std::optional<std::string> Achievement::getKey(const std::string& id) const { return valueOf(keys_, id); }

const std::string& Achievement::type() const {
    // Derived on each call: 1 step gives "solid", 2 give "multi_step".
    return steps_ >= 2 ? AchievementType::MULTI_STEP : AchievementType::SOLID;
}

}  // namespace vesk::game
