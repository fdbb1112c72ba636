/*
 * Names the native calls that ImmersiveMode makes through its context; the extension selects the
 * function by these strings, so spelling matters.
 */
#pragma once

namespace vesk::foundation::immersive {

// Method names of the immersive-mode extension.
class NativeMethods {
public:
    static constexpr const char* IS_SUPPORTED = "ImmersiveModeIsSupported";
    static constexpr const char* ACTIVATE = "ImmersiveModeActivate";
    static constexpr const char* GET_WIDTH = "ImmersiveModeWidth";
    static constexpr const char* GET_HEIGHT = "ImmersiveModeHeight";
};

}  // namespace vesk::foundation::immersive
