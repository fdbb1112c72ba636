#pragma once

#include <memory>
#include <string>

#include "foundation/chaining/AbstractCommand.hpp"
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

protected:
    void execute() override;

private:
    // Reports the fault on stderr and fails the step.
    void fail(const std::string& why);

    std::shared_ptr<IDeckAssetSource> givenSource_;  // the source handed in, if any
    std::shared_ptr<IDeckAssetSource> assets_;  // the source of this run
    std::shared_ptr<GameAssetsController> deck_;  // where the deck goes
};

}  // namespace vesk::game
