/*
 * Looks up a record's field by name; a missing one yields one shared empty value.
 */
#include "platform/ui/DataRecord.hpp"

namespace vesk::platform {

const std::any& DataRecord::get(const std::string& name) const {
    static const std::any none;
    auto it = fields_.find(name);
    return it == fields_.end() ? none : it->second;
}

}  // namespace vesk::platform
