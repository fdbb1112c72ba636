#include "screens/tutorial/Install.hpp"

namespace vesk::screens::tutorial {

void install() {}

}  // namespace vesk::screens::tutorial
