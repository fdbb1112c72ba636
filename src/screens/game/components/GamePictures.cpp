#include "screens/game/components/GamePictures.hpp"

#include "app/controller/AssetsController.hpp"
#include "app/view/ShellPictures.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::screens::game {

namespace {

std::shared_ptr<app::AssetsController> assets() {
    // The service is looked up on each call and not kept here.
    return foundation::Injector::getInstance().injectById<app::AssetsController>(app::AssetsController::ID);
}

}  // namespace

std::shared_ptr<platform::Texture> GamePictures::texture(const std::string& name, double width, double height) {
    return app::ShellPictures::findOr(assets().get(), name, "game screen picture", width, height, 0x80808080);
}

std::shared_ptr<platform::Image> GamePictures::image(const std::string& name, double width, double height) {
    // No null check, unlike the unsized form: this relies on findOr giving a texture.
    return std::make_shared<platform::Image>(texture(name, width, height));
}

std::shared_ptr<platform::Texture> GamePictures::texture(const std::string& name) {
    return app::ShellPictures::find(assets().get(), name, "game screen picture");
}

std::shared_ptr<platform::Image> GamePictures::image(const std::string& name) {
    auto t = texture(name);
    return t ? std::make_shared<platform::Image>(t) : nullptr;
}

std::shared_ptr<platform::Scale9Image> GamePictures::scale9(const std::string& name, const platform::Rectangle& grid) {
    auto t = texture(name);
    return t ? std::make_shared<platform::Scale9Image>(t, grid) : nullptr;
}

std::shared_ptr<platform::Scale9Image> GamePictures::listRowSkin() {
    // The stretching middle starts 5 from the left and top and measures 30 by 10; the corners
    // around it keep their size.
    return scale9("inboxListRendererSkin", platform::Rectangle(5, 5, 30, 10));
}

}  // namespace vesk::screens::game
