#pragma once

#include <any>
#include <memory>
#include <vector>

#include "foundation/baseutils/ArrayList.hpp"
#include "foundation/baseutils/WatcherEvent.hpp"
#include "platform/ui/ListCollection.hpp"

namespace vesk::screens::game {

// Shows a foundation::ArrayList in a platform::ListView: a list collection that holds the same items in the same
// order and follows each update of the source with the matching change (added, removed or replaced at the
// reported index), so that the list redraws only what changed. An update it cannot tell apart (emptied, or an
// item's own update) copies the whole source again. The source stays its owner's; detach() stops following it.
template <class T>
class ArrayListCollection : public platform::ListCollection {
public:
    using Source = foundation::ArrayList<T>;

    // Follows the source from now on (nothing for null).
    static std::shared_ptr<ArrayListCollection> follow(std::shared_ptr<Source> source) {
        auto collection = std::make_shared<ArrayListCollection>();
        collection->attach(std::move(source));
        return collection;
    }

    // Stops listening; a collection going away raises nothing.
    ~ArrayListCollection() override { stopFollowing(); }

    // The list followed, or null.
    const std::shared_ptr<Source>& source() const { return source_; }

    // Stops following the source and empties the collection.
    void detach() {
        stopFollowing();
        if (length() > 0) removeAll();
    }

private:
    void stopFollowing() {
        if (source_ && source_->dispatcher()) source_->dispatcher()->removeOwner(this);
        source_.reset();
    }

    void attach(std::shared_ptr<Source> source) {
        source_ = std::move(source);
        if (!source_) return;
        copyAll();
        if (auto signal = source_->dispatcher()) {
            signal->add(this, "ArrayListCollection.update",
                        [this](const std::string& id, platform::Object* target, const platform::Data& data) {
                            if (id == foundation::WatcherEvent::UPDATE) onUpdate(target, data);
                        });
        }
    }

    void onUpdate(platform::Object* target, const platform::Data& data) {
        if (!source_) return;
        const int* index = dataCast<int>(&data);
        const std::size_t before = length();
        const std::size_t after = source_->length();
        if (target != source_.get() || index == nullptr || *index < 0) {
            copyAll();
            return;
        }
        const auto at = static_cast<std::size_t>(*index);
        if (after == before + 1 && at < after) {
            addItemAt(std::any(source_->getItemAt(static_cast<unsigned>(at))), at);
        } else if (after + 1 == before && at < before) {
            removeItemAt(at);
        } else if (after == before && at < after) {
            setItemAt(std::any(source_->getItemAt(static_cast<unsigned>(at))), at);
        } else {
            copyAll();
        }
    }

    void copyAll() {
        std::vector<std::any> items;
        if (source_) {
            items.reserve(source_->length());
            for (const auto& item : source_->items()) items.emplace_back(item);
        }
        setItems(std::move(items));
    }

    std::shared_ptr<Source> source_;
};

}  // namespace vesk::screens::game
