/*
 * Tests the dialog that starts a single game, opened straight in the pop-up layer on a manual
 * clock without the main menu. Nicks go into its three inputs, and OK or close is triggered by
 * dispatching the button's event. The fixture records game announcements and connection requests
 * from the central bus, so a test can check their order and payloads next to the users, the player
 * data and the busy mark kept by the services. Timing matters: OK starts a slide-out, and the
 * results are expected only when it has ended.
 */
#include "screens/menu/SingleGame.hpp"

#include <gtest/gtest.h>

#include "app/controller/PreloaderController.hpp"
#include "app/view/ViewTestSupport.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/manager/GameListManagerEvent.hpp"
#include "game/service/GameController.hpp"
#include "game/service/PlayerController.hpp"
#include "game/vo/GameVO.hpp"
#include "platform/ui/Utf8.hpp"
#include "screens/support/LanguageFile.hpp"

namespace vesk::screens::menu {
namespace {

// A game announcement or connection request on the central bus, with its game or connection type.
struct BusNote {
    std::string id;
    // Stays null unless the note carried a game; `type` likewise stays empty unless it carried a
    // string.
    game::GamePtr game;
    std::string type;
};

class SingleGameTest : public app::viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        root = usePopUpRoot();
        useThemedAppContent();
        test::loadLanguage(*language(), "en");
        foundation::Notification::mainNotification()->add(
            "bus", [this](const std::string& id, platform::Object*, const platform::Data& data) {
                if (id != game::GameListManagerEvent::ADD_GAME && id != game::GameConnectionManagerEvent::CONNECT) {
                    return;  // the labels' text requests
                }
                BusNote note{id, nullptr, ""};
                // The cast gives null when the payload is of another type, so each note fills only
                // the field that matches what was sent.
                if (const auto* game = dataCast<game::GamePtr>(&data)) note.game = *game;
                if (const auto* type = dataCast<std::string>(&data)) note.type = *type;
                bus.push_back(note);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it leaves the bus before the fixture is torn
        // down.
        foundation::Notification::mainNotification()->remove("bus");
        ViewFixture::TearDown();
    }

    // Opens the dialog as the main menu does and lets it slide in.
    std::shared_ptr<SingleGame> open() {
        auto dialog = std::make_shared<SingleGame>();
        platform::PopUpManager::instance().addPopUp(dialog, true, false);
        frame(700);
        return dialog;
    }
    // Inserts text as typing does, which is subject to the ten-letter limit; `setText` puts a text
    // in whole, as the preset of eleven letters shows.
    static void type(platform::TextInput& input, const std::string& text) { input.insertText(text); }
    static void clear(platform::TextInput& input) { input.setText(""); }

    std::shared_ptr<game::GameController> games() { return service<game::GameController>(game::GameController::ID); }
    std::shared_ptr<game::PlayerController> players() {
        return service<game::PlayerController>(game::PlayerController::ID);
    }
    std::shared_ptr<app::PreloaderController> busy() {
        return service<app::PreloaderController>(app::PreloaderController::ID);
    }

    std::shared_ptr<platform::Sprite> root;
    std::vector<BusNote> bus;
};

TEST_F(SingleGameTest, OkWaitsForAllThreeNicks) {
    auto dialog = open();
    const auto& form = dialog->content();
    ASSERT_TRUE(form && form->okButton());
    EXPECT_EQ(form->player1Input()->text(), "Player 1");
    EXPECT_EQ(form->player2Input()->text(), "Player 2");
    EXPECT_FALSE(form->okButton()->isEnabled()) << "the presets alone do not enable OK";

    // The two presets already fill the other inputs, so one letter here completes the three.
    type(*form->userInput(), "A");
    EXPECT_TRUE(form->okButton()->isEnabled());

    for (auto* input : {form->userInput().get(), form->player1Input().get(), form->player2Input().get()}) {
        const std::string kept = input->text();
        clear(*input);
        EXPECT_FALSE(form->okButton()->isEnabled()) << "an empty input disables OK";
        // Putting the text back leaves just one input empty in each round, so each is shown to
        // disable OK by itself.
        input->setText(kept);
        EXPECT_TRUE(form->okButton()->isEnabled());
    }
}

TEST_F(SingleGameTest, ANickHoldsTenLettersWhateverTheirBytesButAPresetIsKeptWhole) {
    test::loadLanguage(*language(), "lv");
    auto dialog = open();
    const auto& form = dialog->content();
    EXPECT_EQ(form->player1Input()->text(), "Spēlētājs 1") << "eleven letters, put in whole";

    const struct {
        // The limit counts letters, not bytes: ten letters of two bytes each take 20 bytes in
        // UTF-8, where a limit of ten bytes would keep only five of them.
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abcdefghijkl", "abcdefghij"},
        {"ēēēēēēēēēēēē", "ēēēēēēēēēē"},
        {"жжжжжжжжжжжж", "жжжжжжжжжж"},
    };
    for (const auto& c : cases) {
        clear(*form->userInput());
        type(*form->userInput(), c.typed);
        EXPECT_EQ(form->userInput()->text(), c.kept) << c.typed;
    }
}

TEST_F(SingleGameTest, OkSlidesOutThenMakesTheUsersAndTheGameAndAsksForTheConnection) {
    // Both passes share one fixture, so the recorded notes and the game service are emptied first,
    // and the busy mark is taken off at the end; otherwise the second pass would start with the
    // first one's results.
    for (const bool little : {true, false}) {
        bus.clear();
        games()->clean();
        auto dialog = open();
        const auto& form = dialog->content();
        form->mazaVeskSwitch()->setIsSelected(little);
        type(*form->userInput(), "Anna");
        form->player1Input()->setText("Bērziņš");
        form->okButton()->dispatchEventWith(platform::Event::TRIGGERED);
        EXPECT_FALSE(form->okButton()->isEnabled());

        // Checked at 500 and again at 700 in all: nothing may exist at the first point, and
        // everything must at the second.
        frame(500);
        EXPECT_TRUE(bus.empty()) << "nothing is made while the dialog slides out";
        EXPECT_FALSE(busy()->isHeld(SingleGameContent::BUSY_ID));
        frame(200);

        EXPECT_TRUE(busy()->isHeld(SingleGameContent::BUSY_ID));
        ASSERT_TRUE(players()->playerData());
        EXPECT_EQ(players()->playerData()->nick(), "Anna");
        EXPECT_EQ(players()->playerData()->userID(), "human_user");
        const struct {
            const char* id;
            const char* nick;
        } users[] = {{"human_user", "Anna"}, {"player_1", "Bērziņš"}, {"player_2", "Player 2"}};
        // The typed nick goes to the human user and the replaced preset to `player_1`, while
        // `player_2` keeps the untouched preset.
        for (const auto& u : users) {
            auto user = games()->getUserByID(u.id);
            ASSERT_TRUE(user) << u.id;
            EXPECT_EQ(user->nick(), u.nick);
        }
        // Exactly two notes, and the order counts: the game is announced before the connection is
        // asked for.
        ASSERT_EQ(bus.size(), 2u);
        EXPECT_EQ(bus[0].id, game::GameListManagerEvent::ADD_GAME);
        EXPECT_EQ(bus[1].id, game::GameConnectionManagerEvent::CONNECT);
        EXPECT_EQ(bus[1].type, game::GameConnectionType::LOCAL);
        ASSERT_TRUE(bus[0].game);
        EXPECT_EQ(bus[0].game->id(), SingleGameContent::GAME_ID);
        EXPECT_EQ(bus[0].game->mazaVesk(), little);
        EXPECT_TRUE(bus[0].game->galds());
        // Only the human sits in the announced game at this point; the other two users are known
        // to the game service but not yet in its list. The entry is the very object held as player
        // data, not an equal copy.
        ASSERT_EQ(bus[0].game->userList()->size(), 1u);
        EXPECT_EQ(bus[0].game->userList()->front(), players()->playerData());
        EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(dialog.get())) << "the dialog leaves";
        EXPECT_TRUE(dialog->disposed());
        busy()->removePreloadItem(SingleGameContent::BUSY_ID);
    }
}

TEST_F(SingleGameTest, ClosingDuringTheSlideOutAfterOkMakesNoGame) {
    auto dialog = open();
    const auto& form = dialog->content();
    type(*form->userInput(), "Anna");
    form->okButton()->dispatchEventWith(platform::Event::TRIGGERED);
    // At 300 the slide-out is still under way, as the test above finds nothing made even at 500,
    // so the close arrives before the game would be created.
    frame(300);
    dialog->closeButton()->dispatchEventWith(platform::Event::TRIGGERED);
    // Runs far beyond the 700 after which a game would exist, so a creation that was merely
    // delayed would show up too.
    frame(2000);
    EXPECT_TRUE(bus.empty());
    EXPECT_FALSE(busy()->isHeld(SingleGameContent::BUSY_ID));
    EXPECT_FALSE(games()->getUserByID("human_user"));
    EXPECT_FALSE(platform::PopUpManager::instance().isPopUp(dialog.get()));
}

}  // namespace
}  // namespace vesk::screens::menu
