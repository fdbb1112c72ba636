#pragma once

namespace vesk::screens::tutorial {

// Provides the registry rows and screens of the tutorial.
void install();

}  // namespace vesk::screens::tutorial
