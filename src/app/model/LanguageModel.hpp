#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/model/TextItem.hpp"
#include "foundation/injection/AbstractInjectable.hpp"

namespace vesk::app {

// The texts of the current language by collection id, each collection in file order.
class LanguageModel : public foundation::AbstractInjectable {
public:
    // Registry id.
    static inline const std::string ID = "LanguageModel.ID";

    // Collection id to that collection's texts.
    std::map<std::string, std::vector<std::shared_ptr<TextItem>>> languageList;
};

}  // namespace vesk::app
