#pragma once

#include <initializer_list>
#include <string>

namespace vesk::game {

// Telling apart the event ids a listener acts on. The engine raises each id as the process's one copy of its
// constant, so an id is first looked for by its address, which costs no text compare for the ids that do not
// match; an id made elsewhere (a copy) is found by its text.
class KnownIds {
public:
    // The constant among `ids` that `id` names, or null for none of them.
    static const std::string* find(const std::string& id, std::initializer_list<const std::string*> ids) {
        for (const std::string* known : ids) {
            if (&id == known) return known;
        }
        for (const std::string* known : ids) {
            if (id == *known) return known;
        }
        return nullptr;
    }
};

}  // namespace vesk::game
