#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/AbstractCommand.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/parser/IDeckAssetSource.hpp"

namespace vesk::game {

class GameAssetsController;

// The start-up step "init_deck": builds the deck from the card data and gives each card its face.
// A missing or broken card data file is named on stderr and the step fails.
class InitializeDeckCommand : public foundation::AbstractCommand {
public:
    static inline const std::string STEP_ID = "init_deck";          // the boot step's id
    static inline const std::string ASSET_NAME = "card_config";     // the card data's asset name
    static inline const std::string ASSETS_ID = "AssetsController";  // the asset service's registry id

    // `source` stands in for the asset service; without one, the step looks the service up when it runs.
    explicit InitializeDeckCommand(std::string id = STEP_ID, std::shared_ptr<IDeckAssetSource> source = nullptr);

    void destroy() override;

    // Why the last run failed on the card data itself: a deck fault, or the kind NO_CARDS for a document that
    // holds no list of cards; an empty kind when it did not (or failed for another reason).
    const CardConfigParser::DeckFault& dataFault() const { return dataFault_; }
    // The kind of fault of a document whose root is not "cards".
    static inline const std::string NO_CARDS = "no_cards";
    // The kind of fault of card data that is missing or is no XML document.
    static inline const std::string MISSING_DATA = "missing_data";

protected:
    void execute() override;

private:
    // Reports the fault on stderr and fails the step.
    void fail(const std::string& why);

    CardConfigParser::DeckFault dataFault_;  // what was wrong with the card data
    std::shared_ptr<IDeckAssetSource> givenSource_;  // the source handed in, if any
    std::shared_ptr<IDeckAssetSource> assets_;  // the source of this run
    std::shared_ptr<GameAssetsController> deck_;  // where the deck goes
};

}  // namespace vesk::game
