#pragma once

#include <charconv>
#include <cstddef>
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

}  // namespace json_text
}  // namespace vesk::tools
