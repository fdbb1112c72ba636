#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/baseutils/SharedName.hpp"

namespace vesk::game {

// The peer message between seats. A plain value: a copy is independent of its source. Copies share one payload
// until one of them changes it, so a message sent to both other seats is not copied member by member.
class CommunicationMessage {
public:
    // Named text members of the payload.
    using Data = std::map<std::string, std::string>;

    CommunicationMessage() = default;

    // One of the MessageType ids.
    const std::string& type() const { return type_.text(); }
    void setType(std::string_view value) { type_ = foundation::SharedName(value); }

    // The kind of a request; null on commands and answers.
    const std::string* id() const { return id_ ? &id_->text() : nullptr; }
    void setId(std::string_view value) { id_ = foundation::SharedName(value); }
    void clearId() { id_.reset(); }

    // Set by no sender and read by no receiver; NaN when unset.
    double timestamp() const { return timestamp_; }
    void setTimestamp(double value) { timestamp_ = value; }

    // The payload members. The writable form is this copy's own: hold it only until the message is next copied.
    const Data& data() const { return data_ ? *data_ : empty(); }
    Data& data() { return own(); }
    // The payload member under `key`, or the empty text.
    const std::string& dataValue(const std::string& key) const;
    // Whether the payload holds a member under `key`.
    bool hasData(const std::string& key) const { return data_ && data_->count(key) != 0; }
    // Sets one payload member.
    void setData(const std::string& key, std::string value) { own()[key] = std::move(value); }

    // The sending seat's user id (its transport address).
    const std::string& sender() const { return sender_; }
    void setSender(std::string value) { sender_ = std::move(value); }

    // The one user id the message is addressed to; empty until it is sent to one user.
    const std::string& reciever() const { return reciever_; }
    void setReciever(std::string value) { reciever_ = std::move(value); }

    // The text form for diagnostics: id, type, timestamp, sender, reciever, data.
    std::string toString() const;

private:
    // The payload of this copy alone, taken out of the shared one first.
    Data& own();
    static const Data& empty();

    // Types and kinds are shared names, so that making or copying a message copies no text.
    foundation::SharedName type_;  // a MessageType value
    std::optional<foundation::SharedName> id_;  // the request kind, if any
    double timestamp_ = std::numeric_limits<double>::quiet_NaN();  // when it was made, in ms
    std::shared_ptr<Data> data_;  // the payload by key, shared by copies until one changes it
    std::string sender_;  // the sender's user id
    std::string reciever_;  // the addressee's user id
};

}  // namespace vesk::game
