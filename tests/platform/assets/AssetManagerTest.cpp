/*
 * Checks how the asset manager finds, loads, names and drops files, using a small content folder
 * that is written anew for each test. Most tests queue folders or files, drive the loading to its
 * end on the fixture's clock and then ask for assets by file name without extension. Loading
 * proceeds in scheduled steps, so nothing happens until that clock runs. The later tests cover
 * pictures that are decoded only on first use and files that do not count as pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.hpp"
#include "platform/support/PngFixture.hpp"

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

// The folders are made first, because opening a file for writing does not create them. The
// temporary stream closes at the end of its statement, so the file is complete on return.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Writes a w x h PNG of one colour 0xAARRGGBB.
void writePng(const fs::path& p, int w, int h, std::uint32_t argb) {
    ASSERT_TRUE(vesk::platform::test::writePngOfColor(p, w, h, argb)) << p;
}

// A content folder in a temporary directory: good files, a broken picture and a broken XML document.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not delete each
        // other's files.
        root = fs::temp_directory_path() / ("vesk_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a missing folder is no
        // error here.
        fs::remove_all(root);
        writePng(root / "content/img/2x/card_a.png", 40, 60, 0xffff0000);
        // Lies in a subfolder to show that folders are searched deeply, and is half transparent to
        // make premultiplying visible.
        writePng(root / "content/img/2x/icons/half.png", 4, 4, 0x80ffffff);
        writeText(root / "content/img/2x/broken.png", "this is not a picture");
        // Shares its base name with the XML below, which splits its 20 x 10 pixels into two
        // squares of 10.
        writePng(root / "content/img/2x/sheet.png", 20, 10, 0xff00ff00);
        writeText(root / "content/img/2x/sheet.xml",
                  "<TextureAtlas imagePath=\"sheet.png\"><SubTexture name=\"left\" x=\"0\" y=\"0\" width=\"10\" "
                  "height=\"10\"/><SubTexture name=\"right\" x=\"10\" y=\"0\" width=\"10\" height=\"10\"/>"
                  "</TextureAtlas>");
        writeText(root / "content/config/card_config.xml", "<cards><card id=\"a\"/></cards>");
        // The inner card element is never closed, so parsing fails.
        writeText(root / "content/config/broken.xml", "<cards><card></cards>");
        writeText(root / "content/css/style.css", ".rulesText { color: #ffffff; }");
    }
    void TearDown() override { fs::remove_all(root); }

    // Loads the queue on a private clock; gives every progress value heard.
    std::vector<double> load(AssetManager& assets) {
        std::vector<double> heard;
        assets.loadQueue([&](double r) { heard.push_back(r); });
        // Runs one scheduled callback after another without real waiting. The second condition
        // ends the loop if the manager still counts as loading but has nothing scheduled.
        while (assets.isLoading() && clock.runNext()) {
        }
        return heard;
    }

    fs::path root;
    Clock clock;
};

}  // namespace

TEST_F(AssetManagerTest, LoadsFoldersAndFilesByNameAndReachesExactlyOneDespiteBrokenFiles) {
    AssetManager assets(2.0, {root.string()}, clock);
    assets.enqueue("content/img/2x");
    assets.enqueue("content/config");
    assets.enqueue("content/css/style.css");
    assets.enqueue("content/img/ad/missing.png");
    // Five files under img/2x with its subfolder, two in config, the style sheet, and the missing
    // picture, which is counted although it does not exist.
    EXPECT_EQ(assets.numQueuedAssets(), 9u);
    const auto heard = load(assets);

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1.0);
    // With the check above, 1.0 is heard exactly once, at the end. Writing i + 1 < size keeps the
    // unsigned arithmetic from wrapping, which size - 1 would do on an empty list.
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) {
        EXPECT_LT(heard[i], 1.0);
        EXPECT_LE(heard[i], heard[i + 1]);
    }
    EXPECT_FALSE(assets.isLoading());

    auto card = assets.getTexture("card_a");
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->width(), 20.0) << "40 pixels at scale 2";
    EXPECT_DOUBLE_EQ(card->height(), 30.0);
    EXPECT_TRUE(card->source()->opaque());
    ASSERT_TRUE(assets.getTexture("half")) << "subfolders are loaded too";
    // White at alpha 0x80 has each colour scaled to 255 * 128 / 255 = 128, so all four bytes are
    // 0x80.
    EXPECT_EQ(assets.getTexture("half")->source()->pixels()[0], 0x80808080u) << "premultiplied at load";
    // A file that fails to load leaves no entry, and asking for it gives null.
    EXPECT_FALSE(assets.getTexture("broken"));
    EXPECT_FALSE(assets.getTexture("missing"));
    EXPECT_FALSE(assets.getXml("broken"));
    ASSERT_TRUE(assets.getXml("card_config"));
    EXPECT_STREQ(assets.getXml("card_config")->document_element().name(), "cards");
    ASSERT_TRUE(assets.getByteArray("style"));
    // A file that is neither picture nor XML is kept as bytes, under its name without the
    // extension.
    EXPECT_EQ(assets.getByteArray("style")->size(), std::string(".rulesText { color: #ffffff; }").size());
}

TEST_F(AssetManagerTest, AtlasEntriesBecomeTexturesOfThePicture) {
    AssetManager assets(2.0, {root.string()}, clock);
    assets.enqueue("content/img/2x");
    load(assets);
    auto left = assets.getTexture("left");
    auto right = assets.getTexture("right");
    ASSERT_TRUE(left && right);
    // Atlas entries are regions of one shared source, not copies of its pixels.
    EXPECT_EQ(left->source(), assets.getTexture("sheet")->source());
    // The XML gives x = 10 and a size of 10 x 10 pixels; at scale 2 that is x = 5 and 5 x 5.
    EXPECT_EQ(right->region(), (Rectangle{5, 0, 5, 5})) << "pixels over the scale";
    EXPECT_EQ(assets.getTextureNames("ca"), std::vector<std::string>{"card_a"});
}

TEST_F(AssetManagerTest, EmptyOrMissingQueueStillReachesOne) {
    AssetManager assets(1.0, {root.string()}, clock);
    // With nothing to load, the listener still hears a single 1.0, so a caller waiting for it is
    // not left hanging.
    EXPECT_EQ(load(assets), std::vector<double>{1.0});
    assets.enqueue("nowhere/at/all");
    // The same manager loads a second time, and a path that does not exist adds no further
    // progress value.
    EXPECT_EQ(load(assets), std::vector<double>{1.0});
}

TEST_F(AssetManagerTest, AssetsCanBeAddedAndRemovedByName) {
    AssetManager assets(1.0, {root.string()}, clock);
    assets.enqueue("content/config/card_config.xml");
    assets.enqueue("content/css/style.css");
    load(assets);
    assets.addTexture("rules_background", Texture::fromColor(10, 10, 0xff000000));
    EXPECT_TRUE(assets.getTexture("rules_background"));
    assets.removeTexture("rules_background");
    assets.removeXml("card_config");
    assets.removeByteArray("style");
    EXPECT_FALSE(assets.getTexture("rules_background"));
    EXPECT_FALSE(assets.getXml("card_config"));
    EXPECT_FALSE(assets.getByteArray("style"));
    assets.removeXml("never_there");  // harmless
}

TEST_F(AssetManagerTest, ProgressListenerMayDestroyTheManager) {
    auto assets = std::make_unique<AssetManager>(1.0, std::vector<std::string>{root.string()}, clock);
    assets->enqueue("content/config");
    assets->loadQueue([&](double r) {
        // Destroys the manager from within its own callback, so it must not touch its members once
        // the listener has returned.
        if (r == 1.0) assets.reset();
    });
    while (assets && clock.runNext()) {
    }
    EXPECT_FALSE(assets);
    // A step still scheduled here would call into the destroyed manager.
    EXPECT_FALSE(clock.runNext()) << "nothing left scheduled";
}

TEST_F(AssetManagerTest, ALongClockAdvanceRunsOneStepSoThatAFrameComesBetweenSteps) {
    // Pictures big enough that each one fills a step's time.
    for (int i = 0; i < 4; ++i) writePng(root / ("content/big/p" + std::to_string(i) + ".png"), 1500, 1500, 0xff336699);
    AssetManager assets(1.0, {root.string()}, clock);
    assets.enqueue("content/big");
    assets.enqueue("content/config/card_config.xml");
    std::vector<double> heard;
    assets.loadQueue([&](double r) { heard.push_back(r); });
    ::testing::internal::CaptureStderr();
    int advances = 0;
    // The limit of 100 ends the test if loading gets stuck; the check for a final 1.0 then fails.
    while (assets.isLoading() && advances < 100) {
        const std::size_t before = heard.size();
        clock.advance(1000);  // far more than the pause between steps, as after a stall
        ++advances;
        // If each step scheduled the next inside the same advance, many would fit into 1000 ms and
        // several values would be heard here.
        EXPECT_LE(heard.size(), before + 1) << "one step per advance";
    }
    ::testing::internal::GetCapturedStderr();
    // A single advance would mean that the whole queue was loaded without room for a frame.
    EXPECT_GE(advances, 2);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    // By bytes: the big pictures weigh almost everything, the card data nearly nothing.
    if (heard.size() > 2) {
        // The four pictures are alike, so each is about a quarter of the bytes: a first step with
        // one gives about 0.25, and even one with three only about 0.75.
        EXPECT_LT(heard.front(), 0.9);
    }
}

TEST_F(AssetManagerTest, PicturesOnDemandAreDecodedWhenFirstAskedFor) {
    AssetManager assets(2.0, {root.string()}, clock);
    // Registers the name without queueing it, so no loadQueue is needed.
    assets.addOnDemand("content/img/2x/card_a.png");
    ::testing::internal::CaptureStderr();
    assets.addOnDemand("content/img/2x/missing.png");
    // A missing file is reported when it is registered, not at its first use, and gets no name.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing.png not found"), std::string::npos);
    EXPECT_EQ(assets.numQueuedAssets(), 0u);
    EXPECT_EQ(assets.getTextureNames(), std::vector<std::string>{"card_a"});
    auto card = assets.getTexture("card_a");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width(), 20);
    // Asking again gives the same texture object, not a second one.
    EXPECT_EQ(assets.getTexture("card_a"), card);
    // Its size is known from the file's header; its pixels are decoded when first needed (drawn).
    EXPECT_FALSE(card->source()->holdsPixels());
    // This call does the decoding; asking for the texture and its width did not.
    EXPECT_EQ(card->source()->pixels().at(0), 0xffff0000u);
    // The area is in the picture's own pixels, 40 x 60, not in the scaled 20 x 30.
    EXPECT_TRUE(card->source()->opaqueIn(0, 0, 40, 60));
    EXPECT_FALSE(assets.getTexture("missing"));
}

TEST_F(AssetManagerTest, ALoadedPictureCanMakeItsPixelsAgainFromItsFile) {
    AssetManager assets(2.0, {root.string()}, clock);
    assets.enqueue("content/img/2x/card_a.png");
    load(assets);
    auto source = assets.getTexture("card_a")->source();
    ASSERT_TRUE(source->canReload());
    // A copy of its own, to compare with after the source has let go of its pixels.
    const auto pixels = source->pixels();
    source->releasePixels();
    EXPECT_FALSE(source->holdsPixels());
    // Asking for the pixels brings them back. The file has to be there still, and TearDown removes
    // it only after the test.
    EXPECT_EQ(source->pixels(), pixels) << "made again from the file";
    EXPECT_TRUE(source->opaqueIn(0, 0, 40, 60));
}

TEST_F(AssetManagerTest, WithPicturesOnDemandTheQueueLeavesThePicturesForTheirFirstUse) {
    AssetManager assets(2.0, {root.string()}, clock);
    // Chosen before anything is queued, so it holds for the whole load.
    assets.setPicturesOnDemand(true);
    assets.enqueue("content/img/2x");
    assets.enqueue("content/config/card_config.xml");
    ::testing::internal::CaptureStderr();
    const auto heard = load(assets);
    ::testing::internal::GetCapturedStderr();
    // Progress still ends at 1.0 although the queue leaves pictures undecoded.
    EXPECT_EQ(heard.back(), 1.0);
    EXPECT_TRUE(assets.getXml("card_config"));
    EXPECT_TRUE(assets.getXml("sheet"));
    // Named from the start, decoded on request; the atlas entries came from their picture at the end.
    const auto names = assets.getTextureNames();
    // The name is listed before the texture has been asked for.
    EXPECT_NE(std::find(names.begin(), names.end(), "card_a"), names.end());
    ASSERT_TRUE(assets.getTexture("card_a"));
    EXPECT_EQ(assets.getTexture("card_a")->width(), 20);
    ASSERT_TRUE(assets.getTexture("left"));
    EXPECT_EQ(assets.getTexture("left")->source(), assets.getTexture("sheet")->source());
    ::testing::internal::CaptureStderr();
    // The output of the load was captured separately above, so the message found here comes from
    // this request.
    EXPECT_FALSE(assets.getTexture("broken")) << "a broken picture is reported when it is asked for";
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("broken.png"), std::string::npos);
}

// Every picture is a PNG: a JPEG file is kept as the bytes of any other file, queued or asked for on demand.
TEST_F(AssetManagerTest, AJpegFileIsNoPicture) {
    // The space after \xe0 ends the escape; without it the following letter a would be read as
    // another hex digit.
    const std::string jpeg = "\xff\xd8\xff\xe0 a JPEG's first bytes";
    writeText(root / "content/photos/photo.jpg", jpeg);
    // The result must be the same in both modes, so each pass uses a manager of its own.
    for (const bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "pictures on demand" : "pictures decoded in the queue");
        AssetManager assets(1.0, {root.string()}, clock);
        assets.setPicturesOnDemand(onDemand);
        assets.enqueue("content/photos");
        EXPECT_EQ(load(assets).back(), 1.0);
        EXPECT_TRUE(assets.getTextureNames().empty());
        EXPECT_FALSE(assets.getTexture("photo"));
        ASSERT_TRUE(assets.getByteArray("photo"));
        // The full length is there, signature included.
        EXPECT_EQ(assets.getByteArray("photo")->size(), jpeg.size());
    }
    AssetManager assets(1.0, {root.string()}, clock);
    ::testing::internal::CaptureStderr();
    assets.addOnDemand("content/photos/photo.jpg");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Compares the whole output: one line and nothing else, with the refusal based on the file's
    // name and not on its contents.
    EXPECT_EQ(err, "assets: content/photos/photo.jpg is not a readable picture: its name gives no picture format\n");
    EXPECT_TRUE(assets.getTextureNames().empty());
    EXPECT_FALSE(assets.getTexture("photo"));
}
