/*
 * Checks how a user list is tied to the three PlayerPositions seats, and how seat ids are compared
 * and looked up. The fixture seats three users and then records the current-seat announcements, so
 * a test can count events as well as read state. Two distinctions run through the tests. Ids must
 * match by text, yet many results must also be the one shared string, which is checked by address.
 * The user list is read live, while a user's address is matched as it was at the last initUsers
 * call.
 */
#include "game/domain/GamePlayerPositionManager.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/domain/GameManagerEvent.hpp"
#include "game/domain/PlayerPositions.hpp"

namespace vesk::game {
namespace {

// These are references, not copies, so &F is the address of PlayerPositions::FIRST itself. Making
// them std::string values would break the checks below that compare addresses.
const std::string& F = PlayerPositions::FIRST;
const std::string& S = PlayerPositions::SECOND;
const std::string& T = PlayerPositions::THIRD;

// ---- fixtures ----------------------------------------------------------------------------------------------

class SeatMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        users = std::make_shared<UserList>(UserList{std::make_shared<UserVO>("human_user", "Anna"),
                                                    std::make_shared<UserVO>("player_1", "Bot 1"),
                                                    std::make_shared<UserVO>("player_2", "Bot 2")});
        seats.initUsers(users);
        // The listener is added after initUsers, so anything announced during seating stays out of
        // the record and tests start from an empty list. It also checks the target, so only events
        // sent by this very manager count.
        seats.dispatcher()->add("test", [this](const std::string& id, platform::Object* target, const platform::Data& data) {
            if (id == GameManagerEvent::CURRENT_PLAYER_CHANGED && target == &seats) {
                announced.push_back(dataCast<std::string>(data));
            }
        });
    }

    // The manager works on this same list, not on a snapshot: tests erase and swap entries here
    // and expect its answers to change without another initUsers.
    std::shared_ptr<UserList> users;
    GamePlayerPositionManager seats;
    std::vector<std::string> announced;
};

// ---- tests -------------------------------------------------------------------------------------------------

TEST(PlayerPositionsTest, SameSeatHoldsForTheOneCopyAndForCopiesAlike) {
    // Equal text at a different address, so a comparison by address alone would miss it.
    const std::string firstCopy = F;
    const std::string noneCopy;
    const std::string stranger = "PlayerPositions.FOURTH";
    // Reference members keep the address of each string given. With value members each row would
    // compare two fresh copies, and the case of one shared object would go untested.
    struct Row {
        const std::string& a;
        const std::string& b;
        bool same;
    };
    const Row rows[] = {
        {F, F, true},          {F, T, false},         {S, T, false},      {F, firstCopy, true},
        {firstCopy, F, true},  {firstCopy, S, false}, {PlayerPositions::NONE, noneCopy, true},
        {PlayerPositions::NONE, F, false}, {stranger, stranger, true}, {stranger, T, false},
    };
    for (const auto& row : rows) EXPECT_EQ(PlayerPositions::same(row.a, row.b), row.same) << row.a << " / " << row.b;
}

TEST(PlayerPositionsTest, APairIsFoundByItsSeatTheFirstOfTwo) {
    // The null entry comes first so the search has to step over it. S occurs twice, with values 1
    // and 3, and the lookup must stop at the first.
    const PairList pairs{nullptr, PlayerPositions::pairOf(S, 1), std::make_shared<foundation::KeyPairVO>(T, 2),
                         PlayerPositions::pairOf(S, 3)};
    // Comparing the pointers tells the two S pairs apart, which comparing their ids could not.
    EXPECT_EQ(PlayerPositions::pairIn(pairs, S), pairs[1].get());
    EXPECT_EQ(PlayerPositions::pairIn(pairs, std::string(S)), pairs[1].get());
    EXPECT_EQ(PlayerPositions::pairIn(pairs, T), pairs[2].get());  // a pair keyed by a copy of the id
    EXPECT_EQ(PlayerPositions::pairIn(pairs, F), nullptr);
    EXPECT_EQ(PlayerPositions::pairIn({}, F), nullptr);
}

TEST_F(SeatMapTest, UsersSitInListOrderAndFirstDeals) {
    EXPECT_EQ(seats.getPlayersPositonByID("human_user"), F);
    EXPECT_EQ(seats.getPlayersPositonByID("player_1"), S);
    EXPECT_EQ(seats.getPlayersPositonByID("player_2"), T);
    EXPECT_EQ(seats.getPlayersIDByPosition(T), "player_2");
    EXPECT_EQ(seats.getPlayerNickByPosition(S), "Bot 1");
    EXPECT_EQ(seats.dealer(), F);
    // With F dealing, the seat after it starts, and the current seat begins at the start seat.
    EXPECT_EQ(seats.startPlayer(), S);
    EXPECT_EQ(seats.currentPlayer(), S);
}

TEST_F(SeatMapTest, DealerRotatesWithTheStartSeatAfterIt) {
    struct Row {
        std::string dealer;
        std::string start;
    };
    // Three deals bring the dealer back to F, so the fourth row repeats the first and proves the
    // wrap.
    const std::vector<Row> rounds{{F, S}, {S, T}, {T, F}, {F, S}};
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        EXPECT_EQ(seats.dealer(), rounds[round].dealer) << "round " << round;
        EXPECT_EQ(seats.startPlayer(), rounds[round].start) << "round " << round;
        EXPECT_EQ(seats.currentPlayer(), rounds[round].start) << "round " << round;
        // Each round is expected to add exactly two entries, so those of the round before must go
        // first.
        announced.clear();
        // Only the dealer is set; the start and current seats must follow by themselves. In round
        // 0 the dealer moves from F to S, which makes T the start seat and announces T twice.
        seats.setDealer(seats.getNextPlayersPositionFrom(seats.dealer()));
        // The new start seat is announced twice: as start seat and as current seat.
        const std::string next = seats.startPlayer();
        EXPECT_EQ(announced, (std::vector<std::string>{next, next})) << "round " << round;
    }
}

TEST_F(SeatMapTest, NextAndPreviousWrapAround) {
    EXPECT_EQ(seats.getNextPlayersPositionFrom(T), F);
    EXPECT_EQ(seats.getPreviousPlayersPositionFrom(F), T);
    EXPECT_EQ(seats.getNextPlayersPositionFrom(F), S);
    EXPECT_EQ(seats.getPreviousPlayersPositionFrom(T), S);
}

TEST_F(SeatMapTest, UnknownSeatsAndAddressesGiveTheEmptyText) {
    // The last entry is a valid user address but not a seat id, so lookups that take a seat must
    // not accept it.
    for (const std::string bad : {"", "PlayerPositions.FOURTH", "human_user"}) {
        EXPECT_EQ(seats.getNextPlayersPositionFrom(bad), "") << bad;
        EXPECT_EQ(seats.getPreviousPlayersPositionFrom(bad), "") << bad;
        EXPECT_EQ(seats.getPlayersIDByPosition(bad), "") << bad;
        EXPECT_EQ(seats.getPlayerNickByPosition(bad), "") << bad;
    }
    EXPECT_EQ(seats.getPlayersPositonByID("nobody"), "");
}

TEST_F(SeatMapTest, AnUnchangedCurrentSeatIsStillAnnounced) {
    // S is already the current seat after seating, so neither call changes anything, yet both must
    // be announced. Listeners can't take an announcement as proof of a change.
    seats.setCurrentPayer(S);
    seats.setCurrentPayer(S);
    EXPECT_EQ(announced, (std::vector<std::string>{S, S}));
    // Setting the start seat moves the current seat along with it.
    seats.setStartPayer(T);
    EXPECT_EQ(seats.startPlayer(), T);
    EXPECT_EQ(seats.currentPlayer(), T);
}

TEST_F(SeatMapTest, AUserIsFoundByItsTransportAddress) {
    (*users)[0]->setUserID("192.168.1.7");
    // Addresses are recorded when users are seated, so the new one is found only after seating
    // again. That also drops the old address, as the check on "human_user" shows.
    seats.initUsers(users);
    EXPECT_EQ(seats.getPlayersPositonByID("192.168.1.7"), F);
    EXPECT_EQ(seats.getPlayersPositonByID("human_user"), "");
    EXPECT_EQ(seats.getPlayerNickByPosition(F), "Anna");
    EXPECT_EQ(seats.getNextPlayersPositionFrom(T), F);
}

TEST_F(SeatMapTest, ASenderNameFindsTheSeatItsTextFinds) {
    (*users)[2]->setUserID("10.0.0.3");
    seats.initUsers(users);
    // The lookup by SharedName must agree with the lookup by text for found and unfound addresses
    // alike, including an empty one and one that differs in case.
    for (const std::string address : {"human_user", "player_1", "10.0.0.3", "player_2", "", "HUMAN_USER"}) {
        EXPECT_EQ(seats.getPlayersPositonByID(foundation::SharedName(address)), seats.getPlayersPositonByID(address))
            << address;
    }
    // The loop only compares the two lookups with each other and would pass if both found nothing,
    // so one real seat is checked by value.
    EXPECT_EQ(seats.getPlayersPositonByID(foundation::SharedName("10.0.0.3")), T);
    seats.destroy();
    // This name was found before destroy, so no earlier result may outlive the seating.
    EXPECT_EQ(seats.getPlayersPositonByID(foundation::SharedName("human_user")), "");
}

TEST_F(SeatMapTest, DestroyForgetsTheUsers) {
    seats.destroy();
    EXPECT_EQ(seats.getPlayersPositonByID("human_user"), "");
    EXPECT_EQ(seats.getNextPlayersPositionFrom(F), "");
    EXPECT_TRUE(seats.playerPositions().empty());
}

TEST(PlayerPositionsTest, SeatPlacesOfIdsAndOfCopies) {
    // The text is held by value, so each row passes a copy and the place has to be found by
    // comparing text.
    struct Row {
        std::string text;
        int index;
    };
    // Copies are told apart from the one copy of an id; texts of an id's length that are none still get no place.
    const std::vector<Row> rows{{F, 0},  {S, 1}, {T, 2}, {"", -1}, {"PlayerPositions.FOURTH", -1},
                                {"PlayerPositions.FIRSt", -1}, {"PlayerPositions.THIRDX", -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(PlayerPositions::indexOf(row.text), row.index) << row.text;
        // The addresses are compared: a text with no place gets index -1, and both calls must then
        // return the same NONE object, not merely equal text.
        EXPECT_EQ(&PlayerPositions::atIndex(row.index), &PlayerPositions::canonical(row.text)) << row.text;
    }
    EXPECT_EQ(PlayerPositions::indexOf(PlayerPositions::THIRD), 2);
    EXPECT_EQ(PlayerPositions::atIndex(3), PlayerPositions::NONE);
}

// The one copies are told by their addresses: each names its own place, NONE none, and every place outside the
// three gives NONE's one copy.
TEST(PlayerPositionsTest, TheOneCopiesNameTheirPlacesByAddress) {
    // The array position is the expected place. NONE stands at 3, the first place past the seats,
    // where atIndex must return it although indexOf(NONE) is -1.
    const std::string* copies[] = {&F, &S, &T, &PlayerPositions::NONE};
    for (int place = 0; place < 4; ++place) {
        const std::string& one = *copies[place];
        EXPECT_EQ(PlayerPositions::indexOf(one), place < 3 ? place : -1) << one;
        EXPECT_EQ(&PlayerPositions::atIndex(place), copies[place]) << place;
        EXPECT_EQ(&PlayerPositions::canonical(one), copies[place]) << one;
        for (const std::string* other : copies) {
            // Of the 16 combinations only the four that pair a constant with itself may be the
            // same.
            EXPECT_EQ(PlayerPositions::same(one, *other), &one == other) << one << " / " << *other;
        }
    }
    // The extreme int values make sure the range check holds on both sides, also where arithmetic
    // on the place could overflow.
    for (int outside : {-1, 3, 4, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(&PlayerPositions::atIndex(outside), &PlayerPositions::NONE) << outside;
    }
}

TEST_F(SeatMapTest, AUserMissingFromTheListHasNoNeighbours) {
    // The seat keeps its address, but its user left the live list: it has no user and no neighbours.
    users->erase(users->begin() + 1);
    EXPECT_EQ(seats.getPlayersPositonByID("player_1"), S);
    EXPECT_EQ(seats.getPlayersIDByPosition(S), "");
    EXPECT_EQ(seats.getNextPlayersPositionFrom(S), "");
    EXPECT_EQ(seats.getNextPlayersPositionFrom(F), T);
    EXPECT_EQ(seats.getPreviousPlayersPositionFrom(F), T);
}

TEST_F(SeatMapTest, ASeatedUserKeepsItsSeatWhenItsAddressChanges) {
    (*users)[1]->setUserID("10.0.0.2");
    EXPECT_EQ(seats.getPlayersIDByPosition(S), "10.0.0.2");
    EXPECT_EQ(seats.getNextPlayersPositionFrom(F), S);
    EXPECT_EQ(seats.getPreviousPlayersPositionFrom(T), S);
    // Addresses are matched as they were at seating.
    EXPECT_EQ(seats.getPlayersPositonByID("player_1"), S);
    EXPECT_EQ(seats.getPlayersPositonByID("10.0.0.2"), "");
}

TEST_F(SeatMapTest, TheOtherSeatOfTwoIsTheThirdAlsoInAReorderedList) {
    // Pointers keep the identity of the constants, so the result can be checked to be the shared
    // string itself.
    struct Case {
        const std::string* seat;
        const std::string* besides;
        const std::string* other;
    };
    // All six ordered pairs of two different seats.
    const Case cases[] = {{&F, &S, &T}, {&F, &T, &S}, {&S, &F, &T}, {&S, &T, &F}, {&T, &F, &S}, {&T, &S, &F}};
    for (const Case& c : cases) {
        EXPECT_EQ(&seats.getOtherPlayersPositionFrom(*c.seat, *c.besides), c.other) << *c.seat << " " << *c.besides;
        // A copy of the ids names the same seats.
        EXPECT_EQ(seats.getOtherPlayersPositionFrom(std::string(*c.seat), std::string(*c.besides)), *c.other);
    }
    // The users keep their seats when the list is reordered; next and previous change, the third seat does not.
    std::swap((*users)[1], (*users)[2]);
    ASSERT_EQ(seats.getNextPlayersPositionFrom(F), T);
    for (const Case& c : cases) {
        EXPECT_EQ(&seats.getOtherPlayersPositionFrom(*c.seat, *c.besides), c.other) << *c.seat << " " << *c.besides;
    }
    EXPECT_EQ(seats.getOtherPlayersPositionFrom("x", F), "");
}

TEST_F(SeatMapTest, ASeatWhoseUserLeftHasNoOtherSeat) {
    users->erase(users->begin() + 1);
    EXPECT_EQ(seats.getOtherPlayersPositionFrom(S, F), "");
    // Of two users left, the one after the first is the one given besides: the one before it is the same.
    EXPECT_EQ(seats.getOtherPlayersPositionFrom(F, T), T);
    // Here the user after F is T, which differs from the seat given besides, so it is the answer
    // directly.
    EXPECT_EQ(seats.getOtherPlayersPositionFrom(F, S), T);
}

TEST(PlayerPositionsTest, StaticNextAndPrevious) {
    EXPECT_EQ(PlayerPositions::getNextPositionFromPosition(F), S);
    EXPECT_EQ(PlayerPositions::getNextPositionFromPosition(T), F);
    // Without a user list an unknown id still gets a seat, F as next and T as previous, whereas
    // the manager answers such an id with the empty text.
    EXPECT_EQ(PlayerPositions::getNextPositionFromPosition("x"), F);
    EXPECT_EQ(PlayerPositions::getPreviousPositionFromPosition(F), T);
    EXPECT_EQ(PlayerPositions::getPreviousPositionFromPosition(S), F);
    EXPECT_EQ(PlayerPositions::getPreviousPositionFromPosition("x"), T);
}

// A pair of a seat holds the seat's one copy, whatever copy of the id it was made from; another text is its own
// copy; a pair given a new id holds that one.
TEST(PlayerPositionsTest, APairOfASeatHoldsTheSeatsOneCopy) {
    const std::string copyOfSecond = PlayerPositions::SECOND;
    const std::string stranger = "PlayerPositions.FOURTH";
    const auto ofCopy = PlayerPositions::pairOf(copyOfSecond, 7);
    const auto ofOther = PlayerPositions::pairOf(stranger, 8);
    EXPECT_EQ(&ofCopy->id(), &PlayerPositions::SECOND);
    EXPECT_EQ(dataCast<int>(ofCopy->value()), 7);
    EXPECT_EQ(ofOther->id(), stranger);
    // The pair must own its copy of an unlisted text, since the caller's string may be gone before
    // the pair is.
    EXPECT_NE(&ofOther->id(), &stranger);
    ofCopy->setId("player_1");
    EXPECT_EQ(ofCopy->id(), "player_1");
    ofCopy->destroy();
    EXPECT_EQ(ofCopy->id(), "");
}

}  // namespace
}  // namespace vesk::game
