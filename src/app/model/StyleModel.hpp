#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/CssStyleVO.hpp"
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::app {

// The styles of the current style sheet, in sheet order.
class StyleModel : public foundation::AbstractInjectable {
public:
    // Registry id (not the class name followed by ".ID").
    static inline const std::string ID = "StyleMode.ID";

    // The style records; absent until the first sheet has been read.
    std::optional<std::vector<std::shared_ptr<CssStyleVO>>> cssStyleList;
};

}  // namespace vesk::app
