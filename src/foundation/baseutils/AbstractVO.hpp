#pragma once

#include <string>

#include "foundation/baseutils/IValueObject.hpp"

namespace vesk::foundation {

// Base of the records that have a string id.
class AbstractVO : public IValueObject {
public:
    explicit AbstractVO(std::string id = {}) : id_(std::move(id)) {}
    // An id that outlives every record (a constant of the program), held by its address, so that making the
    // record copies no text.
    struct ConstantId {
        const std::string& text;
    };
    explicit AbstractVO(ConstantId id) : constant_(&id.text) {}

    const std::string& id() const override { return constant_ != nullptr ? *constant_ : id_; }
    void setId(const std::string& id) {
        id_ = id;
        constant_ = nullptr;
    }
    // Makes a constant the id, held by its address.
    void setId(ConstantId id) {
        id_.clear();
        constant_ = &id.text;
    }
    // Clears the id.
    virtual void destroy() {
        id_.clear();
        constant_ = nullptr;
    }

private:
    std::string id_;
    const std::string* constant_ = nullptr;  // the id, when it is a constant
};

}  // namespace vesk::foundation
