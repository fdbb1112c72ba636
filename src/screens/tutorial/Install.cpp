#include "screens/tutorial/Install.hpp"

#include <memory>

#include "app/config/VeskConfig.hpp"
#include "screens/tutorial/TutorialModel.hpp"

namespace vesk::screens::tutorial {

void install() {
    app::VeskConfig::provide(TutorialModel::ID, [] { return std::make_shared<TutorialModel>(); });
}

}  // namespace vesk::screens::tutorial
