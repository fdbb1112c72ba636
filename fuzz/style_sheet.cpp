// Style sheets are content files a user may edit: any text is read as far as it goes, into records whose
// properties all have a name and a value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/parser/StylesheetHelper.hpp"

using vesk::app::StylesheetHelper;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view css(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto styles = StylesheetHelper::parseStringToStyleList(css, &problems);
    for (const auto& style : styles) {
        if (!style || style->id().empty()) std::abort();
        for (const auto& [name, value] : style->getStyleObject()) {
            if (name.empty() || value.empty()) std::abort();
        }
    }
    // A change to one record must not reach a record that shares its block.
    if (styles.size() >= 2) {
        const std::string before = styles[1]->getPropertyValueByID("color");
        styles[0]->updateProperty("color", "#fuzz");
        styles[0]->addProperty("color", "#fuzz2");
        if (styles[1]->getPropertyValueByID("color") != before) std::abort();
        for (const auto& style : styles) style->destroy();
    }
    return 0;
}
