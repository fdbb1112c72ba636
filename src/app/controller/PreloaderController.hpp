#pragma once

#include <memory>
#include <string>

#include "app/model/PreloaderModel.hpp"
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::app {

// The busy-overlay service: a list of busy ids whose first addition shows the overlay and whose emptying hides it.
// Its signal carries the ids of PreloaderEvent with the controller as target.
class PreloaderController : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "PreloaderController.ID";

    // Looks up its model.
    void initInject() override;
    // The base's work, then drops the model.
    void destroy() override;

    // Holds the id (exact comparison; an id already held is ignored); the first held id sends SHOW.
    void addPreloadItem(const std::string& id);
    // Drops the first equal id; sends HIDE whenever the list is then empty, held or not.
    void removePreloadItem(const std::string& id);
    // Sends HIDE_DIRECT when no id is held.
    void refresh();

    // True while the id is held.
    bool isHeld(const std::string& id) const;

private:
    std::shared_ptr<PreloaderModel> model_;  // holds the busy ids
};

}  // namespace vesk::app
