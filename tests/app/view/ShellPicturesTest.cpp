#include "app/view/ShellPictures.hpp"

#include <gtest/gtest.h>

#include "app/view/ViewTestSupport.hpp"

namespace vesk::app {
namespace {

class ShellPicturesTest : public viewtest::ViewFixture {};

TEST_F(ShellPicturesTest, APresentPictureIsGivenAsItIsWithoutADiagnostic) {
    auto flag = platform::Texture::fromColor(16, 12, 0xff112233);
    assets->addTexture("flag_lv", flag);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShellPictures::find(assetsController().get(), "flag_lv", "flag picture"), flag);
    EXPECT_EQ(ShellPictures::findOr(assetsController().get(), "flag_lv", "flag picture", 20, 20, 0xff445566), flag);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ShellPicturesTest, AMissingPictureIsNamedOnStandardErrorAndStoodInForWhenAsked) {
    const struct {
        const char* name;
        const AssetsController* service;
    } cases[] = {
        {"content without the picture", assetsController().get()},
        {"no asset service yet", nullptr},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        // find() gives null for a missing picture, while findOr() below makes a texture of the
        // asked size and colour.
        EXPECT_EQ(ShellPictures::find(c.service, "loader_block_9", "busy overlay's picture"), nullptr) << c.name;
        auto standIn = ShellPictures::findOr(c.service, "loader_block_9", "busy overlay's picture", 20, 10, 0xffbaa934);
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::string line = "vesk: the busy overlay's picture \"loader_block_9\" is missing\n";
        // Two lookups, two identical lines: a missing picture is reported on every lookup, not
        // just the first.
        EXPECT_EQ(said, line + line) << c.name;

        ASSERT_NE(standIn, nullptr) << c.name;
        EXPECT_EQ(standIn->width(), 20) << c.name;
        EXPECT_EQ(standIn->height(), 10) << c.name;
        EXPECT_EQ(standIn->source()->pixels().at(0), 0xffbaa934u) << c.name;
    }
}

}  // namespace
}  // namespace vesk::app
