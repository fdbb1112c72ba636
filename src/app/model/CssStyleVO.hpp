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
    // The properties (name, text) in order.
    using Pairs = std::vector<std::shared_ptr<foundation::KeyPairVO>>;
    // A property list that records may share; a record copies it before its first change.
    using Data = std::shared_ptr<const Pairs>;

    explicit CssStyleVO(const std::string& id, Pairs data = {});
    // A record over a list shared with others (the selectors of one rule).
    CssStyleVO(const std::string& id, Data data);

    // The style id, lower case.
    const std::string& id() const { return id_; }
    // Sets the id, dropping one leading "." and turning the rest to lower case.
    void setId(const std::string& id);
    // The properties in order; never absent.
    const Pairs& data() const { return *data_; }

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
    // Destroys every property not shared with another record and empties the list.
    void destroy();

    // A property's value as text (empty for a value that is no text).
    static std::string textOf(const foundation::KeyPairVO& pair);
    // ASCII lower case.
    static std::string lower(const std::string& text);

private:
    // The list, made this record's own (pairs copied) if others share it.
    Pairs& own();

    std::string id_;  // the style id as written
    Data data_;  // the properties (name, text), never null
    bool owned_ = true;  // whether the list and its pairs are this record's alone
};

}  // namespace vesk::app
