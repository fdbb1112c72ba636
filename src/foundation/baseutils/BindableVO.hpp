#pragma once

#include <memory>
#include <string>

#include "foundation/baseutils/AbstractVO.hpp"
#include "foundation/baseutils/IWatchable.hpp"
#include "foundation/baseutils/Wacther.hpp"

namespace vesk::foundation {

// A record with a signal of its own that also passes on the updates of the records it watches.
class BindableVO : public AbstractVO, public IWatchable {
public:
    explicit BindableVO(std::string id = {});

    std::shared_ptr<platform::Signal> dispatcher() const override { return dispatcher_; }
    // Drops the signal with its listeners and the watcher; the id stays.
    void destroy() override;

protected:
    // Forwards the item's updates in this record's name.
    void addToWatchList(const std::shared_ptr<IWatchable>& item);
    void removeFromWatchList(const std::shared_ptr<IWatchable>& item);
    // Sends "WatcherEvent.UPDATE" with this record as target.
    void sendUpdate(const platform::Data& data = {});

private:
    std::shared_ptr<platform::Signal> dispatcher_;
    std::shared_ptr<Wacther> watcher_;
};

}  // namespace vesk::foundation
