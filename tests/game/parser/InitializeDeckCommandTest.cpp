/*
 * Runs the deck-loading step against in-memory assets and checks the deck it leaves behind, then
 * tests the card lookup and the config parser directly. In the step tests, the fixture registers
 * its own assets, model and controller with the global injector; a test loads XML, runs the step,
 * and reads the outcome from the last reported event, from stderr and from the controller. The
 * lookup tests skip the injector: they hand a model to a controller and change the card list
 * between lookups, so an answer remembered from an earlier lookup must not outlive the list it
 * came from.
 */
#include "game/parser/InitializeDeckCommand.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/chaining/CommandEvent.hpp"
#include "foundation/injection/AbstractInjectConfig.hpp"
#include "foundation/injection/AbstractInjectable.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/domain/CardInfo.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/service/GameAssetsController.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::game {
namespace {

// ---- fixtures ----------------------------------------------------------------------------------------------

// An in-memory asset folder standing in for the app's asset service, registered under "AssetsController".
class FakeAssets : public foundation::AbstractInjectable, public IDeckAssetSource {
public:
    // Reads a file as the asset manager would: a file that does not parse leaves the asset absent.
    void loadXmlFile(const std::string& name, const std::string& path) {
        // Parsed into a fresh document that is stored only on success, so a failed load also
        // leaves an earlier document under the same name in place.
        auto document = std::make_shared<pugi::xml_document>();
        if (document->load_file(path.c_str())) xml[name] = document;
    }
    void loadXmlText(const std::string& name, const std::string& text) {
        auto document = std::make_shared<pugi::xml_document>();
        if (document->load_string(text.c_str())) xml[name] = document;
    }

    // Gives shared ownership: a caller that holds the document can go on using it after
    // removeXml() has dropped the map's entry.
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const override {
        const auto it = xml.find(name);
        return it == xml.end() ? nullptr : it->second;
    }
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override {
        const auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    }
    // Erasing a name that isn't in the map does nothing, so this can be called without checking
    // first.
    void removeXml(const std::string& name) override { xml.erase(name); }

    std::map<std::string, std::shared_ptr<pugi::xml_document>> xml;
    std::map<std::string, std::shared_ptr<platform::Texture>> textures;
};

// Registers the fixture's own objects instead of creating new ones, so what the step writes can be
// seen through the pointers the test holds.
class TestConfig : public foundation::AbstractInjectConfig {
public:
    TestConfig(std::shared_ptr<FakeAssets> assets, std::shared_ptr<GameAssetsModel> model,
               std::shared_ptr<GameAssetsController> deck) {
        addInjectable(GameAssetsModel::ID, std::move(model));
        addInjectable("AssetsController", std::move(assets));
        addInjectable(GameAssetsController::ID, std::move(deck));
    }
};

// GoogleTest builds a new fixture object for each test, so each starts with no assets and a fresh
// model. Assets can still be added after SetUp() because the injector was given the same
// FakeAssets object.
class DeckStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The injector is one shared instance, so it is emptied first; registrations from an
        // earlier test must not mix with this one's.
        foundation::Injector::getInstance().reset();
        foundation::Injector::getInstance().init(std::make_shared<TestConfig>(assets, model, deck));
    }
    void TearDown() override { foundation::Injector::getInstance().reset(); }

    // Runs the step and gives the last id it reported.
    std::string runStep() {
        auto step = std::make_shared<InitializeDeckCommand>();
        std::string last;
        // The listener keeps a reference to the local `last`, so the step must not raise events
        // after this function returns. Each event overwrites the one before, which leaves the
        // final id.
        step->dispatcher()->add("test", [&last](const std::string& id, platform::Object*, const platform::Data&) {
            last = id;
        });
        // Nothing here waits for later events: the step has to report its result during these
        // calls. If it reports nothing, the returned string is empty.
        step->start();
        step->destroy();
        return last;
    }

    // The path starts from the source directory set by the build, so the working directory of the
    // test run doesn't matter.
    static std::string shippedFile() { return std::string(VESK_SOURCE_DIR) + "/content/config/card_config.xml"; }

    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<GameAssetsModel> model = std::make_shared<GameAssetsModel>();
    std::shared_ptr<GameAssetsController> deck = std::make_shared<GameAssetsController>();
};

// ---- tests -------------------------------------------------------------------------------------------------

TEST_F(DeckStepTest, ReadsTheShippedFileIntoTwentySixCardsWorth120) {
    assets->loadXmlFile("card_config", shippedFile());
    ASSERT_NE(assets->getXml("card_config"), nullptr) << "cannot read " << shippedFile();
    // Just one card gets a face, which lets the test check both a found and a missing face in a
    // single run.
    auto face = platform::Texture::fromColor(10, 14, 0xffffffff);
    assets->textures["queen_club"] = face;

    EXPECT_EQ(deck->getCardByID("7_diamond"), nullptr);  // before the step
    EXPECT_EQ(runStep(), foundation::CommandEvent::FINISHED);

    const auto cards = deck->cardInfoList();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->size(), 26u);
    // Order matters in the comparison below: the ids must come out in the same sequence as
    // deckIds(), not merely as the same set.
    std::vector<std::string> ids;
    unsigned points = 0;
    int trumps = 0;
    for (const auto& card : *cards) {
        ids.push_back(card->id());
        points += card->points();
        trumps += CardInfo::isTrump(card.get()) ? 1 : 0;
    }
    EXPECT_EQ(ids, CardConfigParser::deckIds());
    // Each suit holds 11 + 4 + 3 + 2 + 10 = 30 points and the remaining cards count 0, so four
    // suits give 120.
    EXPECT_EQ(points, 120u);
    EXPECT_EQ(trumps, 14);
    // A set drops duplicates, so a size of 26 shows that no id occurs twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 26u);

    // Faces by id; a card without a face is still in the deck.
    EXPECT_EQ(deck->getCardByID("queen_club")->img(), face);
    EXPECT_EQ(deck->getCardByID("ace_heart")->img(), nullptr);
    // The asset is dropped once read.
    EXPECT_EQ(assets->getXml("card_config"), nullptr);
}

TEST_F(DeckStepTest, NamesEveryCardWhoseFaceIsMissing) {
    assets->loadXmlFile("card_config", shippedFile());
    // All faces are set first and two are then removed, so the warning must name exactly those
    // two.
    for (const auto& id : CardConfigParser::deckIds()) assets->textures[id] = platform::Texture::fromColor(4, 4, ~0u);
    assets->textures.erase("7_diamond");
    assets->textures.erase("ace_club");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runStep(), foundation::CommandEvent::FINISHED);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The names are expected in deck order, ace_club before 7_diamond, although the faces were
    // erased the other way round.
    EXPECT_NE(said.find("\"ace_club\", \"7_diamond\""), std::string::npos) << said;
    EXPECT_EQ(said.find("king_club"), std::string::npos) << said;

    // With every face present nothing is said.
    assets->loadXmlFile("card_config", shippedFile());
    assets->textures["7_diamond"] = assets->textures["ace_club"] = platform::Texture::fromColor(4, 4, ~0u);
    ::testing::internal::CaptureStderr();
    // The file had to be loaded again for this second run, because the first run removed the asset
    // after reading it.
    EXPECT_EQ(runStep(), foundation::CommandEvent::FINISHED);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(DeckStepTest, CardLookupIsExact) {
    assets->loadXmlFile("card_config", shippedFile());
    // An assertion rather than an expectation: without a finished step there is no deck, and the
    // checks below would say nothing useful.
    ASSERT_EQ(runStep(), foundation::CommandEvent::FINISHED);
    const auto seven = deck->getCardByID("7_diamond");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->suit(), "diamond");
    EXPECT_EQ(seven->type(), "7");
    // Neither letter case nor surrounding spaces are forgiven, and 8_club is absent because the
    // deck has an eight in diamonds only.
    EXPECT_EQ(deck->getCardByID("7_DIAMOND"), nullptr);
    EXPECT_EQ(deck->getCardByID(" 7_diamond"), nullptr);
    EXPECT_EQ(deck->getCardByID("8_club"), nullptr);
    // The list is handed out by reference: the service and its caller see one list.
    EXPECT_EQ(deck->cardInfoList(), model->cardInfoList);
}

// The load fails and stores nothing, so the step finds no document. It must report FAILED, name
// the asset on stderr and leave the list null rather than empty.
TEST_F(DeckStepTest, MissingFileFails) {
    assets->loadXmlFile("card_config", "/nonexistent/card_config.xml");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runStep(), foundation::CommandEvent::FAILED);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("card_config"), std::string::npos);
    EXPECT_EQ(deck->cardInfoList(), nullptr);
}

// Lookups stay exact when the deck list is shuffled, changed in place or replaced.
TEST(CardLookupTest, FollowsTheDeckListAsItChanges) {
    auto model = std::make_shared<GameAssetsModel>();
    GameAssetsController lookup;
    lookup.setModel(model);
    auto list = std::make_shared<CardVector>();
    for (const std::string id : {"ace_club", "king_club", "10_club"}) list->push_back(std::make_shared<CardVO>(id));
    model->cardInfoList = list;
    const CardPtr ace = (*list)[0];
    EXPECT_EQ(lookup.getCardByID("ace_club"), ace);
    // Moves the ace from index 0 to index 2 without touching the list object, so a remembered
    // position is now wrong.
    std::swap((*list)[0], (*list)[2]);
    EXPECT_EQ(lookup.getCardByID("ace_club"), ace);
    // A record replaced in place, under the same id and under another.
    (*list)[2] = std::make_shared<CardVO>("ace_club");
    // Compares pointers, not ids: the new record has the same id as the old ace, yet the lookup
    // must give the new object.
    EXPECT_EQ(lookup.getCardByID("ace_club"), (*list)[2]);
    (*list)[2] = std::make_shared<CardVO>("9_club");
    EXPECT_EQ(lookup.getCardByID("ace_club"), nullptr);
    EXPECT_EQ(lookup.getCardByID("9_club"), (*list)[2]);
    // Removes the 9_club record at index 2, so a position remembered from the lookup above now
    // lies past the end.
    list->pop_back();
    EXPECT_EQ(lookup.getCardByID("9_club"), nullptr);
    // The list object itself is replaced here, and with a shorter one: king_club was in the old
    // list and must no longer be found.
    model->cardInfoList = std::make_shared<CardVector>(CardVector{ace});
    EXPECT_EQ(lookup.getCardByID("ace_club"), ace);
    EXPECT_EQ(lookup.getCardByID("king_club"), nullptr);
    // With no list at all the lookup gives null, as it does before a deck is loaded.
    model->cardInfoList = nullptr;
    EXPECT_EQ(lookup.getCardByID("ace_club"), nullptr);
}

// A shuffle moves every record at once; each is still found under its id, and a record replaced after the
// shuffle is told apart from the one it replaced.
TEST(CardLookupTest, FindsEveryRecordAfterAShuffle) {
    auto model = std::make_shared<GameAssetsModel>();
    GameAssetsController lookup;
    lookup.setModel(model);
    auto list = std::make_shared<CardVector>();
    for (const char* rank : {"ace", "king", "10", "9"}) {
        for (const char* suit : {"club", "heart"}) {
            list->push_back(std::make_shared<CardVO>(std::string(rank) + "_" + suit, suit, rank));
        }
    }
    model->cardInfoList = list;
    // Copies the pointers in their first order, so the loops can check identity whatever happens
    // to the list.
    const CardVector dealt = *list;
    // This round of lookups comes before the shuffle on purpose, so that the next round meets
    // positions that were valid for the old order.
    for (const auto& card : dealt) EXPECT_EQ(lookup.getCardByID(card->id()), card) << card->id();
    std::reverse(list->begin(), list->end());
    // After the reverse and the rotation by 3 the order is 10_club, king_heart, king_club,
    // ace_heart, ace_club, 9_heart, 9_club, 10_heart; ace_club, for example, went from index 0 to
    // 4.
    std::rotate(list->begin(), list->begin() + 3, list->end());
    for (const auto& card : dealt) EXPECT_EQ(lookup.getCardByID(card->id()), card) << card->id();
    // Index 5 is 9_heart by now. Keeping the old pointer alive means the new record cannot reuse
    // its address, so the two stay distinguishable.
    const CardPtr replaced = (*list)[5];
    (*list)[5] = std::make_shared<CardVO>(replaced->id(), replaced->suit(), replaced->type());
    std::swap((*list)[0], (*list)[7]);
    EXPECT_EQ(lookup.getCardByID(replaced->id()), (*list)[5]);
    for (const auto& card : *list) EXPECT_EQ(lookup.getCardByID(card->id()), card) << card->id();
}

// An id outside the card names is found too, and of two records under one id the first answers.
TEST(CardLookupTest, FindsOddIdsAndTheFirstOfTwins) {
    auto model = std::make_shared<GameAssetsModel>();
    GameAssetsController lookup;
    lookup.setModel(model);
    const auto first = std::make_shared<CardVO>("ace_club");
    const auto twin = std::make_shared<CardVO>("ace_club");
    const auto odd = std::make_shared<CardVO>("joker");
    model->cardInfoList = std::make_shared<CardVector>(CardVector{odd, first, twin});
    EXPECT_EQ(lookup.getCardByID("ace_club"), first);
    EXPECT_EQ(lookup.getCardByID("joker"), odd);
    EXPECT_EQ(lookup.getCardByID("ace_"), nullptr);
    // An id with either half missing names no card, even though both halves occur in the list.
    EXPECT_EQ(lookup.getCardByID("_club"), nullptr);
    std::swap((*model->cardInfoList)[1], (*model->cardInfoList)[2]);
    EXPECT_EQ(lookup.getCardByID("ace_club"), first);
}

// The lookup picks a card's place by the first letters of an id: ids that only start like a card id name no card,
// and an odd record whose id starts like one is still found, next to the card whose place it seems to name.
TEST(CardLookupTest, IdsThatOnlyStartLikeACardIdNameNoCard) {
    auto model = std::make_shared<GameAssetsModel>();
    GameAssetsController lookup;
    lookup.setModel(model);
    const auto ace = std::make_shared<CardVO>("ace_club", "club", "ace");
    const auto ten = std::make_shared<CardVO>("10_heart", "heart", "10");
    const auto queen = std::make_shared<CardVO>("queen_diamond", "diamond", "queen");
    const auto odd = std::make_shared<CardVO>("axe_cart");  // the letters of ace_club
    model->cardInfoList = std::make_shared<CardVector>(CardVector{ace, ten, odd, queen});
    // Each row pairs an id with the record expected for it; null means that no card may be found.
    const struct {
        const char* id;
        CardPtr card;
    } cases[] = {
        {"ace_club", ace},   {"axe_cart", odd},  {"10_heart", ten}, {"queen_diamond", queen},
        {"axe_club", nullptr}, {"ace_crab", nullptr}, {"ace_clubs", nullptr}, {"ace_clu", nullptr},
        {"a", nullptr},      {"ace", nullptr},   {"ace_", nullptr},  {"1_heart", nullptr},
        {"10_hearts", nullptr}, {"queen_d", nullptr}, {"", nullptr},   {"queen_club", nullptr},
    };
    // Twice: the second round of lookups runs on the index the first one left.
    for (int pass = 0; pass < 2; ++pass) {
        // The id and the pass go into the failure message, which tells a wrong first answer from
        // one that goes wrong on repetition.
        for (const auto& c : cases) EXPECT_EQ(lookup.getCardByID(c.id), c.card) << '"' << c.id << "\" pass " << pass;
    }
    EXPECT_TRUE(lookup.isDeckCard(odd));
    EXPECT_TRUE(lookup.isDeckCard(ace));
}

// A record is a deck card exactly when the lookup of its id gives that record.
TEST(CardLookupTest, TellsTheDecksRecordsFromLookalikes) {
    auto model = std::make_shared<GameAssetsModel>();
    GameAssetsController lookup;
    lookup.setModel(model);
    const auto ace = std::make_shared<CardVO>("ace_club", "club", "ace");
    const auto lookalike = std::make_shared<CardVO>("ace_club", "club", "ace");
    const auto odd = std::make_shared<CardVO>("joker");
    model->cardInfoList = std::make_shared<CardVector>(CardVector{odd, ace, lookalike});
    EXPECT_TRUE(lookup.isDeckCard(ace));
    EXPECT_TRUE(lookup.isDeckCard(odd));
    EXPECT_FALSE(lookup.isDeckCard(lookalike));  // the second record of an id
    // Null is a permitted argument and counts as no deck card.
    EXPECT_FALSE(lookup.isDeckCard(nullptr));
    (*model->cardInfoList)[1] = std::make_shared<CardVO>("king_club", "club", "king");
    // The test still owns this ace, but it has left the list, so its id now leads to another
    // record.
    EXPECT_FALSE(lookup.isDeckCard(ace));
    // With the ace gone from index 1, the lookalike at index 2 is the first ace_club record and so
    // becomes the deck card.
    EXPECT_TRUE(lookup.isDeckCard(lookalike));
}

// One faulty file: `name` becomes the test's suffix, so it must be unique and made of letters,
// digits or underscores, and `diagnostic` is a piece of text that stderr must contain.
struct BrokenCase {
    const char* name;
    std::string xml;
    const char* diagnostic;
};

// Adds the parameter through WithParamInterface because DeckStepTest already derives from
// ::testing::Test.
class BrokenDeckTest : public DeckStepTest, public ::testing::WithParamInterface<BrokenCase> {};

// The texts are inserted without escaping, so they must not contain XML special characters. Points
// are passed as text so that a case can supply something that isn't a number.
std::string cardXml(const std::string& id, const std::string& suit, const std::string& type, const std::string& points) {
    return "<card id=\"" + id + "\"><suit>" + suit + "</suit><type>" + type + "</type><points>" + points +
           "</points></card>";
}

// The shipped deck with one card replaced (or removed when `replacement` is empty).
std::string deckWith(const std::string& id, const std::string& replacement) {
    std::string out = "<cards>";
    // Runs parallel to `ranks`: values[r] is the worth of ranks[r], for example 11 for the ace and
    // 10 for the ten. Change both arrays together.
    const unsigned values[] = {11, 4, 3, 2, 10, 0, 0, 0};
    const char* ranks[] = {"ace", "king", "queen", "jack", "10", "9", "8", "7"};
    for (const std::string suit : {"club", "spade", "heart", "diamond"}) {
        for (int r = 0; r < 8; ++r) {
            // Indexes 6 and 7 are the 8 and the 7, kept in diamonds only: 3 suits of 6 cards plus
            // 8 diamonds make 26.
            if (r >= 6 && suit != "diamond") continue;
            const std::string cardId = std::string(ranks[r]) + "_" + suit;
            // The replacement takes the old card's place in the order. An id that matches no card,
            // such as the empty one, leaves the deck whole.
            out += cardId == id ? replacement : cardXml(cardId, suit, ranks[r], std::to_string(values[r]));
        }
    }
    return out + "</cards>";
}

TEST_P(BrokenDeckTest, IsNamedAndFails) {
    const auto& c = GetParam();
    assets->loadXmlText("card_config", c.xml);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runStep(), foundation::CommandEvent::FAILED);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("init_deck"), std::string::npos) << err;
    EXPECT_NE(err.find(c.diagnostic), std::string::npos) << err;
    // A rejected deck must not be published even in part, so the list is still null after the
    // failure.
    EXPECT_EQ(deck->cardInfoList(), nullptr);
}

// Most faults leave the other totals intact, so each check has to work by itself. 9_heart is worth
// 0, so removing it changes the count to 25 but not the points; swapping it for 8_club keeps both
// 26 cards and 120 points. Points that are missing or not a number count as 0: 120 - 11 = 109 for
// the ace, 120 - 10 = 110 for the ten.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDeckTest,
    ::testing::Values(
        // Not well-formed: the asset manager keeps no document, as for a missing file.
        BrokenCase{"Truncated", deckWith("", "").substr(0, 200), "missing or unreadable"},
        BrokenCase{"WrongRoot", "<deck><card id=\"ace_club\"/></deck>", "no \"cards\" root"},
        BrokenCase{"NoCards", "<cards/>", "0 cards"},
        BrokenCase{"CardMissing", deckWith("9_heart", ""), "25 cards"},
        BrokenCase{"CardTwice", deckWith("9_heart", cardXml("ace_club", "club", "ace", "11")), "twice"},
        BrokenCase{"UnknownCard", deckWith("9_heart", cardXml("8_club", "club", "8", "0")), "unknown card"},
        BrokenCase{"TypeDisagreesWithId", deckWith("9_heart", cardXml("9_heart", "heart", "10", "0")),
                   "has the type"},
        BrokenCase{"NonNumericPoints", deckWith("ace_club", cardXml("ace_club", "club", "ace", "eleven")),
                   "109 points"},
        BrokenCase{"MissingPoints", deckWith("10_spade", "<card id=\"10_spade\"><suit>spade</suit><type>10</type></card>"),
                   "110 points"}),
    [](const auto& p) { return std::string(p.param.name); });

// Exercises the parser without the step, so a list of three cards, one of them without an id, is
// accepted here; the checks on the whole deck don't apply.
TEST(CardConfigParserTest, ReadsNestedCardsInDocumentOrderAndTrimsTexts) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<cards><card id='ace_club'><suit> club </suit><type>ace</type><points>11</points></card>"
        "<group><card id='10_heart'><suit>heart</suit><type>10</type><points>\n 10 \n</points></card></group>"
        "<card><suit>spade</suit><points>-3</points></card></cards>"));
    const auto cards = CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(document));
    // The card inside the group element counts too, and takes its place between its neighbours as
    // in the text.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->id(), "ace_club");
    EXPECT_EQ(cards[0]->suit(), "club");
    EXPECT_EQ(cards[1]->id(), "10_heart");
    EXPECT_EQ(cards[1]->points(), 10u);
    // A missing attribute or element gives an empty text instead of dropping the card.
    EXPECT_EQ(cards[2]->id(), "");
    EXPECT_EQ(cards[2]->type(), "");
    // The -3 becomes 0; points are unsigned, so a plain conversion would have wrapped round to a
    // huge value.
    EXPECT_EQ(cards[2]->points(), 0u);
    EXPECT_EQ(cards[2]->img(), nullptr);
}

}  // namespace
}  // namespace vesk::game
