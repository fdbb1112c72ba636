#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"
#include "platform/core/Data.hpp"

namespace vesk::game {

// The seat ids; the seats follow one another FIRST, SECOND, THIRD, FIRST.
class PlayerPositions {
    // The process's one copies of the three ids and of NONE, side by side in this order, so that one of them is
    // told by its address with one comparison.
    static inline const std::string ONE_COPIES[4] = {"PlayerPositions.FIRST", "PlayerPositions.SECOND",
                                                     "PlayerPositions.THIRD", ""};

public:
    static inline const std::string& FIRST = ONE_COPIES[0];   // the first user's seat, first dealer
    static inline const std::string& SECOND = ONE_COPIES[1];  // the second user's seat
    static inline const std::string& THIRD = ONE_COPIES[2];   // the third user's seat
    static inline const std::string& NONE = ONE_COPIES[3];    // no seat: what a seat query gives when there is none

    // Whether the text is one of the three seat ids.
    static bool isPosition(std::string_view seat);

    // The process's one copy of a seat id (so it can be handed out by reference), or NONE for a text that is no
    // seat id.
    static const std::string& canonical(std::string_view seat);

    // The seat's place in the order (FIRST 0, SECOND 1, THIRD 2), or -1 for a text that is no seat id. The engine
    // keeps what it knows per seat in arrays indexed by this; the one copy of an id is told by its address.
    static int indexOf(const std::string& seat) {
        const int place = placeOf(seat);
        if (place >= 0) return place < 3 ? place : -1;
        return indexOfText(seat);
    }
    // Whether two texts name the same seat. The one copies of the ids (and NONE) are told apart by address; a
    // copy is compared as text, and the seat ids differ in their length or their last letter, which are looked at
    // before the whole text (this runs for every card played).
    static bool same(const std::string& a, const std::string& b) {
        if (&a == &b) return true;
        if (isOneCopy(a) && isOneCopy(b)) return false;
        if (a.size() != b.size() || (!a.empty() && a.back() != b.back())) return false;
        return a == b;
    }
    // The first pair of `seat` in a list of pairs keyed by seat, borrowed from the list; null when none. The
    // seats are compared as by same().
    static foundation::KeyPairVO* pairIn(const std::vector<std::shared_ptr<foundation::KeyPairVO>>& list,
                                         const std::string& seat) {
        for (const auto& pair : list) {
            if (pair && same(pair->id(), seat)) return pair.get();
        }
        return nullptr;
    }
    // A text as the data of a dispatch: a seat id travels as its one copy, so that queuing or relaying it copies
    // no text; any other text is carried as it is.
    static platform::Data asData(const std::string& text) {
        const int index = indexOf(text);
        return index < 0 ? platform::Data(text) : platform::Data::constantText(atIndex(index));
    }
    // A pair of a seat and a value. A seat id is held as its one copy, so that the pairs the engine makes for
    // every card played and every trick copy no text; any other text is copied.
    static std::shared_ptr<foundation::KeyPairVO> pairOf(const std::string& seat, platform::Data value) {
        const int index = indexOf(seat);
        if (index < 0) return std::make_shared<foundation::KeyPairVO>(seat, std::move(value));
        return std::make_shared<foundation::KeyPairVO>(foundation::AbstractVO::ConstantId{atIndex(index)},
                                                       std::move(value));
    }
    // The seat id at a place of the order; NONE outside 0 to 2. In the header: the engine asks on every step.
    static const std::string& atIndex(int index) {
        return ONE_COPIES[static_cast<unsigned>(index) < 3U ? static_cast<unsigned>(index) : 3U];
    }

    // The seat after `seat`; FIRST for a text that is no seat id.
    static const std::string& getNextPositionFromPosition(std::string_view seat);

    // The seat before `seat`; THIRD for a text that is no seat id.
    static const std::string& getPreviousPositionFromPosition(std::string_view seat);

private:
    static bool isOneCopy(const std::string& seat) { return placeOf(seat) >= 0; }
    // The place of a one copy in ONE_COPIES, or -1 for any other text.
    static int placeOf(const std::string& seat) {
        const std::uintptr_t offset =
            reinterpret_cast<std::uintptr_t>(&seat) - reinterpret_cast<std::uintptr_t>(&ONE_COPIES[0]);
        return offset < sizeof(ONE_COPIES) ? static_cast<int>(offset / sizeof(std::string)) : -1;
    }
    // indexOf for a copy of an id.
    static int indexOfText(std::string_view seat);
};

}  // namespace vesk::game
