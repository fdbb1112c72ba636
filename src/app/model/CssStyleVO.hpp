#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/baseutils/KeyPairVO.hpp"

namespace vesk::app {

// One style of a style sheet: its id (lower case, no leading ".") and its properties as name and text pairs.
class CssStyleVO final {
public:
    explicit CssStyleVO(const std::string& id, std::vector<std::shared_ptr<foundation::KeyPairVO>> data = {});

    // The style id, lower case.
    const std::string& id() const { return id_; }
    // Sets the id, dropping one leading "." and turning the rest to lower case.
    void setId(const std::string& id);
    // The properties in order; never absent.
    const std::vector<std::shared_ptr<foundation::KeyPairVO>>& data() const { return data_; }

    // The value of the first property of exactly that name, or the empty text.
    std::string getPropertyValueByID(const std::string& name) const;
    // Every property by name.
    std::map<std::string, std::string> getStyleObject() const;
    // True when a property's name equals the name without regard to case.
    bool hasProperty(const std::string& name) const;
    // Appends the property, or hands it to updateProperty when hasProperty says it exists.
    void addProperty(const std::string& name, const std::string& value);
    // Sets the value of the first property of exactly that name, if there is one.
    void updateProperty(const std::string& name, const std::string& value);
    // Destroys every property and empties the list.
    void destroy();

    // A property's value as text (empty for a value that is no text).
    static std::string textOf(const foundation::KeyPairVO& pair);
    // ASCII lower case.
    static std::string lower(const std::string& text);

private:
    std::string id_;  // the style id as written
    std::vector<std::shared_ptr<foundation::KeyPairVO>> data_;  // the properties (name, text)
};

}  // namespace vesk::app
