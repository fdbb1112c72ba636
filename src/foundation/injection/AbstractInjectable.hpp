#pragma once

#include <memory>
#include <string>

#include "foundation/injection/IInjectable.hpp"

namespace vesk::foundation {

// Base of most services: an empty init hook and a signal created on first read, so that other services may
// listen to it whatever order they are initialised in.
class AbstractInjectable : public IInjectable {
public:
    AbstractInjectable() = default;

    // Does nothing; services override it to look up the services they work with.
    void initInject() override {}
    // Removes every listener of the signal and drops it; the next read of `dispatcher` gives a fresh one.
    void destroy() override;
    // The service's signal, created when first read.
    std::shared_ptr<platform::Signal> dispatcher() override;
    // Whether a dispatch of `id` on the signal may reach a listener; makes no signal and copies no handle, so a
    // service may ask it on every step.
    bool heard(const std::string& id) const { return dispatcher_ && dispatcher_->hears(id); }

private:
    std::shared_ptr<platform::Signal> dispatcher_;
};

}  // namespace vesk::foundation
