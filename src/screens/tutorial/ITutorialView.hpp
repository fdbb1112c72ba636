#pragma once

#include <memory>

#include "screens/tutorial/BootstrapPanelBase.hpp"
#include "screens/tutorial/Cover.hpp"

namespace vesk::screens::tutorial {

// What the tutorial screen has beyond the game screen's parts (which it gives as a game::IGameView): the
// instruction drawer and the cover.
class ITutorialView {
public:
    virtual ~ITutorialView() = default;
    // Null before the view has built its parts and after it is disposed.
    virtual std::shared_ptr<BootstrapPanelBase> bootstrap() const = 0;
    virtual std::shared_ptr<Cover> cover() const = 0;
};

}  // namespace vesk::screens::tutorial
