/*
 * Runs the start-up and reload boots as a whole over the test content and checks the order of
 * their steps, the texts, styles and cards they leave behind, and the messages of a boot that
 * fails. `startUpBoot` loads the card data and builds the boot; `run` starts it and turns the
 * manual clock, while listeners fill `reports` and `overlay`. A boot that waits for the language
 * leaves `run` with a partial list, and goes on once the test makes the choice and turns the clock
 * again. The fixture sets no presenter, so a test either stores a language first or installs a
 * presenter of its own.
 */
#include "app/commands/ShellBoots.hpp"

#include <gtest/gtest.h>

#include "app/commands/BootFailure.hpp"
#include "app/commands/SelectLanguageCommand.hpp"
#include "app/controller/ManagerController.hpp"
#include "app/controller/PreloaderController.hpp"
#include "app/domain/PreloaderEvent.hpp"
#include "app/support/ShellFixture.hpp"
#include "app/support/TempSettings.hpp"
#include "foundation/chaining/BootEvent.hpp"
#include "game/service/GameAssetsController.hpp"

namespace vesk::app {
namespace {

using foundation::BootEvent;
using Strings = std::vector<std::string>;

// Drives the shell's boots as the root view does, without any view: the busy list, the managers and the deck,
// on the manual clock over the test content.
class ShellBootRun : public testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        settings = std::make_unique<testing::TempSettings>();
        busy = service<PreloaderController>(PreloaderController::ID);
        // Attached before any boot is built, so that the SHOW caused by the first busy item is
        // caught too.
        busy->dispatcher()->add("overlay", [this](const std::string& id, platform::Object*, const platform::Data&) {
            overlay.push_back(id);
        });
    }
    void TearDown() override {
        // A test may have installed a presenter that writes to one of its local variables; it must
        // not be called after that test.
        SelectLanguageCommand::setPresenter(nullptr);
        settings.reset();
        ShellFixture::TearDown();
    }

    // Starts a boot and records its reports: step ids for STEP_COMPLETE, the id itself otherwise.
    void run(const std::shared_ptr<foundation::AbstractBoot>& boot, std::function<void()> onComplete = {}) {
        // One test can run several boots; clearing here keeps the reports of a reload apart from
        // those of the start-up before it.
        reports.clear();
        boot->dispatcher()->add("record", [this, onComplete](const std::string& id, platform::Object*,
                                                             const platform::Data& data) {
            if (id == BootEvent::STEP_COMPLETE) reports.push_back(dataCast<std::string>(data));
            if (id == BootEvent::COMPLETE) reports.push_back(id);
            // The data of a failure is the id of the failed step, joined to the prefix so that one
            // string tells both.
            if (id == BootEvent::FAILED) reports.push_back("FAILED:" + dataCast<std::string>(data));
            // This stands last because the callback may destroy the boot; COMPLETE is in the list
            // by then.
            if (id == BootEvent::COMPLETE && onComplete) onComplete();
        });
        boot->start();
        // Steps that load finish only when the clock turns. Afterwards the boot is complete, has
        // failed or is waiting for the user.
        runClock();
    }

    // The boot with the card data loaded beforehand, as the entry's first loading does.
    std::shared_ptr<foundation::AbstractBoot> startUpBoot() {
        // The load has to be finished by `runClock()` before the boot runs, as the deck step fails
        // when it finds no card data.
        assets->enqueue("content/config");
        assets->loadQueue([](double) {});
        runClock();
        // The first callback puts "main" on the busy list, which brings up the overlay; the boot
        // does not take it off again, that is left to the test. The second adds the manager that
        // the start-up test looks up at the end.
        return ShellBoots::createStartUpBoot(
            [this] { busy->addPreloadItem("main"); },
            [] {
                service<ManagerController>(ManagerController::ID)
                    ->addManager("ViewManager", std::make_shared<platform::Signal>());
            },
            std::string("root"));
    }

    std::unique_ptr<testing::TempSettings> settings;
    std::shared_ptr<PreloaderController> busy;
    Strings overlay;
    Strings reports;
    // Cards in the deck service.
    static std::size_t deckSize() {
        // No list at all counts as 0 cards, so a test can ask for the size even when the boot
        // stopped before the deck step.
        const auto deck = service<game::GameAssetsController>(game::GameAssetsController::ID)->cardInfoList();
        return deck ? deck->size() : 0;
    }
};

TEST_F(ShellBootRun, StartUpRunsTheEightStepsInOrderAndTheOverlayHides) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    auto boot = startUpBoot();
    // The callback runs inside the boot's own COMPLETE report. The local `boot` keeps the object
    // alive while it is destroyed there.
    run(boot, [&] {
        boot->destroy();  // as the root view does, from inside the completion
        busy->removePreloadItem("main");
    });
    Strings expected = ShellBoots::startUpSteps();
    expected.push_back(BootEvent::COMPLETE);
    EXPECT_EQ(reports, expected);
    // One SHOW and one HIDE mean that the overlay stayed up for the whole boot and did not flicker
    // between steps.
    EXPECT_EQ(overlay, (Strings{PreloaderEvent::SHOW, PreloaderEvent::HIDE}));
    EXPECT_EQ(deckSize(), 26u);
    EXPECT_NE(service<game::GameAssetsController>(game::GameAssetsController::ID)->getCardByID("queen_club"), nullptr);
    EXPECT_NE(service<ManagerController>(ManagerController::ID)->getManagerByID("ViewManager"), nullptr);
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "About");
    EXPECT_EQ(style()->getTextFormatByID("menuButton")->font, "Amarante");
}

TEST_F(ShellBootRun, FirstStartWaitsUnderTheOverlayForTheChoice) {
    // Stays empty until the language step has called the presenter; the ASSERT_TRUE below relies
    // on that before the choice is made.
    SelectLanguageCommand::Chosen choose;
    SelectLanguageCommand::setPresenter([&](const std::any&, SelectLanguageCommand::Chosen chosen) {
        choose = std::move(chosen);
        return SelectLanguageCommand::Remover([] {});
    });
    auto boot = startUpBoot();
    run(boot);
    // Nothing is stored, so the boot stops inside the language step. That step has not completed
    // and is therefore not in the list.
    EXPECT_EQ(reports, (Strings{ShellBoots::ADD_PRELOADER, ShellBoots::INIT_MANAGERS}));
    EXPECT_EQ(overlay, Strings{PreloaderEvent::SHOW});
    ASSERT_TRUE(choose);
    choose("ru");
    // The choice only lets the boot go on; the loading steps after it need the clock again.
    runClock();
    EXPECT_EQ(reports.back(), BootEvent::COMPLETE);
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "Об игре");
    EXPECT_EQ(settings->stored(SelectLanguageCommand::SETTINGS_KEY), "ru");
    boot->destroy();
}

TEST_F(ShellBootRun, AReloadRunsItsFiveStepsInTheNewLanguage) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    auto boot = startUpBoot();
    run(boot);
    boot->destroy();

    appConfig()->setCurrentLanguage("ru");  // as the settings dialog does before it asks for the reload
    auto reload = ShellBoots::createReloadBoot();
    run(reload);
    Strings expected = ShellBoots::reloadSteps();
    expected.push_back(BootEvent::COMPLETE);
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(appConfig()->currentLanguage(), "ru");
    EXPECT_EQ(language()->getTextById("about_btn_text", "mainMenu"), "Об игре");
    // The Russian test file lacks this id. An empty text shows that the new texts replaced the
    // English ones and were not merged into them.
    EXPECT_EQ(language()->getTextById("settings_btn_text", "mainMenu"), "") << "no English text survives";
    EXPECT_EQ(style()->getTextFormatByID("menuButton")->font, "PT Serif");
    EXPECT_EQ(style()->getTextFormatByID("labelRight"), std::nullopt) << "the Russian sheet replaced the common one";
    reload->destroy();
}

TEST_F(ShellBootRun, AMissingStyleSheetStopsTheBootWithAMessageNamingIt) {
    // Both lines are needed, and before `startUpBoot()`: the helper loads the card data through
    // `assets`, while the boot's steps load through the asset manager held by the controller.
    assets = contentOf("nostyle");
    assetsController()->addAssets(assets);
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    auto boot = startUpBoot();
    ::testing::internal::CaptureStderr();
    run(boot);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports.back(), "FAILED:" + ShellBoots::PARSE_STYLE);
    // The style step comes before the deck step, so a boot that stops there has dealt with no
    // cards.
    EXPECT_EQ(deckSize(), 0u);
    // The failure is built from the step's id and the step object, which the boot still holds at
    // this point; `destroy()` therefore comes last.
    const BootFailure failure =
        BootFailure::forStep(ShellBoots::PARSE_STYLE, boot->getCommandByID(ShellBoots::PARSE_STYLE).get());
    EXPECT_EQ(failure.message(language().get()), "The style sheet \u201ccontent/css/style.css\u201d is missing or cannot be read.");
    EXPECT_NE(err.find(failure.englishMessage()), std::string::npos) << err;
    boot->destroy();
}

TEST_F(ShellBootRun, MissingCardDataStopsTheBootAtTheDeckWithAMessageNamingIt) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    // The callbacks do nothing, since neither the busy list nor the managers play a part in this
    // failure.
    auto boot = ShellBoots::createStartUpBoot([] {}, [] {}, std::string("root"));  // no card data loaded
    ::testing::internal::CaptureStderr();
    run(boot);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports.back(), "FAILED:" + ShellBoots::INIT_DECK);
    EXPECT_NE(err.find("card_config.xml"), std::string::npos) << err;
    const BootFailure failure =
        BootFailure::forStep(ShellBoots::INIT_DECK, boot->getCommandByID(ShellBoots::INIT_DECK).get());
    EXPECT_EQ(failure.textId, BootFailure::MISSING_CARD_DATA);
    EXPECT_NE(failure.message(language().get()).find("content/config/card_config.xml"), std::string::npos);
    boot->destroy();
}

// Card data that can be read but is not the deck: the failure says what is wrong, not that the file is missing.
TEST_F(ShellBootRun, DamagedCardDataStopsTheBootWithAMessageSayingWhatIsWrong) {
    settings->store(SelectLanguageCommand::SETTINGS_KEY, "en");
    // Each case starts from the shipped deck and spoils one thing, so the message can be blamed on
    // that one change.
    const std::string shipped = std::string(VESK_SOURCE_DIR) + "/content/config/card_config.xml";
    const struct {
        const char* what;
        std::function<void(pugi::xml_document&)> damage;
        const char* message;
    } cases[] = {
        {"25 cards", [](pugi::xml_document& d) { d.child("cards").remove_child(d.child("cards").last_child()); },
         "The card data \u201ccontent/config/card_config.xml\u201d holds 25 cards instead of 26."},
        {"a card twice", [](pugi::xml_document& d) {
             // Removing the last card and adding a copy of the first keeps the count at 26 - 1 + 1
             // = 26. The check of the count passes and the one for duplicates has to find the
             // card.
             auto cards = d.child("cards");
             cards.remove_child(cards.last_child());
             cards.append_copy(cards.first_child());
         }, "The card data \u201ccontent/config/card_config.xml\u201d holds the card \u201cace_club\u201d twice."},
        {"another root", [](pugi::xml_document& d) { d.child("cards").set_name("deck"); },
         "The card data \u201ccontent/config/card_config.xml\u201d holds no list of cards."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case, because `damage` changes it in place.
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file(shipped.c_str()));
        c.damage(*doc);
        auto boot = ShellBoots::createStartUpBoot([] {}, [] {}, std::string("root"));
        // The document goes straight into the asset manager under the id that the deck step reads,
        // in place of a load. It has to be there before `run`.
        assets->addXml("card_config", doc);
        ::testing::internal::CaptureStderr();
        run(boot);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(reports.back(), "FAILED:" + ShellBoots::INIT_DECK);
        const BootFailure failure =
            BootFailure::forStep(ShellBoots::INIT_DECK, boot->getCommandByID(ShellBoots::INIT_DECK).get());
        EXPECT_EQ(failure.englishMessage(), c.message);
        // The current language is English, so the message for the user equals the English one for
        // the log.
        EXPECT_EQ(failure.message(language().get()), c.message);
        boot->destroy();
    }
}

}  // namespace
}  // namespace vesk::app
