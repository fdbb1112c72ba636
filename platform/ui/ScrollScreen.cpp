/*
 * Gives scrolling screens a style provider of their own, separate from ScrollContainer's.
 */
#include "platform/ui/ScrollScreen.hpp"

#include "platform/ui/StyleNameFunctionStyleProvider.hpp"

namespace vesk::platform {

std::shared_ptr<IStyleProvider> ScrollScreen::defaultStyleProvider() const { return globalStyleProvider; }

}  // namespace vesk::platform
