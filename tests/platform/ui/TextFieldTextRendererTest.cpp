/*
 * Measures a label drawn with the app's real fonts, so it compares sizes with each other instead
 * of expecting exact numbers. One label goes through single line, wrapping and no format,
 * validated after each change because sizes are updated only then.
 */
#include "platform/ui/TextFieldTextRenderer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/support/TestFonts.hpp"
#include "platform/ui/Label.hpp"

using namespace vesk::platform;

namespace {

class TextFieldTextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp() also keeps the test body from running, so missing fonts do not count
        // as a failure.
        if (!test::registerAppFonts()) GTEST_SKIP() << "the app's fonts are not in " << test::appFontFolder();
        // With no global factory the label has to choose its renderer itself, which the test then
        // checks by type.
        BaseTextRenderer::globalFactory = nullptr;
    }
    std::shared_ptr<const TextFormat> format = std::make_shared<TextFormat>(TextFormat{"Philosopher", 16.0, 0xffffff});
};

}  // namespace

TEST_F(TextFieldTextRendererTest, MeasuresWholePointsAndWrapsOnlyWhereTold) {
    auto label = std::make_shared<Label>();
    label->setTextFormat(format);
    label->setText("Latviešu valoda un Русский язык");
    label->validate();
    ASSERT_NE(dynamic_cast<TextFieldTextRenderer*>(label->textRenderer()), nullptr) << "the kit's renderer by default";
    const double oneLine = label->actualHeight();
    const double fullWidth = label->actualWidth();
    EXPECT_GT(fullWidth, 100.0);
    EXPECT_EQ(fullWidth, std::floor(fullWidth)) << "sizes in whole points";
    EXPECT_EQ(oneLine, std::floor(oneLine));

    label->setWidth(fullWidth);
    label->setWordWrap(true);
    label->validate();
    // The measured width must not be rounded below what the text needs, or a label given its own
    // width would break into a second line.
    EXPECT_EQ(label->actualHeight(), oneLine) << "its own measured width never wraps the text";

    label->setWidth(std::floor(fullWidth / 2.0));
    label->validate();
    // Half the width needs at least two lines; 1.5 leaves room for line spacing that is not an
    // exact multiple.
    EXPECT_GT(label->actualHeight(), 1.5 * oneLine);
    auto* field = dynamic_cast<TextFieldTextRenderer*>(label->textRenderer())->textField();
    ASSERT_NE(field, nullptr);
    EXPECT_GE(field->numLines(), 2);

    label->setTextFormat(nullptr);
    label->validate();
    EXPECT_EQ(label->actualHeight(), 0.0) << "no format: nothing shown";
}
