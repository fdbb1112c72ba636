#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"
#include "game/manager/IGameManager.hpp"
#include "platform/display/Image.hpp"
#include "screens/game/components/AbstractResultTable.hpp"

namespace vesk::screens::game {

// The round-result dialog's content, built once from the seat's current round when first on the stage: the
// result table, a separator, the sentence that names the outcome and a separator, 5 points apart, centred on w.
// A seat without a round gives an empty table and no sentence.
class ResultPopupContent : public foundation::ExtendedSprite {
public:
    static inline const std::string COLLECTION = "result";
    static inline const std::string TEXT_STYLE = "resultTable";
    // The sentence's style: the table's text, each wrapped line centred.
    static inline const std::string SENTENCE_STYLE = "resultSentence";
    // Vertical gap between the parts.
    static constexpr double marginText = 5.0;

    explicit ResultPopupContent(std::shared_ptr<vesk::game::IGameManager> gameManager);

    // A text of the collection "result".
    using TextLookup = std::function<std::string(const std::string& id)>;
    // The sentence for the seat's current round; empty when it has none.
    static std::string resultSentence(const vesk::game::IGameManager& seat, const TextLookup& text);
    // The sentence id of a declarer game from the declarer's card points and three-card tricks and the other
    // seats' three-card tricks.
    static std::string declarerSentenceId(int points, unsigned declarerTricks, unsigned otherTricks);

    const std::shared_ptr<AbstractResultTable>& table() const { return table_; }
    const std::shared_ptr<app::AutoLabel>& sentence() const { return sentence_; }
    const std::shared_ptr<platform::Image>& topSeparator() const { return topSeparator_; }
    const std::shared_ptr<platform::Image>& bottomSeparator() const { return bottomSeparator_; }

    // Disposes the table, the separators and the sentence and drops the services and the seat.
    void dispose() override;

private:
    void onAddedToStage(platform::Event& event);
    void build();
    // Feeds the table from the seat's users, in seat order.
    void feedTable(const vesk::game::RoundPtr& round);

    std::shared_ptr<vesk::game::IGameManager> gameManager_;
    std::shared_ptr<AbstractResultTable> table_;
    std::shared_ptr<app::AutoLabel> sentence_;
    std::shared_ptr<platform::Image> topSeparator_;
    std::shared_ptr<platform::Image> bottomSeparator_;
    bool built_ = false;
};

}  // namespace vesk::screens::game
