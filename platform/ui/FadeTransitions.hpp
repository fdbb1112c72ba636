#pragma once

#include <string>

#include "platform/display/Transitions.hpp"
#include "platform/ui/ScreenTransition.hpp"

namespace vesk::platform {

// Screen transitions that fade: the new screen in over the old one, the old one out over the new one, or both.
class FadeTransitions {
public:
    // The kit's default length and easing of a fade.
    static constexpr double DEFAULT_DURATION = 0.5;
    static constexpr const char* DEFAULT_EASE = Transitions::EASE_OUT;

    // The new screen fades in above the old one.
    static ScreenTransition createFadeInTransition(double duration = DEFAULT_DURATION,
                                                   const std::string& ease = DEFAULT_EASE);
    // The old screen fades out above the new one.
    static ScreenTransition createFadeOutTransition(double duration = DEFAULT_DURATION,
                                                    const std::string& ease = DEFAULT_EASE);
    // The old screen fades out while the new one fades in.
    static ScreenTransition createCrossfadeTransition(double duration = DEFAULT_DURATION,
                                                      const std::string& ease = DEFAULT_EASE);
};

}  // namespace vesk::platform
