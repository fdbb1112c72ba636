#include "platform/ui/TextFieldTextRenderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/text/FontRegistry.hpp"
#include "platform/ui/Label.hpp"

using namespace vesk::platform;

namespace {

const std::string kFontDir = std::string(VESK_SOURCE_DIR) + "/content/fonts";

class TextFieldTextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kFontDir + "/PTSerif-Regular.ttf")) {
            GTEST_SKIP() << "the app's fonts are not in " << kFontDir;
        }
        static bool registered = false;
        if (!registered) {
            registered = true;
            FontRegistry::main().registerFolder(kFontDir);
        }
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
    EXPECT_EQ(label->actualHeight(), oneLine) << "its own measured width never wraps the text";

    label->setWidth(std::floor(fullWidth / 2.0));
    label->validate();
    EXPECT_GT(label->actualHeight(), 1.5 * oneLine);
    auto* field = dynamic_cast<TextFieldTextRenderer*>(label->textRenderer())->textField();
    ASSERT_NE(field, nullptr);
    EXPECT_GE(field->numLines(), 2);

    label->setTextFormat(nullptr);
    label->validate();
    EXPECT_EQ(label->actualHeight(), 0.0) << "no format: nothing shown";
}
