/*
 * Builds number labels with a counted word taken from the language service. inject() fetches the
 * services before the cell's parts are built, and dispose() releases them; without the language
 * service createResult() falls back to the number and a blank.
 */
#include "screens/game/components/AbstractResultTablePointCell.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/text/CountWords.hpp"
#include "foundation/injection/Injector.hpp"
#include "screens/game/components/FixedLabel.hpp"

namespace vesk::screens::game {

void AbstractResultTablePointCell::inject() {
    auto& injector = foundation::Injector::getInstance();
    language_ = injector.injectById<app::LanguageController>(app::LanguageController::ID);
    config_ = injector.injectById<app::AppConfigController>(app::AppConfigController::ID);
}

std::shared_ptr<app::AutoLabel> AbstractResultTablePointCell::createResult(double width, const std::string& result,
                                                                           const std::string& resultType) const {
    if (!language_) return FixedLabel::make(TEXT_STYLE, width, result + " ");
    std::uint64_t count = 0;
    const auto parsed = std::from_chars(result.data(), result.data() + result.size(), count);
    // MANY stands unless the whole text is an unsigned number: "12" is parsed to its end, while an
    // empty text, "-3" or "12a" keeps MANY.
    auto form = app::CountWords::Form::MANY;
    if (parsed.ec == std::errc() && parsed.ptr == result.data() + result.size()) {
        form = app::CountWords::formOf(config_ ? config_->currentLanguage() : std::string(), count);
    }
    std::string word = language_->getTextById(app::CountWords::textId(resultType, form), COLLECTION);
    // A language file without that form still has the word itself.
    if (word.empty()) word = language_->getTextById(resultType, COLLECTION);
    return FixedLabel::make(TEXT_STYLE, width, result + " " + word);
}

double AbstractResultTablePointCell::lineWidth() const {
    // A NaN width counts as 0 and the result is never below 1: w 100 with margins 5 and 5 gives
    // 90, w 8 gives 1.
    const double width = std::isnan(w()) ? 0.0 : w();
    return std::max(1.0, width - marginLeft - marginRight);
}

void AbstractResultTablePointCell::dispose() {
    AbstractResultTableCell::dispose();
    language_.reset();
    config_.reset();
}

}  // namespace vesk::screens::game
