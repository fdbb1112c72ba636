/*
 * Starts the language selection step against a fake panel and a temporary settings store, and
 * checks when it takes a stored code, when it waits for the user and what it stores afterwards.
 * The fixture's presenter keeps the step's callback in `panel.chosen`, so a test plays the user by
 * calling it. `startStep` resets `panel` before it starts a new step, which makes the counts there
 * cover the latest start alone. A code that a test wants taken has to be stored before
 * `startStep`, since the step reads it on starting.
 */
#include "app/commands/SelectLanguageCommand.hpp"

#include <gtest/gtest.h>

#include "app/support/ShellFixture.hpp"
#include "app/support/TempSettings.hpp"
#include "foundation/extensions/SettingsExtension.hpp"
#include "platform/native/DesktopSettingsExtension.hpp"
#include "platform/native/ExtensionContext.hpp"

namespace vesk::app {
namespace {

using foundation::CommandEvent;
using Strings = std::vector<std::string>;

// Stands in for the selection panel: records what it was shown in and whether it was removed.
struct FakePanel {
    int shown = 0;
    int removed = 0;
    std::any container;
    SelectLanguageCommand::Chosen chosen;
};

class SelectLanguage : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        settings = std::make_unique<testing::TempSettings>();
        // The lambda returned here is the remover that the step calls to take the panel away. Both
        // lambdas hold `this`, so they must not be called once the fixture is gone.
        SelectLanguageCommand::setPresenter([this](const std::any& container, SelectLanguageCommand::Chosen chosen) {
            ++panel.shown;
            panel.container = container;
            panel.chosen = std::move(chosen);
            return [this] { ++panel.removed; };
        });
    }
    void TearDown() override {
        // The presenter is set through a static call and outlasts the steps; left in place, it
        // would point to a destroyed fixture.
        SelectLanguageCommand::setPresenter(nullptr);
        settings.reset();
        ShellFixture::TearDown();
    }

    // A new step with the container "root view", started; its reports go to `ids`.
    std::shared_ptr<SelectLanguageCommand> startStep() {
        // This also drops the callback of the previous panel, so a test that confirms an old panel
        // must do it before the next start.
        panel = FakePanel{};
        auto data = std::make_shared<foundation::CommandDataVO>();
        data->addProperty(SelectLanguageCommand::CONTAINER, std::string("root view"));
        auto step = std::make_shared<SelectLanguageCommand>("set_language", data);
        // Recording begins before `start()`, or STARTED would be missing from the list.
        ids = record(*step);
        step->start();
        return step;
    }

    std::unique_ptr<testing::TempSettings> settings;
    FakePanel panel;
    std::shared_ptr<Strings> ids;
};

// Letter case does not matter in the stored code, and the lower-case form becomes the current
// language: "De" gives "de".
TEST_F(SelectLanguage, AUsableStoredCodeIsTakenWithoutThePanel) {
    const struct {
        const char* stored;
        const char* current;
    } cases[] = {{"ru", "ru"}, {"RU", "ru"}, {"De", "de"}, {"en", "en"}, {"lv", "lv"}};
    for (const auto& c : cases) {
        settings->store(SelectLanguageCommand::SETTINGS_KEY, c.stored);
        startStep();
        EXPECT_EQ(panel.shown, 0) << c.stored;
        EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED})) << c.stored;
        EXPECT_EQ(appConfig()->currentLanguage(), c.current) << c.stored;
    }
}

TEST_F(SelectLanguage, NoUsableCodeShowsThePanelInTheContainerAndWaits) {
    // The empty row must come first: it stores nothing, so it covers a setting that was never
    // written. The later rows overwrite each other. " en" and "english" show that a code is
    // neither trimmed nor shortened to fit.
    for (const char* stored : {"", "fr", " en", "english"}) {
        if (*stored) settings->store(SelectLanguageCommand::SETTINGS_KEY, stored);
        auto step = startStep();
        EXPECT_EQ(panel.shown, 1) << stored;
        EXPECT_EQ(std::any_cast<std::string>(panel.container), "root view");
        EXPECT_TRUE(step->isShowingSelection());
        EXPECT_EQ(*ids, Strings{CommandEvent::STARTED}) << "the boot waits for the user";
        // No choice was made in this row, so the step is still waiting and `destroy()` has to call
        // the remover itself.
        step->destroy();
        EXPECT_EQ(panel.removed, 1) << "destroying the waiting step takes the panel away";
    }
}

TEST_F(SelectLanguage, ChoosingEnglishStoresItAndTheNextStartSkipsThePanel) {
    auto step = startStep();
    ASSERT_EQ(panel.shown, 1);
    panel.chosen("en");
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED}));
    EXPECT_EQ(appConfig()->currentLanguage(), "en");
    EXPECT_EQ(panel.removed, 1);
    EXPECT_EQ(settings->stored(SelectLanguageCommand::SETTINGS_KEY), "en");

    panel.chosen("de");  // a second confirmation of the same panel
    EXPECT_EQ(appConfig()->currentLanguage(), "en");
    EXPECT_EQ(panel.removed, 1);

    settings->restart();
    startStep();
    // `startStep` has reset the count, so 0 speaks for the second start; the first one did show
    // the panel.
    EXPECT_EQ(panel.shown, 0);
    EXPECT_EQ(appConfig()->currentLanguage(), "en");
}

TEST_F(SelectLanguage, AConfirmedCodeThatIsNoneOfTheFourGivesLatvian) {
    for (const char* code : {"", "xx", "lv"}) {
        startStep();
        panel.chosen(code);
        EXPECT_EQ(appConfig()->currentLanguage(), "lv") << code;
        EXPECT_EQ(settings->stored(SelectLanguageCommand::SETTINGS_KEY), "lv") << code;
        // Without this the "lv" just stored would be taken by the next row's start, no panel would
        // be shown and there would be no callback to call.
        settings->store(SelectLanguageCommand::SETTINGS_KEY, "");
    }
}

TEST_F(SelectLanguage, TheBootCanDestroyTheStepFromInsideTheChoice) {
    auto step = startStep();
    // The listener destroys the step while it is still reporting FINISHED, so the step has to get
    // through the rest of its own call after `destroy()`.
    step->dispatcher()->add("destroyer", [step](const std::string& id, platform::Object*, const platform::Data&) {
        if (id == CommandEvent::FINISHED) step->destroy();
    });
    std::weak_ptr<SelectLanguageCommand> weak = step;
    step.reset();  // only the running step keeps itself now
    // The whole chain runs inside this call: the choice is taken, the panel removed, FINISHED
    // reported and the step destroyed by the listener.
    panel.chosen("ru");
    EXPECT_EQ(appConfig()->currentLanguage(), "ru");
    EXPECT_EQ(panel.removed, 1) << "removed once, not again by the destroy";
    panel.chosen("en");  // the panel's callback outlives the step harmlessly
    EXPECT_EQ(appConfig()->currentLanguage(), "ru");
}

TEST_F(SelectLanguage, WithoutTheSettingsExtensionThePanelShowsEveryStart) {
    platform::ExtensionContext::unregisterExtension(foundation::SettingsExtension::EXTENSION_ID);
    settings->restart();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    startStep();
    panel.chosen("de");
    EXPECT_EQ(appConfig()->currentLanguage(), "de");
    settings->restart();
    startStep();
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    // The count belongs to the second start. It is 1 because "de" could not be kept without the
    // extension, though it did become the current language of the first run.
    EXPECT_EQ(panel.shown, 1);
    // Extensions are registered through static calls and so outlast this test; later tests need
    // the settings back.
    platform::ExtensionContext::registerExtension(foundation::SettingsExtension::EXTENSION_ID, [] {
        return std::make_shared<platform::DesktopSettingsExtension>();
    });
}

TEST_F(SelectLanguage, WithoutAPresenterTheStepRunsInLatvianAndSaysSo) {
    SelectLanguageCommand::setPresenter(nullptr);
    ::testing::internal::CaptureStderr();
    startStep();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("language"), std::string::npos);
    EXPECT_EQ(*ids, (Strings{CommandEvent::STARTED, CommandEvent::FINISHED}));
    EXPECT_EQ(appConfig()->currentLanguage(), "lv");
    // Latvian is a fallback here and no choice. As the setting stays empty, a later start that has
    // a presenter can still ask.
    EXPECT_EQ(settings->stored(SelectLanguageCommand::SETTINGS_KEY), "") << "nothing the user chose is stored";
}

}  // namespace
}  // namespace vesk::app
