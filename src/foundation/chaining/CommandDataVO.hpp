#pragma once

#include <any>
#include <map>
#include <string>

namespace vesk::foundation {

// The property bag of a command: string ids to any values.
class CommandDataVO {
public:
    CommandDataVO() = default;

    // Sets the value under the id, replacing an earlier one; gives the bag for chaining.
    CommandDataVO& addProperty(const std::string& id, std::any value);
    // The value under the id, or an empty any.
    std::any getPropertyByID(const std::string& id) const;
    // The value under the id as T, or nullptr when absent or of another type.
    template <class T>
    const T* get(const std::string& id) const {
        auto it = properties_.find(id);
        return it == properties_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // Removes the value under the id if there is one.
    CommandDataVO& removePropertyByID(const std::string& id);
    // Removes every value.
    void destroy() { properties_.clear(); }

    std::size_t size() const { return properties_.size(); }

private:
    std::map<std::string, std::any> properties_;
};

}  // namespace vesk::foundation
