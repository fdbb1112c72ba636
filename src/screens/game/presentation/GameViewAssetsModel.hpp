#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/Pool.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "screens/game/behaviours/DragDropBehaviour.hpp"
#include "screens/game/components/Card.hpp"

namespace vesk::screens::game {

// The two pools of the game screen, ten hand cards and ten drag behaviours made once for the app's life, and
// the lists of what is lent out now.
class GameViewAssetsModel : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameViewAssetsModel.ID";
    // A hand holds at most eight dealt and two table cards.
    static constexpr unsigned POOL_SIZE = 10;

    // Makes the behaviour pool and its lent list; the controller calls it once.
    void init();

    // The drag behaviours, and those lent now in lending order.
    foundation::Pool<DragDropBehaviour>& dragDropBehavioPool() { return dragDropBehavioPool_; }
    std::vector<std::shared_ptr<DragDropBehaviour>>& dragDropBehaviouList() { return dragDropBehaviouList_; }
    // The cards, made on first read, and those lent now (the presenters sort this list into hand order).
    foundation::Pool<Card>& cardPoll();
    std::vector<std::shared_ptr<Card>>& cardList() { return cardList_; }

private:
    foundation::Pool<DragDropBehaviour> dragDropBehavioPool_;
    std::vector<std::shared_ptr<DragDropBehaviour>> dragDropBehaviouList_;
    foundation::Pool<Card> cardPoll_;
    bool cardsMade_ = false;
    std::vector<std::shared_ptr<Card>> cardList_;
};

}  // namespace vesk::screens::game
