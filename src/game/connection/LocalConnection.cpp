#include "game/connection/LocalConnection.hpp"

#include <algorithm>
#include <iostream>

#include "foundation/injection/Injector.hpp"
#include "game/connection/GameConnectionEvent.hpp"
#include "game/service/GameController.hpp"

namespace vesk::game {

namespace {
LocalConnection::BotFactory& installedFactory() {
    static LocalConnection::BotFactory factory;
    return factory;
}
}  // namespace

LocalConnection::LocalConnection(GamePtr game, BotFactory factory)
    : gameInfo(std::move(game)),
      dispatcher_(std::make_shared<platform::Signal>()),
      recievedHeard_(dispatcher_->watch(GameConnectionEvent::MESSAGE_RECIEVED)),
      factory_(std::move(factory)) {}

LocalConnection::~LocalConnection() {
    for (const auto& bot : botList_) {
        if (bot) bot->destroy();
    }
}

void LocalConnection::setBotFactory(BotFactory factory) { installedFactory() = std::move(factory); }

const LocalConnection::BotFactory& LocalConnection::botFactory() { return installedFactory(); }

void LocalConnection::raise(const std::string& id, const platform::Data& data) {
    // Held for the dispatch: a listener may destroy this transport from inside it.
    auto signal = dispatcher_;
    if (signal) signal->dispatch(id, this, data);
}

void LocalConnection::connectToServer() {
    auto keep = sharedSelf();
    raise(GameConnectionEvent::CONNECTED, HUMAN_USER);
    if (!gameInfo) return;
    gameController = foundation::Injector::getInstance().injectById<GameController>(GameController::ID);
    const BotFactory& make = factory_ ? factory_ : installedFactory();
    if (!make) {
        std::cerr << "LocalConnection: no computer players are installed; the game gets no opponents\n";
        return;
    }
    std::vector<UserPtr> users;
    for (const auto& id : {PLAYER_1, PLAYER_2}) {
        UserPtr user = gameController ? gameController->getUserByID(id) : nullptr;
        if (!user) {
            std::cerr << "LocalConnection: no registered user \"" << id << "\"; that seat stays empty\n";
            continue;
        }
        if (auto bot = make(user)) {
            botList_.push_back(bot);
            users.push_back(user);
        }
    }
    // The third user may push the game screen at once, before the computer players open their seats.
    for (const auto& user : users) {
        if (gameInfo) gameInfo->addUser(user);
    }
    const auto bots = botList_;
    for (const auto& bot : bots) {
        if (gameInfo) bot->init(gameInfo);
    }
}

void LocalConnection::disconnectFromServer() { raise(GameConnectionEvent::DISCONECTED); }

void LocalConnection::sendMessageToAll(const std::shared_ptr<CommunicationMessage>& msg) {
    if (!gameInfo || !msg) return;
    auto keep = sharedSelf();
    // One delivery per other user of the list as it is now: a delivery may change the list.
    const foundation::SharedName sender = msg->senderName();
    const auto& users = *gameInfo->userList();
    const auto count = std::count_if(users.begin(), users.end(),
                                     [&sender](const UserPtr& user) { return user && !(user->userIDName() == sender); });
    deliver(msg, count);
}

void LocalConnection::sendMessageToUser(const std::string& id, const std::shared_ptr<CommunicationMessage>& msg) {
    // The caller holds the transport while it sends (the connection manager does).
    if (!gameInfo || !msg) return;
    // The routing service passes the addressee's own text: then it is set already.
    if (&id != &msg->reciever()) msg->setReciever(id);
    // Counted before the first delivery, which may readdress the message or change the list.
    const foundation::SharedName& to = msg->recieverName();
    std::ptrdiff_t count = 0;
    for (const auto& user : *gameInfo->userList()) count += user && user->userIDName() == to ? 1 : 0;
    deliver(msg, count);
}

void LocalConnection::deliver(const std::shared_ptr<CommunicationMessage>& msg, std::ptrdiff_t times) {
    for (std::ptrdiff_t i = 0; i < times; ++i) handArrival(msg, dispatcher_, recievedHeard_);
}

void LocalConnection::destroy() {
    auto keep = sharedSelf();
    if (gameInfo) {
        if (gameController) {
            gameController->removeGame(gameInfo);
            gameController->clean();
        }
        gameInfo->destroy();
        gameInfo.reset();
    }
    if (dispatcher_) dispatcher_->removeAll();
    dispatcher_.reset();
    holdArrival({});
    auto bots = std::move(botList_);
    botList_.clear();
    for (const auto& bot : bots) {
        if (bot) bot->destroy();
    }
    gameController.reset();
    centralDispatcher_.reset();
}

}  // namespace vesk::game
