/*
 * Turns messages into JSON text and back, and refuses text that does not form a known message.
 * Incoming text passes from `createMessageFromJSON` to `parseMessage`, which checks size, nesting
 * and member types and fills a message, and then to `isValidMessage`, which checks the content
 * against the message type and a table of request shapes. The first failed check ends the work
 * with a reason for the log. The way out makes none of these content checks.
 */
#include "game/utils/MessageHelper.hpp"

#include <array>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/domain/GameCommand.hpp"
#include "game/domain/GameConnectionMessage.hpp"
#include "game/domain/GameMessage.hpp"
#include "game/domain/GameRoundEvent.hpp"
#include "game/domain/GameTurnEvent.hpp"
#include "game/domain/MessageType.hpp"
#include "game/domain/TurnDecisionEvent.hpp"

namespace vesk::game {

namespace {

using Json = nlohmann::json;

// What a request of one kind must carry: fixed payload members and members that must be present.
struct RequestShape {
    // The request's id, which selects the shape.
    const std::string* kind;
    // Payload members that must be present with exactly this value.
    std::vector<std::pair<std::string, const std::string*>> fixed;
    // Payload members that must be present; their text is not compared here.
    std::vector<std::string> required;
};

const std::vector<RequestShape>& requestShapes() {
    // A new request kind needs a row here, or both the request and the answers to it are refused.
    // A played card, for example, has the id `MOVE`, the type `TURN_STATE`, the state `MOVE` and
    // some `cardID`.
    static const std::vector<RequestShape> shapes{
        {&GameMessage::GAME_CARDS, {{"type", &GameMessage::GAME_CARDS}}, {"cardList", "tableCards"}},
        {&GameMessage::ROUND_DECISION, {{"type", &GameMessage::ROUND_DECISION}}, {"decision"}},
        {&GameTurnEvent::MOVE, {{"type", &GameMessage::TURN_STATE}, {"state", &GameTurnEvent::MOVE}}, {"cardID"}},
        {&GameTurnEvent::END, {{"type", &GameMessage::TURN_STATE}, {"state", &GameTurnEvent::END}}, {"winner"}},
        {&GameRoundEvent::DIGGED, {{"type", &GameMessage::ROUND_STATE}, {"state", &GameRoundEvent::DIGGED}},
         {"cards"}},
        {&GameRoundEvent::ENDED, {{"type", &GameMessage::ROUND_STATE}, {"state", &GameRoundEvent::ENDED}}, {}},
        {&GameMessage::GAME_INITED, {{"type", &GameMessage::GAME_INITED}}, {}},
        {&GameConnectionMessage::USER_INIT, {{"type", &GameConnectionMessage::USER_INIT}}, {"gameID"}},
    };
    return shapes;
}

// Null means an unknown kind. The pointer stays valid because the table is static and does not
// change.
const RequestShape* shapeOf(const std::string& kind) {
    for (const auto& shape : requestShapes()) {
        if (*shape.kind == kind) return &shape;
    }
    return nullptr;
}

bool isOneOf(const std::string& value, std::initializer_list<const std::string*> options) {
    for (const auto* option : options) {
        if (*option == value) return true;
    }
    return false;
}

// Returns false so that a check can store its reason and leave in one statement.
bool fail(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// Reads an optional text member: absent and null give the empty text, anything but a string is refused.
bool readText(const Json& object, const char* name, std::string& out, std::string& reason) {
    // An absent or null member leaves `out` as it was, so a caller that reuses one string must
    // clear it between calls.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return fail(reason, std::string("member \"") + name + "\" is not a text");
    out = it->get<std::string>();
    return true;
}

}  // namespace

// A null message gives the empty text, which `parseMessage` refuses as malformed.
std::string MessageHelper::convertMessageToJSON(const CommunicationMessage* source) {
    if (source == nullptr) return {};
    Json out = Json::object();
    // A missing id is written as null, not as an empty text, because the checks ask whether an id
    // is there at all.
    out["id"] = source->id() ? Json(*source->id()) : Json(nullptr);
    out["type"] = source->type();
    // JSON has no form for infinity or NaN. Read back, the null leaves the new message's timestamp
    // as it was constructed.
    out["timestamp"] = std::isfinite(source->timestamp()) ? Json(source->timestamp()) : Json(nullptr);
    out["sender"] = source->sender();
    out["reciever"] = source->reciever();
    Json data = Json::object();
    for (const auto& [key, value] : source->data()) data[key.text()] = value.text();
    out["data"] = std::move(data);
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Callers must expect null, which stands for any refusal; the reason goes to the error stream
// alone.
std::shared_ptr<CommunicationMessage> MessageHelper::createMessageFromJSON(std::string_view source) {
    std::string reason;
    auto message = parseMessage(source, reason);
    if (!message) std::cerr << "vesk: refused a peer message: " << reason << "\n";
    return message;
}

// `reason` is set when null is returned; on success it keeps its earlier content.
std::shared_ptr<CommunicationMessage> MessageHelper::parseMessage(std::string_view source, std::string& reason) {
    // Checked before parsing, so an oversized text costs no parse. A text of exactly the limit
    // passes.
    if (source.size() > MAX_JSON_SIZE) {
        reason = "the text is " + std::to_string(source.size()) + " bytes long, more than " +
                 std::to_string(MAX_JSON_SIZE);
        return nullptr;
    }
    // A message nests two levels deep; deeper values are not kept, so a hostile text cannot build a deep tree.
    bool tooDeep = false;
    // The outer object has depth 0, its members 1 and the payload's members 2. In
    // {"data":{"x":{"y":"z"}}} the key "y" is at depth 3 and sets the flag. An empty object as "x"
    // stays at depth 2 and is refused further down as not a text. The flag is needed because
    // dropped values alone would leave a shortened message that parses well.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > 2) tooDeep = true;
        return depth <= 2;
    };
    // The final `false` turns exceptions off, so a syntax error, including extra text after the
    // object, comes back as a discarded value.
    const Json parsed = Json::parse(source.begin(), source.end(), limitDepth, false);
    if (parsed.is_discarded()) {
        reason = "the text is not well-formed JSON";
        return nullptr;
    }
    if (tooDeep) {
        reason = "the text nests deeper than a message does";
        return nullptr;
    }
    if (!parsed.is_object()) {
        reason = "the text is not a JSON object";
        return nullptr;
    }
    static const std::array<const char*, 6> known{"id", "type", "timestamp", "data", "sender", "reciever"};
    // Applies to the outer members only. An unknown payload member is kept, and an absent outer
    // member is left to the later checks.
    for (const auto& [key, value] : parsed.items()) {
        bool isKnown = false;
        for (const char* name : known) isKnown = isKnown || key == name;
        if (!isKnown) {
            reason = "unknown member \"" + key + "\"";
            return nullptr;
        }
    }

    auto message = std::make_shared<CommunicationMessage>();
    std::string text;
    if (!readText(parsed, "type", text, reason)) return nullptr;
    message->setType(text);
    text.clear();
    if (!readText(parsed, "sender", text, reason)) return nullptr;
    message->setSender(text);
    text.clear();
    if (!readText(parsed, "reciever", text, reason)) return nullptr;
    message->setReciever(text);

    // Null and absent both leave the id unset, while an empty text counts as an id and then fails
    // as an unknown kind if the message is a request.
    if (const auto it = parsed.find("id"); it != parsed.end() && !it->is_null()) {
        if (!it->is_string()) {
            reason = "member \"id\" is not a text";
            return nullptr;
        }
        message->setId(it->get<std::string>());
    }
    if (const auto it = parsed.find("timestamp"); it != parsed.end() && !it->is_null()) {
        if (!it->is_number()) {
            reason = "member \"timestamp\" is not a number";
            return nullptr;
        }
        message->setTimestamp(it->get<double>());
    }
    if (const auto it = parsed.find("data"); it != parsed.end() && !it->is_null()) {
        if (!it->is_object()) {
            reason = "member \"data\" is not an object";
            return nullptr;
        }
        // Payload values must be texts, so a number such as 5 is refused rather than converted.
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) {
                reason = "payload member \"" + key + "\" is not a text";
                return nullptr;
            }
            message->setData(key, value.get<std::string>());
        }
    }
    // Comes last because its rules tie type, id and payload together, so all three must be filled
    // in first.
    if (!isValidMessage(*message, reason)) return nullptr;
    return message;
}

// Sender, receiver and timestamp are not examined, and extra payload members do not matter.
bool MessageHelper::isValidMessage(const CommunicationMessage& message, std::string& reason) {
    const std::string& type = message.type();
    if (type == MessageType::COMMAND) {
        if (message.id()) return fail(reason, "a command carries an id");
        const std::string& command = message.dataValue("command");
        if (!isOneOf(command, {&GameCommand::MAKE_DECISION, &GameCommand::MAKE_MOVE, &GameCommand::DEAL,
                               &GameCommand::ADD_MESSAGE})) {
            return fail(reason, "unknown command \"" + command + "\"");
        }
        // Presence is enough, so an empty chat line passes.
        if (command == GameCommand::ADD_MESSAGE && !message.hasData("txt")) {
            return fail(reason, "a chat line without \"txt\"");
        }
        return true;
    }
    if (type == MessageType::INFO_RESPONSE) {
        if (message.id()) return fail(reason, "an answer carries an id");
        const std::string& kind = message.dataValue("msgID");
        // Answers are looked up in the same table as requests, so an answer must name one of the
        // request kinds.
        if (shapeOf(kind) == nullptr) return fail(reason, "an answer to the unknown kind \"" + kind + "\"");
        return true;
    }
    if (type == MessageType::INFO_REQUEST) {
        if (!message.id()) return fail(reason, "a request without an id");
        // The check above makes it valid to read the id here.
        const RequestShape* shape = shapeOf(*message.id());
        if (shape == nullptr) return fail(reason, "a request of the unknown kind \"" + *message.id() + "\"");
        for (const auto& [key, value] : shape->fixed) {
            // Value and presence are both asked for. A request with the id `MOVE` and the state
            // `END` is refused even if it carries a `cardID`.
            if (message.dataValue(key) != *value || !message.hasData(key)) {
                return fail(reason, "a request of kind \"" + *message.id() + "\" whose \"" + key + "\" is not \"" +
                                        *value + "\"");
            }
        }
        for (const auto& key : shape->required) {
            if (!message.hasData(key)) {
                return fail(reason, "a request of kind \"" + *message.id() + "\" without \"" + key + "\"");
            }
        }
        // Runs after the loop over required members, so the bid is known to be present and just
        // its value is in question.
        if (*shape->kind == GameMessage::ROUND_DECISION &&
            !isOneOf(message.dataValue("decision"), {&TurnDecisionEvent::TAKE_CARDS, &TurnDecisionEvent::TAKE_VESK,
                                                     &TurnDecisionEvent::TAKE_LITTLE_VESK,
                                                     &TurnDecisionEvent::PASS})) {
            return fail(reason, "an unknown bid \"" + message.dataValue("decision") + "\"");
        }
        return true;
    }
    return fail(reason, "unknown message type \"" + type + "\"");
}

// Null gives null; how deep the copy goes is up to the message's copy constructor.
std::shared_ptr<CommunicationMessage> MessageHelper::copyMessage(const CommunicationMessage* source) {
    if (source == nullptr) return nullptr;
    return std::make_shared<CommunicationMessage>(*source);
}

}  // namespace vesk::game
