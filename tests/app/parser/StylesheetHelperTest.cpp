/*
 * Checks the step from parsed style rules to style records, and the records themselves. Records
 * made from one selector list point at the same properties until one of them is changed or
 * destroyed, so the tests compare addresses as well as values.
 */
#include "app/parser/StylesheetHelper.hpp"

#include <gtest/gtest.h>

namespace vesk::app {
namespace {

// The first character goes whatever it is, so "ab" becomes "b", and "..Dotted" loses both dots.
// Selectors of a single character, "." and "x", would leave an empty id and give no record.
TEST(StylesheetHelper, RecordIdsDropTheFirstCharacterAndIgnoreCase) {
    const auto styles = StylesheetHelper::parseStringToStyleList(".MenuButton{color:#010203} ..Dotted{} .{} x{} ab{}");
    std::vector<std::string> ids;
    for (const auto& s : styles) ids.push_back(s->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"menubutton", "dotted", "b"}));
    EXPECT_EQ(styles[0]->getPropertyValueByID("color"), "#010203");
    EXPECT_TRUE(styles[1]->data().empty());
}

TEST(StylesheetHelper, RecordsOfOneSelectorListShareTheirPropertiesUntilOneChanges) {
    const auto styles = StylesheetHelper::parseStringToStyleList(".a, .b, .c { color: #010203; font-size: 12 } .d{}");
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(&styles[0]->data(), &styles[1]->data());
    EXPECT_EQ(&styles[0]->data(), &styles[2]->data());
    EXPECT_NE(&styles[0]->data(), &styles[3]->data());

    // A change to one record reaches no other; destroying one leaves the others whole.
    styles[1]->updateProperty("color", "#ffffff");
    // By now the record has its own copy of the properties, so the added name stays unknown to the
    // others, where a missing property reads as an empty string.
    styles[1]->addProperty("leading", "3");
    EXPECT_EQ(styles[1]->getPropertyValueByID("color"), "#ffffff");
    EXPECT_EQ(styles[0]->getPropertyValueByID("color"), "#010203");
    EXPECT_EQ(styles[2]->getPropertyValueByID("leading"), "");
    styles[0]->destroy();
    EXPECT_TRUE(styles[0]->data().empty());
    EXPECT_EQ(styles[2]->getPropertyValueByID("color"), "#010203");
    EXPECT_EQ(styles[2]->getPropertyValueByID("fontSize"), "12");
    EXPECT_EQ(styles[1]->getPropertyValueByID("fontSize"), "12");
}

// A pair lacking either half is left out, not stored half empty.
TEST(StylesheetHelper, PairsNeedANameAndAValue) {
    const auto pairs = StylesheetHelper::parseObjectToKeyPair({{"color", "#fff"}, {"fontSize", ""}, {"", "x"}});
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]->id(), "color");
}

TEST(CssStyleVO, PropertyAccess) {
    CssStyleVO style(".Title");
    EXPECT_EQ(style.id(), "title");
    EXPECT_FALSE(style.hasProperty("color"));
    style.addProperty("fontSize", "12");
    style.addProperty("FONTSIZE", "14");  // found without regard to case, but updated only by the exact name
    EXPECT_TRUE(style.hasProperty("fontsize"));
    EXPECT_EQ(style.getPropertyValueByID("fontSize"), "12");
    style.updateProperty("fontSize", "16");
    EXPECT_EQ(style.getPropertyValueByID("fontSize"), "16");
    // Reading a value needs the exact name, unlike hasProperty, which ignores case.
    EXPECT_EQ(style.getPropertyValueByID("fontsize"), "");
    // The single entry shows that the "FONTSIZE" added above neither replaced the value nor made a
    // second property.
    EXPECT_EQ(style.getStyleObject(), (std::map<std::string, std::string>{{"fontSize", "16"}}));
    style.destroy();
    EXPECT_TRUE(style.data().empty());
}

}  // namespace
}  // namespace vesk::app
