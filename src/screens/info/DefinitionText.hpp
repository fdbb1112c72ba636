#pragma once

#include <memory>
#include <string>

#include "app/text/AutoLabel.hpp"
#include "foundation/displaylist/ExtendedSprite.hpp"

namespace vesk::screens::info {

// One bulleted term with its definition in a column of its own to the right: "• term – " then the definition,
// which wraps within the width the term leaves. The owner sets `w` before adding it.
class DefinitionText : public foundation::ExtendedSprite {
public:
    static inline const std::string bulletPoint = "• ";
    static inline const std::string seperator = " – ";
    // The narrowest column a definition gets, however long its term.
    static constexpr double MIN_DEFINITION_WIDTH = 1.0;

    DefinitionText(const std::string& thermID, const std::string& definitionID, const std::string& collection,
                   const std::string& style);

    const std::shared_ptr<app::AutoLabel>& therm() const { return therm_; }
    const std::shared_ptr<app::AutoLabel>& definition() const { return definition_; }

    // The taller of the two labels, each measured afresh.
    double height() const override;

    void dispose() override;

protected:
    void reportSize() override;

private:
    void onAddedToStage(platform::Event& event);
    void onLabelReady(platform::Event& event);

    std::shared_ptr<app::AutoLabel> therm_;
    std::shared_ptr<app::AutoLabel> definition_;
    int readyLabels_ = 0;
    bool done_ = false;
};

}  // namespace vesk::screens::info
