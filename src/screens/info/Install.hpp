#pragma once

namespace vesk::screens::info {

// Provides the registry rows and screens of the rules and about screens and the short-rules pop-up.
void install();

}  // namespace vesk::screens::info
