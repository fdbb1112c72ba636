#include "game/vo/CardVO.hpp"

namespace vesk::game {

CardVO::CardVO(std::string id, std::string suit, std::string type, std::shared_ptr<platform::Texture> img,
               unsigned points)
    : AbstractVO(std::move(id)), suit_(std::move(suit)), type_(std::move(type)), img_(std::move(img)), points_(points) {}

}  // namespace vesk::game
