#pragma once

namespace vesk::foundation::settings {

// Method names of the settings extension.
class NativeMethods {
public:
    static constexpr const char* GET_BY_ID = "getValueByID";
    static constexpr const char* SET_BY_ID = "setValueByID";
};

}  // namespace vesk::foundation::settings
