/*
 * Plays a whole game without a screen: it sets up the game services, seats one driven user and two
 * bots, and steps the clock until enough rounds are recorded. The random source, the clock, the
 * injector and the bot factory are shared by the process, so the run resets or replaces them at
 * the start and puts them back in order at its end. Events run from the clock move the seats, the
 * recorder listens to them and writes to the output, and the loop here only watches the recorder's
 * counters.
 */
#include "SelfPlay.hpp"

#include <iostream>
#include <nlohmann/json.hpp>

#include "HumanDriver.hpp"
#include "RoundRecorder.hpp"
#include "SelfPlayConfig.hpp"
#include "bot/VeskBot.hpp"
#include "foundation/displaylist/Notification.hpp"
#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionManagerEvent.hpp"
#include "game/connection/GameConnectionType.hpp"
#include "game/connection/LocalConnection.hpp"
#include "game/manager/GameConnectionManager.hpp"
#include "game/manager/PlayerGameManger.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/PlayerController.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Random.hpp"

namespace vesk::tools {

using namespace vesk::game;

namespace {

// Events a round may take at most before the game counts as stuck (a round takes a few hundred).
constexpr long EVENTS_PER_ROUND_LIMIT = 100000;

}  // namespace

// Returns 0 when all rounds were written without a fault, 1 when the game stalled or a round was
// faulty, and 2 when the setup failed before any play.
int SelfPlay::run(const SelfPlayOptions& options, std::ostream& out) {
    // Seeded before anything else is created, so that whatever draws from the installed source
    // depends on the seed. The earlier source is kept to be installed again.
    auto previousRandom = platform::Random::install(std::make_shared<platform::SeededRandom>(options.seed));
    auto& clock = platform::Clock::main();
    clock.reset();

    auto& injector = foundation::Injector::getInstance();
    injector.reset();
    CardVector deck;
    std::string why;
    if (!SelfPlayConfig::loadDeck(std::string(VESK_SOURCE_DIR) + "/content/config/card_config.xml", deck, why)) {
        std::cerr << "vesk-selfplay: " << why << '\n';
        platform::Random::install(previousRandom);
        return 2;
    }
    // The deck is moved into the configuration and must not be read from here on; later code gets
    // the cards through cardInfoList().
    injector.init(std::make_shared<SelfPlayConfig>(std::move(deck)));
    auto games = injector.injectById<GameController>(GameController::ID);
    auto players = injector.injectById<PlayerController>(PlayerController::ID);
    auto routing = injector.injectById<GameMessageController>(GameMessageController::ID);
    auto assets = injector.injectById<GameAssetsController>(GameAssetsController::ID);
    if (!games || !players || !routing || !assets || !assets->cardInfoList()) {
        std::cerr << "vesk-selfplay: the game services could not be set up\n";
        return 2;
    }

    // As the new-game dialog does: three users, the game with its options, the user as its first user.
    auto human = std::make_shared<UserVO>(LocalConnection::HUMAN_USER, "You");
    games->addUser(human);
    games->addUser(std::make_shared<UserVO>(LocalConnection::PLAYER_1, "Player 1"));
    games->addUser(std::make_shared<UserVO>(LocalConnection::PLAYER_2, "Player 2"));
    players->setPlayerData(human);
    auto game = std::make_shared<GameVO>("SINGLE_GAME", options.littleContract, true);
    games->addGame(game);
    // Only the user joins here. The two others must be in the game's user list once the local
    // connection is up, which is checked below.
    game->addUser(human);
    players->setCurrentGame(game);

    nlohmann::ordered_json header;
    header["game"] = {{"format", 2},
                      {"seed", options.seed},
                      {"seats", RoundRecorder::seats()},
                      {"users", {LocalConnection::HUMAN_USER, LocalConnection::PLAYER_1, LocalConnection::PLAYER_2}},
                      {"drivers", {options.human, "bot", "bot"}},
                      {"maza_vesk", options.littleContract},
                      {"galds", true},
                      {"suit_count", "list"}};
    // The header is the first line of the transcript, ahead of any round.
    out << header.dump() << '\n';

    // The factory and the connection manager both have to be in place before CONNECT is
    // dispatched, since the bots are expected to be seated as soon as that call returns.
    LocalConnection::setBotFactory(&bot::VeskBot::create);
    auto connections = std::make_shared<GameConnectionManager>();
    auto bus = foundation::Notification::mainNotification();
    bus->dispatch(GameConnectionManagerEvent::CONNECT, nullptr, GameConnectionType::LOCAL);
    auto transport = std::dynamic_pointer_cast<LocalConnection>(connections->connection());
    if (!transport || transport->botList().size() != 2 || game->userList()->size() != 3) {
        std::cerr << "vesk-selfplay: the computer players could not be seated\n";
        return 2;
    }

    RoundRecorder recorder(out, assets->cardInfoList());
    // The game screen: the user's seat, driven after the screen's pauses.
    auto seat = std::make_shared<PlayerGameManger>();
    auto driver = std::make_shared<HumanDriver>(seat, options.human == "random", options.littleContract,
                                                assets->cardInfoList());
    // The driver attaches before the recorder watches the seat, so that its card is already on the
    // table when the recorder hears of the same move.
    driver->attach();
    seat->init(game, human);
    recorder.watch(seat);
    for (const auto& bot : transport->botList()) {
        // The recorder finishes a round only after three seats have ended it, so both bots have to
        // be watched for any line to be written.
        if (auto veskBot = std::dynamic_pointer_cast<bot::VeskBot>(bot)) recorder.watch(veskBot->gameManager());
    }
    // The screen has activated: the handshake, then the messages the computer players sent meanwhile.
    seat->onInitReady();
    routing->activateReciever();
    routing->getSavedMessages(human->userID());

    int status = 0;
    long events = 0;
    long lastWritten = 0;
    // Each pass runs one clock event. The loop ends as soon as the last wanted round is written,
    // even if the next one has begun; that one leaves no line. With zero rounds asked for, no
    // event runs.
    while (recorder.roundsWritten() < options.rounds) {
        if (!clock.runNext()) {
            std::cerr << "vesk-selfplay: the game stopped in round " << recorder.roundsWritten()
                      << ": nothing is due on the clock\n";
            status = 1;
            break;
        }
        // A newly written round restarts the count, so the limit applies to each round and not to
        // the whole run. The 100001st event in a row without a new line stops the game.
        if (recorder.roundsWritten() != lastWritten) {
            lastWritten = recorder.roundsWritten();
            events = 0;
        } else if (++events > EVENTS_PER_ROUND_LIMIT) {
            std::cerr << "vesk-selfplay: round " << lastWritten << " does not end\n";
            status = 1;
            break;
        }
    }
    // Faulty rounds do not stop the loop; they only turn the final status into 1.
    if (recorder.faults() > 0) {
        std::cerr << "vesk-selfplay: " << recorder.faults() << " of " << recorder.roundsWritten()
                  << " rounds were faulty\n";
        status = 1;
    }
    out.flush();

    // Leaving the game: the screen's seat goes, then the exit button disconnects the transport.
    recorder.detach();
    driver->detach();
    seat->destroy();
    bus->dispatch(GameConnectionManagerEvent::DISCONNECT);
    connections->destroy();
    LocalConnection::setBotFactory({});
    // Drops what is still due on the clock, such as the steps of a round that had already begun.
    clock.reset();
    injector.reset();
    platform::Random::install(previousRandom);
    return status;
}

}  // namespace vesk::tools
