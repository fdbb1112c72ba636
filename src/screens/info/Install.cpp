#include "screens/info/Install.hpp"

namespace vesk::screens::info {

void install() {}

}  // namespace vesk::screens::info
