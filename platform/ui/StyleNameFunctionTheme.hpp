#pragma once

#include <memory>

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

// The base of a theme: hands out the style provider of each control class, filling the class's static slot
// `globalStyleProvider` the first time it is asked for. A theme registers its styling functions on these
// providers once; they stay in the slots for the app's life, so nothing needs to hold the theme.
class StyleNameFunctionTheme {
public:
    virtual ~StyleNameFunctionTheme() = default;

    // The provider of class T (T::globalStyleProvider), created when T has none yet.
    template <class T>
    static std::shared_ptr<StyleNameFunctionStyleProvider> getStyleProviderForClass() {
        if (!T::globalStyleProvider) T::globalStyleProvider = std::make_shared<StyleNameFunctionStyleProvider>();
        return T::globalStyleProvider;
    }
};

}  // namespace vesk::platform
