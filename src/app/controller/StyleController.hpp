#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/CssStyleVO.hpp"
#include "app/model/StyleModel.hpp"
#include "app/model/TextFormat.hpp"
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::app {

// The style service: the text format of a style id, matched without regard to case.
class StyleController : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "StyleController.ID";

    // Looks up its model.
    void initInject() override;

    // Makes the list the current styles, replacing the previous list.
    void addCssStyleList(std::vector<std::shared_ptr<CssStyleVO>> styles);
    // The first record whose id equals the id without regard to case; nothing for an empty id or no match.
    std::shared_ptr<CssStyleVO> getCssStyleById(const std::string& id) const;
    // A new text format from the record of that id (left-aligned unless it says otherwise), or nothing.
    std::optional<TextFormat> getTextFormatByID(const std::string& id) const;
    // The record's properties by name, or nothing.
    std::optional<std::map<std::string, std::string>> getCssStyleObjectById(const std::string& id) const;
    // Destroys every record and empties the list.
    void removeAllItems();

private:
    std::shared_ptr<StyleModel> model_;  // holds the styles
};

}  // namespace vesk::app
