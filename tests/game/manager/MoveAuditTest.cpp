#include <gtest/gtest.h>

#include <sstream>

#include "game/domain/PlayerPositions.hpp"
#include "game/manager/MoveAudit.hpp"
#include "game/support/TestDeck.hpp"

namespace vesk::game {
namespace {

const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// The audit of FIRST, which holds the spades from the queen down and the 10 to 7 of diamond; the table cards are
// the ace and king of heart. In the standard contract THIRD declares and holds them until it buries or plays them.
struct AuditCase {
    const char* name;
    bool standard;             // the standard contract, else vesk (the table cards are out)
    const char* history;       // cards that left hands: "seat:card:led" (led "-" when the card led), space apart
    const char* seat;          // "S" or "T": the seat that claims the move
    const char* card;
    const char* led;           // "-" when the card leads
    const char* fault;         // a part of the fault, or "" when the move may be what it claims
};

class MoveAuditTable : public ::testing::TestWithParam<AuditCase> {
protected:
    const std::string& seatOf(const std::string& letter) const { return letter == "S" ? S : letter == "T" ? T : F; }
    const CardVO* ledOf(const std::string& id) const { return id == "-" ? nullptr : deck.get(id); }

    test::TestDeck deck;
    CardVector hand = deck.hand({"queen_spade", "jack_spade", "10_spade", "9_spade", "10_diamond", "9_diamond",
                                 "8_diamond", "7_diamond"});
    MoveAudit audit;
};

TEST_P(MoveAuditTable, NamesTheFaultOfAMoveOrNone) {
    const AuditCase& c = GetParam();
    audit.startContract(c.standard, T, F, deck.hand({"ace_heart", "king_heart"}));
    std::istringstream history(c.history);
    for (std::string note; history >> note;) {
        const auto first = note.find(':');
        const auto second = note.find(':', first + 1);
        audit.notePlayed(seatOf(note.substr(0, first)), deck[note.substr(first + 1, second - first - 1)],
                         ledOf(note.substr(second + 1)));
    }
    const std::string& seat = seatOf(c.seat);
    const std::string& other = seat == S ? T : S;
    const std::string fault = audit.fault({seat, other, deck[c.card], ledOf(c.led), hand, deck.all()});
    if (std::string(c.fault).empty()) {
        EXPECT_EQ(fault, "");
    } else {
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveAuditTable,
    ::testing::Values(
        AuditCase{"ACardOfTheOwnHand", true, "", "S", "10_spade", "-", "in this seat's hand"},
        AuditCase{"ACardPlayedBefore", true, "S:9_heart:-", "T", "9_heart", "9_heart", "already out of the hands"},
        AuditCase{"TheDeclarersTableCardFromTheOtherSeat", true, "", "S", "ace_heart", "-", "is held by"},
        AuditCase{"TheDeclarerMayPlayItsTableCard", true, "", "T", "ace_heart", "-", ""},
        AuditCase{"TableCardsAreOutInVesk", false, "", "S", "ace_heart", "-", "already out of the hands"},
        AuditCase{"TheDeclarerHoldsAFollower", true, "S:9_heart:-", "T", "ace_spade", "9_heart", "though the seat holds"},
        AuditCase{"APlayedTableCardNoLongerProvesABreach", true, "T:ace_heart:- T:king_heart:-", "T", "ace_spade",
                  "9_heart", ""},
        AuditCase{"TheOtherSeatShowedItHasNoSpade", false,
                  "F:9_spade:- S:ace_spade:9_spade T:ace_club:9_spade F:10_spade:-", "S", "king_club", "10_spade",
                  "though the seat must hold king_spade"},
        AuditCase{"WithoutProofAMissedSuitStands", false, "", "S", "ace_club", "10_heart", ""},
        AuditCase{"AFollowingCardStands", false, "", "S", "9_heart", "10_heart", ""},
        AuditCase{"ATrumpFollowsATrumpOfAnotherSuit", false, "", "S", "jack_club", "ace_diamond", ""},
        AuditCase{"TheOtherSeatShowedItHasNoTrump", false,
                  "F:7_diamond:- S:ace_club:7_diamond T:queen_club:7_diamond F:8_diamond:-", "T", "king_club",
                  "8_diamond", "though the seat must hold"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(MoveAudit, ANewContractForgetsTheLastOne) {
    test::TestDeck deck;
    MoveAudit audit;
    audit.startContract(false, T, F, deck.hand({"ace_heart", "king_heart"}));
    audit.notePlayed(S, deck["ace_club"], nullptr);
    audit.notePlayed(T, deck["ace_spade"], deck.get("ace_club"));
    EXPECT_EQ(audit.cardsPlayed(), 2u);
    audit.startContract(true, T, F, deck.hand({"ace_heart", "king_heart"}));
    EXPECT_EQ(audit.cardsPlayed(), 0u);
    EXPECT_FALSE(audit.isOut(*deck["ace_club"]));
    // The declarer's own audit does not claim to know where its table cards are: it holds them.
    MoveAudit declarers;
    declarers.startContract(true, T, T, deck.hand({"ace_heart", "king_heart"}));
    const CardVector none;
    EXPECT_EQ(declarers.fault({S, F, deck["ace_heart"], nullptr, none, deck.all()}), "");
}

// Seats are kept by their place, whichever copy of the id names them; a text that is no seat teaches nothing.
TEST(MoveAudit, ACopyOfASeatIdNamesTheSameSeat) {
    test::TestDeck deck;
    MoveAudit audit;
    const std::string third = T;
    const std::string second = S;
    audit.startContract(true, third, F, deck.hand({"ace_heart", "king_heart"}));
    const CardVector none;
    EXPECT_NE(audit.fault({second, T, deck["ace_heart"], nullptr, none, deck.all()}).find("is held by"),
              std::string::npos);
    audit.notePlayed(second, deck["ace_club"], deck.get("9_spade"));
    audit.notePlayed("PlayerPositions.FOURTH", deck["ace_diamond"], deck.get("9_heart"));
    EXPECT_EQ(audit.cardsPlayed(), 2u);
    EXPECT_TRUE(audit.isOut(*deck["ace_diamond"]));
    // SECOND showed it has no spade, so THIRD, which played none, must hold one.
    EXPECT_NE(audit.fault({T, second, deck["king_club"], deck.get("10_spade"), none, deck.all()}).find("must hold"),
              std::string::npos);
    EXPECT_EQ(audit.fault({T, second, deck["king_heart"], deck.get("10_club"), none, deck.all()}), "");
}

}  // namespace
}  // namespace vesk::game
