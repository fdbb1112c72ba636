#pragma once

#include <memory>
#include <string>

#include "app/controller/AppConfigController.hpp"
#include "app/controller/LanguageController.hpp"
#include "app/text/AutoLabel.hpp"
#include "screens/game/components/AbstractResultTableCell.hpp"

namespace vesk::screens::game {

// A cell that shows numbers, each followed by the word of what it counts.
class AbstractResultTablePointCell : public AbstractResultTableCell {
public:
    static inline const std::string COLLECTION = "result_table";

    // A plain-text label of that width: the number, a blank and the word resultType ("points", "tricks") in the
    // form that the current language gives it after that number.
    std::shared_ptr<app::AutoLabel> createResult(double width, const std::string& result,
                                                 const std::string& resultType) const;

    void dispose() override;

protected:
    void inject() override;
    // Room for a line: w less the left and right margins.
    double lineWidth() const;

    std::shared_ptr<app::LanguageController> language_;
    std::shared_ptr<app::AppConfigController> config_;
};

}  // namespace vesk::screens::game
