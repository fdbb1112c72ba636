#include "SelfPlayConfig.hpp"

#include <iostream>
#include <pugixml.hpp>

#include "game/parser/CardConfigParser.hpp"
#include "game/service/CurrentGameController.hpp"
#include "game/service/CurrentGameModel.hpp"
#include "game/service/GameAssetsController.hpp"
#include "game/service/GameAssetsModel.hpp"
#include "game/service/GameController.hpp"
#include "game/service/GameMessageController.hpp"
#include "game/service/GameMessageModel.hpp"
#include "game/service/GameModel.hpp"
#include "game/service/PlayerController.hpp"
#include "game/service/PlayerModel.hpp"

namespace vesk::tools {

using namespace vesk::game;

SelfPlayConfig::SelfPlayConfig(const std::string& cardConfigPath) {
    auto assets = std::make_shared<GameAssetsModel>();
    assets->cardInfoList = std::make_shared<CardVector>(loadDeck(cardConfigPath));
    addInjectable(GameAssetsModel::ID, assets);
    addInjectable(GameModel::ID, std::make_shared<GameModel>());
    addInjectable(PlayerModel::ID, std::make_shared<PlayerModel>());
    addInjectable(CurrentGameModel::ID, std::make_shared<CurrentGameModel>());
    addInjectable(GameMessageModel::ID, std::make_shared<GameMessageModel>());
    addInjectable(GameAssetsController::ID, std::make_shared<GameAssetsController>());
    addInjectable(GameController::ID, std::make_shared<GameController>());
    addInjectable(PlayerController::ID, std::make_shared<PlayerController>());
    addInjectable(CurrentGameController::ID, std::make_shared<CurrentGameController>());
    addInjectable(GameMessageController::ID, std::make_shared<GameMessageController>());
}

CardVector SelfPlayConfig::loadDeck(const std::string& cardConfigPath) {
    pugi::xml_document document;
    const auto loaded = document.load_file(cardConfigPath.c_str());
    std::string reason;
    if (loaded) {
        CardVector deck = CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(document));
        if (CardConfigParser::checkDeck(deck, reason)) return deck;
    } else {
        reason = loaded.description();
    }
    std::cerr << "vesk-selfplay: card data " << cardConfigPath << " unusable (" << reason
              << "); playing with the built-in deck\n";
    CardVector deck;
    for (const auto& id : CardConfigParser::deckIds()) {
        const auto cut = id.find('_');
        const std::string type = id.substr(0, cut);
        const std::string suit = id.substr(cut + 1);
        unsigned points = 0;
        if (type == "ace") points = 11;
        if (type == "10") points = 10;
        if (type == "king") points = 4;
        if (type == "queen") points = 3;
        if (type == "jack") points = 2;
        deck.push_back(std::make_shared<CardVO>(id, suit, type, nullptr, points));
    }
    return deck;
}

}  // namespace vesk::tools
