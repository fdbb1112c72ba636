#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/baseutils/SharedName.hpp"
#include "game/vo/MessageFields.hpp"

namespace vesk::game {

// The peer message between seats. A plain value: a copy is independent of its source. What every addressee of
// one send reads (type, kind, sender, payload) is one record shared by the copies, and only the addressee is each
// copy's own; a copy that is changed takes a record of its own first, so a reader never changes another's message.
class CommunicationMessage {
public:
    // Named text members of the payload.
    using Data = MessageFields;

    CommunicationMessage() = default;

    // One of the MessageType ids.
    const std::string& type() const { return body().type.text(); }
    void setType(std::string_view value) { own().type = foundation::SharedName(value); }
    void setType(const foundation::SharedName& value) { own().type = value; }
    // Whether the type is that name: compared by identity.
    bool isType(const foundation::SharedName& value) const { return body().type == value; }

    // The kind of a request; null on commands and answers.
    const std::string* id() const { return body().hasId ? &body().id.text() : nullptr; }
    // The kind as the shared name it is held as; the empty name when there is none.
    const foundation::SharedName& idName() const { return body().id; }
    void setId(std::string_view value) { setId(foundation::SharedName(value)); }
    void setId(const foundation::SharedName& value) {
        Body& b = own();
        b.id = value;
        b.hasId = true;
    }
    void clearId() {
        Body& b = own();
        b.id = foundation::SharedName();
        b.hasId = false;
    }

    // Set by no sender and read by no receiver; NaN when unset.
    double timestamp() const { return body().timestamp; }
    void setTimestamp(double value) { own().timestamp = value; }

    // The payload members.
    const Data& data() const { return body().data; }
    // For writing at once: a copy of the message made while the reference is held would share what is written
    // through it.
    Data& data() { return own().data; }
    // The payload member under `key`, or the empty text. Each member is also found by a key held as a shared name
    // (MessageKeys), compared by identity.
    const std::string& dataValue(std::string_view key) const;
    const std::string& dataValue(const Data::Key& key) const;
    // Whether the payload member under `key` is that name (false without one).
    bool dataIs(std::string_view key, const foundation::SharedName& name) const {
        const Data::Value* value = data().value(key);
        return value != nullptr && value->is(name);
    }
    bool dataIs(const Data::Key& key, const foundation::SharedName& name) const {
        const Data::Value* value = data().value(key);
        return value != nullptr && value->is(name);
    }
    // Whether the payload holds a member under `key`.
    bool hasData(std::string_view key) const { return data().find(key) != nullptr; }
    // Sets one payload member to a text.
    void setData(std::string_view key, std::string value) { own().data.at(key).setText(std::move(value)); }
    void setData(const Data::Key& key, std::string value) { own().data.at(key).setText(std::move(value)); }
    // Sets one payload member to one of the system's names (a type, a state, a seat id), held as a shared name.
    void setName(std::string_view key, std::string_view name) { own().data.at(key).setName(name); }
    void setName(std::string_view key, const foundation::SharedName& name) { own().data.at(key).setName(name); }
    void setName(const Data::Key& key, std::string_view name) { own().data.at(key).setName(name); }
    void setName(const Data::Key& key, const foundation::SharedName& name) { own().data.at(key).setName(name); }

    // The sending seat's user id (its transport address). User ids are shared names: the few of a game are
    // compared by identity and copied without their text.
    const std::string& sender() const { return body().sender.text(); }
    const foundation::SharedName& senderName() const { return body().sender; }
    void setSender(std::string_view value) { own().sender = foundation::SharedName(value); }
    void setSender(const foundation::SharedName& value) { own().sender = value; }

    // The one user id the message is addressed to; empty until it is sent to one user.
    const std::string& reciever() const { return reciever_.text(); }
    const foundation::SharedName& recieverName() const { return reciever_; }
    void setReciever(std::string_view value) { reciever_ = foundation::SharedName(value); }
    void setReciever(const foundation::SharedName& value) { reciever_ = value; }

    // Makes the message empty again, as a new one, keeping its storage when no copy shares it (a seat's
    // factory uses its last message again this way).
    void clear();
    // The same, then made a message of that type, request kind (none when null) and sender at once.
    void renew(const foundation::SharedName& type, const foundation::SharedName* id, const foundation::SharedName& sender);

    // The text form for diagnostics: id, type, timestamp, sender, reciever, data.
    std::string toString() const;

private:
    // What the copies of one send share. Types and kinds are shared names, so that making a message copies no text.
    struct Body {
        foundation::SharedName type;  // a MessageType value
        foundation::SharedName id;    // the request kind, if any
        bool hasId = false;
        double timestamp = std::numeric_limits<double>::quiet_NaN();  // when it was made, in ms
        Data data;                       // the payload by key
        foundation::SharedName sender;  // the sender's user id
    };

    const Body& body() const { return body_ ? *body_ : empty(); }
    // The record to write to: made when there is none, copied when another message shares it.
    Body& own() { return body_ && body_.use_count() == 1 ? *body_ : ownAnew(); }
    Body& ownAnew();
    static const Body& empty();

    std::shared_ptr<Body> body_;        // none until something is set
    foundation::SharedName reciever_;  // the addressee's user id
};

}  // namespace vesk::game
