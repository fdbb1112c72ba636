#include "foundation/chaining/CommandDataVO.hpp"

namespace vesk::foundation {

CommandDataVO& CommandDataVO::addProperty(const std::string& id, std::any value) {
    properties_[id] = std::move(value);
    return *this;
}

std::any CommandDataVO::getPropertyByID(const std::string& id) const {
    auto it = properties_.find(id);
    return it == properties_.end() ? std::any{} : it->second;
}

CommandDataVO& CommandDataVO::removePropertyByID(const std::string& id) {
    properties_.erase(id);
    return *this;
}

}  // namespace vesk::foundation
