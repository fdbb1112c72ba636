#include "screens/game/components/AbstractResultTablePointCell.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/injection/Injector.hpp"
#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void AbstractResultTablePointCell::inject() {
    language_ = foundation::Injector::getInstance().injectById<app::LanguageController>(app::LanguageController::ID);
}

std::shared_ptr<app::AutoLabel> AbstractResultTablePointCell::createResult(double width, const std::string& result,
                                                                           const std::string& resultType) const {
    const std::string word = language_ ? language_->getTextById(resultType, COLLECTION) : std::string();
    return FixedLabel::make(TEXT_STYLE, width, result + " " + word);
}

double AbstractResultTablePointCell::lineWidth() const {
    const double width = std::isnan(w()) ? 0.0 : w();
    return std::max(1.0, width - marginLeft - marginRight);
}

void AbstractResultTablePointCell::dispose() {
    AbstractResultTableCell::dispose();
    language_.reset();
}

}  // namespace vesk::screens::game
