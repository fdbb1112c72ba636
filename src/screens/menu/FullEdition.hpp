#pragma once

#include <string>

#ifndef VESK_FULL_EDITION_URL
#error "VESK_FULL_EDITION_URL is set by the build (CMakeLists.txt)"
#endif

namespace vesk::screens::menu {

// The full edition that the lite edition points to; its store address is a setting of the build.
class FullEdition {
public:
    FullEdition() = delete;

    // The store page of the full edition.
    static std::string storeUrl() {
        return VESK_FULL_EDITION_URL;
    }
};

}  // namespace vesk::screens::menu
