#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

namespace vesk::platform {

// A record of named fields for lists and button groups whose rows read fields by name ("text",
// "thumbnail", "label"); held in a ListCollection as std::shared_ptr<DataRecord>.
class DataRecord {
public:
    DataRecord() = default;
    DataRecord(std::initializer_list<std::pair<const std::string, std::any>> fields) : fields_(fields) {}

    // A new shared record with the fields.
    static std::shared_ptr<DataRecord> make(std::initializer_list<std::pair<const std::string, std::any>> fields) {
        return std::make_shared<DataRecord>(fields);
    }

    // True when the field exists.
    bool has(const std::string& name) const { return fields_.count(name) != 0; }
    const std::any& get(const std::string& name) const;
    // The field as T, or `fallback` when it is missing or of another type.
    template <class T>
    T getAs(const std::string& name, T fallback = T{}) const {
        auto it = fields_.find(name);
        if (it == fields_.end()) return fallback;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return fallback;
    }
    // Sets a field, adding it when it is new.
    void set(const std::string& name, std::any value) { fields_[name] = std::move(value); }

private:
    std::map<std::string, std::any> fields_;
};

}  // namespace vesk::platform
