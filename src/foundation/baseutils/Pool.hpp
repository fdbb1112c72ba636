#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vesk::foundation {

// A fixed pool of objects handed out last in, first out.
template <class T>
class Pool {
public:
    explicit Pool(bool fixed = true) : fixed_(fixed) {}

    // Replaces the pool with `count` new instances made without arguments.
    void init(unsigned int count) {
        init([] { return std::make_shared<T>(); }, count);
    }
    // Replaces the pool with `count` instances made by `make`.
    void init(const std::function<std::shared_ptr<T>()>& make, unsigned int count) {
        list_.clear();
        list_.reserve(count);
        for (unsigned int i = 0; i < count; ++i) list_.push_back(make());
        pointer_ = count;
        inited_ = true;
    }
    // The most recently returned (or, at first, the last created) object, or nothing when empty.
    std::shared_ptr<T> getItem() {
        if (pointer_ == 0) return nullptr;
        return list_[--pointer_];
    }
    // Puts an object back, without any test; before init it does nothing.
    void returnItem(std::shared_ptr<T> item) {
        if (!inited_) return;
        if (pointer_ < list_.size()) {
            list_[pointer_] = std::move(item);
        } else {
            list_.push_back(std::move(item));
        }
        ++pointer_;
    }

    // Number of objects available.
    unsigned int pointer() const { return pointer_; }
    bool fixed() const { return fixed_; }

private:
    std::vector<std::shared_ptr<T>> list_;
    unsigned int pointer_ = 0;
    bool fixed_;
    bool inited_ = false;
};

}  // namespace vesk::foundation
