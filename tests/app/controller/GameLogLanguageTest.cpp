#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/commands/LoadLanguageCommand.hpp"
#include "app/commands/ParseLanguageCommand.hpp"
#include "app/support/ShellFixture.hpp"
#include "game/domain/GameVOEvent.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/parser/InitializeDeckCommand.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageControllerEvent.hpp"
#include "game/service/LogEvent.hpp"
#include "game/vo/GameVO.hpp"
#include "game/vo/UserMessageVO.hpp"
#include "game/vo/UserVO.hpp"

namespace vesk::app {
namespace {

using namespace vesk::game;

// The language and the first log line that the dealing seat writes in it, from the shipped language files.
struct LogCase {
    const char* language;
    const char* line;
};

// Names the case by its language in failure messages.
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.language; }

// Three user seats over the registry of the real app, with the shipped content: the log lines must come from
// the language service that the shell loaded, in the language chosen.
class GameLogLanguage : public testing::ShellFixture, public ::testing::WithParamInterface<LogCase> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The shipped content folder instead of the test fixture.
        assets = std::make_shared<platform::AssetManager>(1.0, std::vector<std::string>{VESK_SOURCE_DIR});
        assetsController()->addAssets(assets);
    }

    void TearDown() override {
        for (const auto& seat : seats) seat->destroy();
        seats.clear();
        ShellFixture::TearDown();
    }

    // Runs the start-up's language and deck steps for the language code.
    void loadContent(const std::string& code) {
        appConfig()->setCurrentLanguage(code);
        auto load = std::make_shared<LoadLanguageCommand>("load_language");
        load->start();
        assets->enqueue("content/config/card_config.xml");
        assets->loadQueue([](double) {});
        runClock();
        std::make_shared<ParseLanguageCommand>("parse_language")->start();
        std::make_shared<InitializeDeckCommand>()->start();
    }

    // Seats the three users, opens the game as the game screen and the computer players do, and gives the log
    // lines written until the first deal.
    std::vector<std::string> logUntilTheDeal() {
        auto game = std::make_shared<GameVO>("SINGLE_GAME", true, true);
        for (const auto& [id, nick] : {std::pair{"human_user", "Anna"}, {"player_1", "Bruno"}, {"player_2", "Clara"}}) {
            game->addUser(std::make_shared<UserVO>(id, nick));
        }
        auto routing = service<GameMessageController>(GameMessageController::ID);
        auto log = service<CurrentGameController>(CurrentGameController::ID);
        EXPECT_TRUE(routing && log);
        if (!routing || !log) return {};

        // The in-process delivery: every message goes straight back to the routing service, addressed.
        GameMessageController* router = routing.get();
        routing->dispatcher()->add("echo", [router](const std::string& id, platform::Object*, const platform::Data& data) {
            if (id != GameMessageControllerEvent::SEND_MESSAGE_TO_USER) return;
            const auto* send = dataCast<std::shared_ptr<UserMessageVO>>(&data);
            if (send == nullptr || !*send || !(*send)->msg) return;
            (*send)->msg->setReciever((*send)->userID);
            router->recievedMessage((*send)->msg);
        });
        std::vector<std::string> lines;
        log->dispatcher()->add("log", [&lines](const std::string& id, platform::Object*, const platform::Data& data) {
            if (id == LogEvent::ADD_LOG_MESSAGE) lines.push_back(dataCast<std::string>(data));
        });

        routing->deactivateReciever();
        for (const auto& user : *game->userList()) {
            auto seat = std::make_shared<PlayerGameManger>();
            PlayerGameManger* self = seat.get();
            seat->dispatcher()->add("owner", [self](const std::string& id, platform::Object*, const platform::Data&) {
                if (id == GameVOEvent::GAME_INITED) self->startGame();
            });
            seat->init(game, user);
            seat->onInitReady();
            seats.push_back(seat);
        }
        routing->activateReciever();
        routing->getSavedMessages();
        for (int steps = 0; lines.empty() && steps < 1000 && platform::Clock::main().runNext(); ++steps) {
        }
        routing->dispatcher()->remove("echo");
        log->dispatcher()->remove("log");
        return lines;
    }

    std::vector<std::shared_ptr<PlayerGameManger>> seats;
};

TEST_P(GameLogLanguage, TheDealersLogLineComesFromTheLoadedLanguage) {
    loadContent(GetParam().language);
    ASSERT_EQ(service<GameAssetsController>(GameAssetsController::ID)->cardInfoList()->size(), 26u)
        << "the deck step read the shipped card data";
    const auto lines = logUntilTheDeal();
    ASSERT_FALSE(lines.empty()) << "no seat wrote a log line";
    // The first user of the game deals the first round.
    EXPECT_EQ(lines.front(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, GameLogLanguage,
                         ::testing::Values(LogCase{"de", "Anna gibt die Karten."}, LogCase{"lv", "Anna dala kārtis."}),
                         [](const auto& named) { return std::string(named.param.language); });

}  // namespace
}  // namespace vesk::app
