#pragma once

#include <string>

#include "platform/core/Object.hpp"

namespace vesk::foundation {

// A record with a string id.
class IValueObject : public platform::Object {
public:
    ~IValueObject() override = default;
    virtual const std::string& id() const = 0;
};

}  // namespace vesk::foundation
