#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/AbstractVO.hpp"
#include "platform/core/Data.hpp"

namespace vesk::foundation {

// The general pair of a string id and an untyped value; lists of pairs are searched by id, the first match winning.
class KeyPairVO : public AbstractVO {
public:
    explicit KeyPairVO(std::string id, platform::Data value = {}) : AbstractVO(std::move(id)), value_(std::move(value)) {}
    KeyPairVO(ConstantId id, platform::Data value) : AbstractVO(id), value_(std::move(value)) {}

    const platform::Data& value() const { return value_; }
    void setValue(platform::Data value) { value_ = std::move(value); }
    // Sets the value to a copy of `value`; a value held of the same type is assigned in place, so a pair that is
    // reused for one kind of value makes no new data.
    template <class T>
    void assignValue(const T& value) {
        if (T* held = dataCast<T>(&value_)) {
            *held = value;
        } else {
            value_ = value;
        }
    }
    // Moves the value out when it is a T, leaving an empty T in its place (so that assignValue finds the type
    // again); an empty T otherwise.
    template <class T>
    T takeValue() {
        T* held = dataCast<T>(&value_);
        return held != nullptr ? std::move(*held) : T();
    }
    // The value as T, or nullptr when absent or of another type.
    template <class T>
    const T* valueAs() const {
        return dataCast<T>(&value_);
    }

    // "\n[KeyPairVO] ::: ID = <id> : VALUE = <value>;\n"
    std::string toString() const;
    // Clears the id and drops the value.
    void destroy() override;

    // The first pair of the list whose id equals the key, or nothing.
    static std::shared_ptr<KeyPairVO> find(const std::vector<std::shared_ptr<KeyPairVO>>& list, const std::string& key);

    // The text form of an untyped value: numbers, texts and flags as written, records by their id or class.
    static std::string textOf(const platform::Data& value);

private:
    platform::Data value_;
};

}  // namespace vesk::foundation
