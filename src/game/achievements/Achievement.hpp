#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/vo/TrickVO.hpp"

namespace vesk::game {

// One achievement's definition. Nothing in the game creates one yet; the record is kept for the game centre.
class Achievement final {
public:
    explicit Achievement(std::uint32_t steps = 0) : steps_(steps) {}

    // Appends an action (duplicates allowed).
    void addAction(const std::string& action) { add(actions_, action); }
    // Appends a game status.
    void addStatus(const std::string& status) { add(statuses_, status); }
    // Appends a role.
    void addRole(const std::string& role) { add(roles_, role); }
    // Sets the key's value, replacing an earlier one of that id.
    void addKey(const std::string& id, const std::string& value);
    // Appends a game type.
    void addGameType(const std::string& type) { add(gameTypes_, type); }
    // Appends a property pair, also when the id is there already.
    void addProperty(const std::string& id, const std::string& prop);

    // Whether an action equals the text exactly.
    bool hasAction(const std::string& id) const { return has(actions_, id); }
    bool hasStatus(const std::string& id) const { return has(statuses_, id); }
    bool hasRole(const std::string& id) const { return has(roles_, id); }
    bool hasGameType(const std::string& id) const { return has(gameTypes_, id); }
    // Whether a property pair has that id.
    bool hasProperty(const std::string& id) const;
    // The value of the first property of that id, or none.
    std::optional<std::string> getProperty(const std::string& id) const;
    // Whether `type` equals the text.
    bool isTypeOf(const std::string& id) const { return type() == id; }
    // The value of the key of that id, or none.
    std::optional<std::string> getKey(const std::string& id) const;

    // "solid" for 0 or 1 steps, "multi_step" for more.
    const std::string& type() const;
    // The step count given at construction.
    std::uint32_t steps() const { return steps_; }

private:
    using TextList = std::optional<std::vector<std::string>>;  // an optional list of ids

    static void add(TextList& list, const std::string& text);  // appends, making the list when absent
    static bool has(const TextList& list, const std::string& text);  // whether the list holds the id
    // The text of the pair of that id.
    static std::optional<std::string> valueOf(const std::optional<PairList>& list, const std::string& id);

    std::optional<PairList> keys_;  // the ids by platform
    TextList actions_;  // the actions that count
    TextList gameTypes_;  // the contracts that count
    TextList statuses_;  // the results that count
    TextList roles_;  // the roles that count
    std::uint32_t steps_ = 0;  // how many times it must happen
    std::optional<PairList> properties_;  // further properties by name
};

}  // namespace vesk::game
