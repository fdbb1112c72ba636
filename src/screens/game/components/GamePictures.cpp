#include "screens/game/components/GamePictures.hpp"

#include "app/controller/AssetsController.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::game {

std::shared_ptr<platform::Texture> GamePictures::texture(const std::string& name, double width, double height) {
    auto assets = foundation::Injector::getInstance().injectById<app::AssetsController>(app::AssetsController::ID);
    return app::ShellPictures::findOr(assets.get(), name, "game screen picture", width, height, 0x80808080);
}

std::shared_ptr<platform::Image> GamePictures::image(const std::string& name, double width, double height) {
    return std::make_shared<platform::Image>(texture(name, width, height));
}

}  // namespace vesk::screens::game
