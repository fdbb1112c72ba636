/*
 * Shows how a round ended: a table of the players' results and, below it, one sentence between two
 * separators. Nothing is read from the game manager until the dialog is added to the stage; build
 * then picks the table class by round type, feeds it and stacks the parts from the top down. The
 * table and the sentence take their data from the same current round, so the two agree. The static
 * sentence functions need no dialog, since they work from the manager and the text lookup passed
 * to them.
 */
#include "screens/game/components/ResultPopupContent.hpp"

#include <cmath>
#include <iostream>

#include "app/controller/LanguageController.hpp"
#include "foundation/baseutils/StringHelper.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/GameType.hpp"
#include "game/domain/PlayerRole.hpp"
#include "game/utils/RoundUtils.hpp"
#include "screens/game/components/FixedLabel.hpp"
#include "screens/game/components/GaldsResultTable.hpp"
#include "screens/game/components/GamePictures.hpp"
#include "screens/game/components/StandardResultTable.hpp"

namespace vesk::screens::game {

namespace {

using vesk::game::GameType;
using vesk::game::PlayerRole;
using vesk::game::RoundUtils;

double half(double v) { return std::floor(v / 2.0); }

double heightOf(const std::shared_ptr<platform::Image>& image) { return image ? image->height() : 0.0; }

}  // namespace

ResultPopupContent::ResultPopupContent(std::shared_ptr<vesk::game::IGameManager> gameManager)
    : gameManager_(std::move(gameManager)) {
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &ResultPopupContent::onAddedToStage);
}

// The tests run from low to high, so their order matters. With at least one declarer trick, 0 to
// 29 points, 30 to 60, 61 to 90 and 91 to 119 each have their own sentence.
std::string ResultPopupContent::declarerSentenceId(int points, unsigned declarerTricks, unsigned otherTricks) {
    // Tricks, not card points: buried cards can give a declarer points without a trick.
    if (declarerTricks == 0) return "leader_lost_without_points";
    if (points < 30) return "leader_lost_in_jani";
    if (points < 61) return "leader_lost";
    if (points <= 90) return "leader_won";
    if (points < 120) return "leader_won_in_jani";
    // All 120 points are not enough for the top sentence: if the others took even one trick, one
    // without points, the result stays at leader_won_in_jani.
    if (otherTricks == 0) return "leader_won_with_all_points";
    return "leader_won_in_jani";
}

std::string ResultPopupContent::resultSentence(const vesk::game::IGameManager& seat, const TextLookup& text) {
    const auto round = seat.currentRound();
    if (!round) return {};
    const auto users = seat.playerList();
    const std::string& type = round->type();
    // These two types are judged by the declarer's points and tricks. MAZA_VESK is judged by the
    // number of winners, and every remaining type names the losers.
    if (type == GameType::NORMAL || type == GameType::VESK) {
        int points = 0;
        unsigned declarerTricks = 0;
        unsigned otherTricks = 0;
        std::string nick;
        for (const auto& user : users) {
            if (!user) continue;
            // The round's points, tricks and roles are looked up by table position, so the user id
            // is translated first.
            const std::string position = seat.getPlayerPositionByID(user->userID());
            const unsigned tricks = RoundUtils::getTrickCountByPlayerID(position, round.get());
            if (seat.getPlayerRoleByID(position) == PlayerRole::LIELAIS) {
                points = RoundUtils::getPointsByPlayerID(position, round.get());
                declarerTricks = tricks;
                nick = user->nick();
            } else {
                // Adds up the tricks of everyone but the declarer; the sentence for all points
                // needs this sum to be 0.
                otherTricks += tricks;
            }
        }
        return foundation::StringHelper::replaceTag(text(declarerSentenceId(points, declarerTricks, otherTricks)),
                                                    "LEADER_ID", nick);
    }
    if (type == GameType::MAZA_VESK) {
        const auto& winners = round->roundWinners();
        // A single winner is named directly. With any other number of winners the sentence is
        // about the declarer, who is found by role because the winner list does not give that
        // position.
        if (winners.size() == 1 && winners.front()) {
            return seat.getPlayerNickByPosition(winners.front()->id()) + " " + text("won_little_vesk");
        }
        return seat.getPlayerNickByPosition(seat.getUserPositionByRole(PlayerRole::LIELAIS)) + " " +
               text("lost_little_vesk");
    }
    std::string losers;
    for (const auto& user : users) {
        if (!user) continue;
        // Winners are skipped and the other nicks joined in player-list order, so losers A and C
        // give "A, C" before the text.
        if (RoundUtils::isPlayerWinner(seat.getPlayerPositionByID(user->userID()), round.get())) continue;
        if (!losers.empty()) losers += ", ";
        losers += user->nick();
    }
    return losers + " " + text("lost_galds");
}

void ResultPopupContent::onAddedToStage(platform::Event&) {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &ResultPopupContent::onAddedToStage);
    if (built_ || disposed()) return;
    build();
}

// Without a round or a manager the table is left unfed, and build still goes on to show it.
void ResultPopupContent::feedTable(const vesk::game::RoundPtr& round) {
    if (!round || !gameManager_) return;
    for (const auto& user : gameManager_->playerList()) {
        if (!user) continue;
        const std::string position = gameManager_->getPlayerPositionByID(user->userID());
        const int points = RoundUtils::getPointsByPlayerID(position, round.get());
        table_->addPlayerNick(position, user->nick());
        // A negative score is shown as 0, because converting it straight to unsigned would wrap
        // round to a huge number.
        table_->addPlayerPoints(position, points > 0 ? static_cast<unsigned>(points) : 0u);
        table_->addPlayerRole(position, gameManager_->getPlayerRoleByID(position));
        table_->addPlayerTricks(position, RoundUtils::getTrickCountByPlayerID(position, round.get()));
        if (RoundUtils::isPlayerWinner(position, round.get())) table_->addWinner(position);
    }
}

void ResultPopupContent::build() {
    built_ = true;
    const auto language =
        foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
    // A width that was never set is NaN and would spread into every position below, so it counts
    // as 0. The lower limit of 1 then keeps the table and sentence widths positive: 0 - 6 becomes
    // 1.
    const double width = std::isnan(w()) ? 0.0 : w();
    const auto round = gameManager_ ? gameManager_->currentRound() : nullptr;
    // The owner must add the dialog while the ended round is still the seat's current one.
    if (!round) std::cerr << "vesk: the round-result dialog found no round to show; it shows an empty table\n";

    if (round && round->type() == vesk::game::GameType::GALDS) {
        table_ = std::make_shared<GaldsResultTable>();
    } else {
        table_ = std::make_shared<StandardResultTable>();
    }
    // The table gets its width and its data before create, and its size is read only afterwards
    // for the layout.
    table_->setW(std::max(1.0, width - 6.0));
    feedTable(round);
    addChild(table_);
    table_->create();

    // The lookup captures the language pointer by reference, so it must not outlive this method;
    // resultSentence uses it only during the call.
    const TextLookup text = [&language](const std::string& id) {
        return language ? language->getTextById(id, COLLECTION) : std::string();
    };
    // The sentence starts with nearly the full width so that it can wrap; the box is narrowed
    // further down, once the text can be measured.
    sentence_ = FixedLabel::make(SENTENCE_STYLE, std::max(1.0, width - 10.0),
                                 gameManager_ ? resultSentence(*gameManager_, text) : std::string());
    addChild(sentence_);
    topSeparator_ = GamePictures::image("seperator_top");
    if (topSeparator_) addChild(topSeparator_);
    bottomSeparator_ = GamePictures::image("seperator_bottom");
    if (bottomSeparator_) addChild(bottomSeparator_);

    const double tableWidth = table_->w();
    // Each half is rounded down on its own: a width of 301 and a table of 295 give 150 - 147 = 3.
    table_->setPosition(half(width) - half(tableWidth), 0.0);
    // y is the top edge of the next part. A missing separator adds neither height nor margin, so
    // the parts below it move up.
    double y = table_->h() + marginText;
    if (topSeparator_) {
        topSeparator_->setPosition(half(width) - half(topSeparator_->width()), y);
        y += heightOf(topSeparator_) + marginText;
    }
    // The sentence is centred on the table's centre; its box shrinks to its lines, so that it ends where they do.
    const double sentenceWidth = std::ceil(FixedLabel::width(*sentence_));
    if (sentenceWidth > 0.0) sentence_->setW(sentenceWidth);
    sentence_->setPosition(table_->x() + half(tableWidth) - half(sentenceWidth), y);
    y += FixedLabel::height(*sentence_) + marginText;
    if (bottomSeparator_) {
        bottomSeparator_->setPosition(half(width) - half(bottomSeparator_->width()), y);
        y += heightOf(bottomSeparator_);
    }
    // The height is known only after all parts are stacked, and it is set before ready is called.
    setH(y);
    ready();
}

void ResultPopupContent::dispose() {
    foundation::ExtendedSprite::dispose();
    table_.reset();
    sentence_.reset();
    topSeparator_.reset();
    bottomSeparator_.reset();
    // Releasing the manager ends the dialog's share in its ownership, even if the dialog object
    // itself lives on.
    gameManager_.reset();
}

}  // namespace vesk::screens::game
