/*
 * Runs one start-up step that reads the card data, checks it, attaches the face textures and hands
 * the finished deck to the deck service. execute() goes straight through these stages and leaves
 * by fail() at the first one that can't go on, so the service gets either a checked deck or
 * nothing. The references taken for a run are released before complete() or error() is called.
 */
#include "game/parser/InitializeDeckCommand.hpp"

#include <iostream>

#include "foundation/injection/Injector.hpp"
#include "game/parser/CardConfigParser.hpp"
#include "game/service/GameAssetsController.hpp"

namespace vesk::game {

InitializeDeckCommand::InitializeDeckCommand(std::string id, std::shared_ptr<IDeckAssetSource> source)
    : AbstractCommand(std::move(id)), givenSource_(std::move(source)) {}

void InitializeDeckCommand::fail(const std::string& why) {
    std::cerr << "vesk: " << STEP_ID << ": " << why << "\n";
    assets_.reset();
    deck_.reset();
    error();
}

void InitializeDeckCommand::execute() {
    auto& injector = foundation::Injector::getInstance();
    assets_ = givenSource_ ? givenSource_ : injector.injectById<IDeckAssetSource>(ASSETS_ID);
    deck_ = injector.injectById<GameAssetsController>(GameAssetsController::ID);
    dataFault_ = {};
    if (!assets_) return fail("no asset service to read the card data from");
    if (!deck_) return fail("no deck service \"" + GameAssetsController::ID + "\"");

    const auto document = assets_->getXml(ASSET_NAME);
    if (!document) {
        dataFault_.kind = MISSING_DATA;
        return fail("the card data \"" + ASSET_NAME + "\" (content/config/card_config.xml) is missing or unreadable");
    }
    // An empty document yields a null root with an empty name, so it fails here too.
    if (std::string(document->document_element().name()) != "cards") {
        dataFault_.kind = NO_CARDS;
        return fail("the card data has no \"cards\" root element");
    }
    auto deck = std::make_shared<CardVector>(CardConfigParser::parseDeckConfig(CardConfigParser::cardElements(*document)));
    if (!CardConfigParser::checkDeck(*deck, dataFault_)) return fail("the card data is broken: " + dataFault_.describe());

    // A card without its face still plays, but would show as nothing: say which faces are missing.
    std::string missing;
    for (const auto& card : *deck) {
        // checkDeck() has ruled out empty records, so each card can be used without a test.
        card->setImg(assets_->getTexture(card->id()));
        if (!card->img()) missing += (missing.empty() ? "\"" : ", \"") + card->id() + "\"";
    }
    if (!missing.empty()) std::cerr << "vesk: " << STEP_ID << ": no face picture for the cards " << missing << "\n";
    deck_->setCardInfoList(deck);
    // The document is dropped only after success; the local `document` pointer keeps it alive
    // until execute() returns.
    assets_->removeXml(ASSET_NAME);
    assets_.reset();
    deck_.reset();
    complete();
}

void InitializeDeckCommand::destroy() {
    assets_.reset();
    deck_.reset();
    // The handed-in source is kept from run to run and let go only here.
    givenSource_.reset();
    AbstractCommand::destroy();
}

}  // namespace vesk::game
