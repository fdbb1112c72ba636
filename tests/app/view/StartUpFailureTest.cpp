/*
 * Starts the root view over a content folder with parts missing and checks what the user sees and
 * what standard error says. startWith() does the whole run: it builds the folder, loads it, starts
 * the view and lets the boot end, leaving the result in root and errors for the test to examine.
 * Missing styles or card data stop the start-up, whereas a missing language file does not.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands/SelectLanguageCommand.hpp"
#include "app/commands/ShellBoots.hpp"
#include "app/text/AutoLabel.hpp"
#include "app/view/BootFailureView.hpp"
#include "app/view/Preloader.hpp"
#include "app/view/RootView.hpp"
#include "app/view/ViewTestSupport.hpp"

namespace vesk::app {
namespace {

namespace fs = std::filesystem;

// Start-up over a copy of the app's content with some of its folders left out.
class StartUpFailureTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The process id keeps parallel runs apart, and an old folder is removed because
        // partialContent() needs a fresh one.
        folder = fs::temp_directory_path() / ("vesk-boot-failure-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        if (root) root->dispose();
        root.reset();
        SelectLanguageCommand::setPresenter(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, so the base's
        // TearDown still runs.
        fs::remove_all(folder, ignored);
        ViewFixture::TearDown();
    }

    // Starts the app over a content folder holding only the named folders of content/ and the pictures.
    void startWith(const std::vector<std::string>& kept, const std::string& languageCode) {
        viewtest::partialContent(folder, kept);
        // Stored before the start, so no language choice holds up the boot.
        settings->store(SelectLanguageCommand::SETTINGS_KEY, languageCode);
        assets = std::make_shared<platform::AssetManager>(1.0, std::vector<std::string>{folder.string()});
        MainApp::queueContent(*assets, 1.0, false);
        bool done = false;
        // The callback may come many times; done stays true once the ratio has reached 1.0. The
        // loop below also ends when the clock has nothing left to run.
        assets->loadQueue([&done](double ratio) { done = done || ratio == 1.0; });
        while (!done && platform::Clock::main().runNext()) {
        }
        MainApp::addDynamicAssets(*assets);
        assetsController()->addAssets(assets);

        root = std::make_shared<RootView>();
        stage->addChild(root);
        ::testing::internal::CaptureStderr();
        root->start();
        settle();
        // Capturing began after the content was loaded, so errors holds what was written from
        // start() onwards and nothing from the loading.
        errors = ::testing::internal::GetCapturedStderr();
    }

    fs::path folder;
    std::shared_ptr<RootView> root;
    std::string errors;
};

TEST_F(StartUpFailureTest, AMissingStyleSheetIsNamedToTheUserAndOnStandardError) {
    startWith({"language", "config", "fonts"}, "en");
    EXPECT_FALSE(root->startUpComplete());
    ASSERT_NE(root->failureView(), nullptr) << "the user is told, not left under the busy overlay";
    EXPECT_EQ(root->failureView()->title(), "Vesk cannot start");
    EXPECT_NE(root->failureView()->message().find("content/css/style.css"), std::string::npos)
        << root->failureView()->message();
    // The last child is drawn last, so the message cannot be hidden by the overlay or the pop-up
    // layer.
    EXPECT_EQ(root->getChildIndex(root->failureView().get()), root->numChildren() - 1) << "on top of everything";
    EXPECT_FALSE(root->preloader()->isShown()) << "the blinking stops";
    // The full text shown on screen must also appear in the error output, so both tell the same
    // story.
    EXPECT_NE(errors.find(root->failureView()->message()), std::string::npos) << errors;
}

TEST_F(StartUpFailureTest, MissingCardDataIsNamedInTheUsersLanguage) {
    // The language folder is kept here, so the message can be built from the Latvian texts; only
    // the card configuration is absent.
    startWith({"language", "css", "fonts"}, "lv");
    ASSERT_NE(root->failureView(), nullptr);
    const std::string& message = root->failureView()->message();
    EXPECT_NE(message.find("content/config/card_config.xml"), std::string::npos) << message;
    EXPECT_EQ(message.find("{FILE_NAME}"), std::string::npos) << "the placeholder is replaced";
    EXPECT_NE(message.find("pārinstalējiet"), std::string::npos) << "the advice follows, in Latvian too";
    EXPECT_NE(errors.find(message), std::string::npos) << errors;
    EXPECT_NE(root->failureView()->title(), "Vesk cannot start") << "the title comes from the Latvian texts";
}

TEST_F(StartUpFailureTest, AnUnreadableLanguageFileIsReportedAndTheLabelsFallBackToTheirIds) {
    startWith({"css", "config", "fonts"}, "de");
    EXPECT_TRUE(root->startUpComplete()) << "a missing language file does not stop the start-up";
    EXPECT_EQ(root->failureView(), nullptr);
    EXPECT_NE(errors.find("language"), std::string::npos) << errors;

    auto label = std::make_shared<AutoLabel>();
    // With no texts loaded, the label shows its text id and collection joined by "@", so "ok_txt"
    // in "general" reads "ok_txt@general".
    label->setTextID("ok_txt");
    label->setTextCollection("general");
    label->setStyle("popupTitle");
    stage->addChild(label);
    EXPECT_EQ(label->text(), "ok_txt@general");
    label->dispose();
}

}  // namespace
}  // namespace vesk::app
