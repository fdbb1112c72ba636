#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vesk::tools {

// Appends JSON values to a line buffer in the layout of a compact nlohmann dump, so that a transcript line is built
// without a JSON object per round and leaves in one write.
namespace json_text {

// A JSON string: quote, backslash and control characters escaped as the dump does (\b \t \n \f \r, others as
// \u00xx in lower-case hex); every other byte, UTF-8 included, is copied as it stands.
inline void appendString(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;  // the start of the bytes not yet copied: runs that need no escape go in one append
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (byte) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                out += "\\u00";
                out += HEX[byte >> 4];
                out += HEX[byte & 0xF];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

// A JSON integer.
inline void appendNumber(std::string& out, long value) {
    // Most numbers of a line are seat indexes and small counts.
    if (value >= 0 && value < 10) {
        out += static_cast<char>('0' + value);
        return;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A JSON array of the items, each written by `write(out, item)`.
template <class List, class Write>
void appendArray(std::string& out, const List& list, Write write) {
    out += '[';
    bool first = true;
    for (const auto& item : list) {
        if (!first) out += ',';
        first = false;
        write(out, item);
    }
    out += ']';
}

// A line written through a cursor into a buffer that only grows: a transcript line is some two hundred small
// pieces, and each goes in with one room check and a copy instead of a string append. The buffer is the caller's,
// kept from line to line; what was written is `text()` until the next `start`.
class Line {
public:
    // A piece copied in a fixed size, so that a short text goes in with one copy of a known length.
    static constexpr std::size_t CHUNK = 32;

    explicit Line(std::string& buffer) : buffer_(buffer) { start(); }

    // Forgets what was written.
    void start() {
        if (buffer_.size() < START_ROOM) buffer_.resize(START_ROOM);
        at_ = 0;
    }
    void put(char c) {
        room(1);
        buffer_[at_++] = c;
    }
    // The bytes as they stand.
    void raw(std::string_view text) {
        room(text.size());
        std::memcpy(buffer_.data() + at_, text.data(), text.size());
        at_ += text.size();
    }
    // The first `size` bytes of a chunk of CHUNK bytes (all of which may be copied).
    void chunk(const char* bytes, std::size_t size) {
        room(CHUNK);
        std::memcpy(buffer_.data() + at_, bytes, CHUNK);
        at_ += size;
    }
    // A JSON string, escaped as appendString does.
    void string(std::string_view text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == '"' || byte == '\\') return escaped(text);
        }
        room(text.size() + 2);
        char* to = buffer_.data() + at_;
        *to = '"';
        std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        at_ += text.size() + 2;
    }
    // A JSON integer.
    void number(long value) {
        room(24);
        if (value >= 0 && value < 10) {
            buffer_[at_++] = static_cast<char>('0' + value);
            return;
        }
        char* to = buffer_.data() + at_;
        at_ = static_cast<std::size_t>(std::to_chars(to, to + 24, value).ptr - buffer_.data());
    }
    // Writes again the bytes written from `from` to `to`, as a piece that comes twice in a line.
    void repeat(std::size_t from, std::size_t to) {
        room(to - from);
        std::memcpy(buffer_.data() + at_, buffer_.data() + from, to - from);
        at_ += to - from;
    }
    // Replaces the last byte written (a list's trailing comma by its bracket).
    void replaceLast(char c) { buffer_[at_ - 1] = c; }
    std::size_t size() const { return at_; }
    std::string_view text() const { return {buffer_.data(), at_}; }

private:
    static constexpr std::size_t START_ROOM = 8192;

    void room(std::size_t more) {
        if (buffer_.size() - at_ < more) buffer_.resize(2 * (at_ + more));
    }
    void escaped(std::string_view text) {
        scratch_.clear();
        appendString(scratch_, text);
        raw(scratch_);
    }

    std::string& buffer_;
    std::size_t at_ = 0;
    std::string scratch_;  // an escaped string, rare in a transcript
};

}  // namespace json_text
}  // namespace vesk::tools
