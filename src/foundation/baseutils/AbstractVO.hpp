#pragma once

#include <string>

#include "foundation/baseutils/IValueObject.hpp"

namespace vesk::foundation {

// Base of the records that have a string id.
class AbstractVO : public IValueObject {
public:
    explicit AbstractVO(std::string id = {}) : id_(std::move(id)) {}

    const std::string& id() const override { return id_; }
    void setId(const std::string& id) { id_ = id; }
    // Clears the id.
    virtual void destroy() { id_.clear(); }

private:
    std::string id_;
};

}  // namespace vesk::foundation
