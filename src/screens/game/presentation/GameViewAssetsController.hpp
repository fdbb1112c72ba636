#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/injection/AbstractInjectable.hpp"
#include "screens/game/presentation/GameViewAssetsModel.hpp"

namespace vesk::screens::game {

// Lends the pooled hand cards and drag behaviours, takes them back clean and resets both pools.
// An object is either in its pool or in its lent list: giving back one that is not lent changes nothing.
class GameViewAssetsController : public foundation::AbstractInjectable {
public:
    static inline const std::string ID = "GameViewAssetsController.ID";

    // Looks the model up and makes its behaviour pool.
    void initInject() override;

    // A behaviour from the pool, blocked and listed as lent, or null (reported) when all ten are lent.
    std::shared_ptr<DragDropBehaviour> getDragDropBehaviour();
    // Cleans a lent behaviour and puts it back.
    void returnDragDropBehaviour(const std::shared_ptr<DragDropBehaviour>& item);
    const std::vector<std::shared_ptr<DragDropBehaviour>>& dragDropBehaviouList() const;
    // A card from the pool, listed as lent, or null (reported) when all ten are lent.
    std::shared_ptr<Card> getCard();
    // Cleans a lent card and puts it back.
    void returnCard(const std::shared_ptr<Card>& item);
    // The lent cards; the presenters sort it in place into hand order.
    std::vector<std::shared_ptr<Card>>& cardList();
    // Every card back, then every behaviour.
    void reset();
    void returnAllDragDropBehaviours();
    void returnAllCards();

    // The model, for services set up without the registry (tests).
    void setModel(std::shared_ptr<GameViewAssetsModel> model);

private:
    std::shared_ptr<GameViewAssetsModel> model_;
    // Lists kept empty while there is no model.
    std::vector<std::shared_ptr<DragDropBehaviour>> noBehaviours_;
    std::vector<std::shared_ptr<Card>> noCards_;
};

}  // namespace vesk::screens::game
