/*
 * Takes a text input through focus, typing, length limits, composition and removal. A tap gives it
 * the focus, after which keys and text sent to the FocusManager singleton reach it; without focus
 * they are refused. The fixture logs changes, focus events and the start and stop of the keyboard,
 * so tests can check the notices as well as the resulting text.
 */
#include "platform/ui/TextInput.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/UIEventType.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

class TextInputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The handler holds a pointer to this fixture while the manager outlives it, so TearDown()
        // has to remove it again.
        FocusManager::instance().setTextInputHandler([this](bool active, const Rectangle& r) {
            keyboardLog.push_back(active ? "start" : "stop");
            keyboardRect = r;
        });
        input = std::make_shared<TextInput>();
        input->setSize(150.0, 26.0);
        input->setPosition(20.0, 40.0);
        input->setPaddingLeft(4.0);
        input->setPaddingTop(5.0);
        input->setPaddingBottom(5.0);
        input->addEventListener(Event::CHANGE, "t", [this](Event&) { ++changes; });
        input->addEventListener(UIEventType::FOCUS_IN, "t", [this](Event&) { focusLog.push_back("in"); });
        input->addEventListener(UIEventType::FOCUS_OUT, "t", [this](Event&) { focusLog.push_back("out"); });
        stage->addChild(input);
        frame();
    }
    void TearDown() override {
        // The focus is dropped while the handler and the input still exist, so the manager carries
        // neither into the next test.
        FocusManager::instance().setFocus(nullptr);
        FocusManager::instance().setTextInputHandler(nullptr);
        UiTest::TearDown();
    }
    // Types text as the keyboard delivers it: one piece per call.
    void type(const std::vector<std::string>& pieces) {
        for (const auto& piece : pieces) FocusManager::instance().textInput(piece);
    }

    std::shared_ptr<TextInput> input;
    int changes = 0;
    std::vector<std::string> focusLog;
    std::vector<std::string> keyboardLog;
    Rectangle keyboardRect;
};

}  // namespace

TEST_F(TextInputTest, TapFocusesTypingEditsAndATapElsewhereBlurs) {
    EXPECT_FALSE(FocusManager::instance().textInput("x")) << "no input has the keyboard yet";
    tap(centreOf(*input));
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(keyboardLog, std::vector<std::string>{"start"});
    EXPECT_EQ(keyboardRect, (Rectangle{20.0, 40.0, 150.0, 26.0})) << "the on-screen keyboard keeps this in view";

    type({"Ann", "a"});
    // "Anna" has the caret at 4. LEFT moves it to 3, BACKSPACE removes the second n and leaves
    // "Ana" with the caret at 2, and the "i" goes in there.
    FocusManager::instance().keyDown(FocusManager::Key::LEFT);
    FocusManager::instance().keyDown(FocusManager::Key::BACKSPACE);
    type({"i"});
    EXPECT_EQ(input->text(), "Ania");
    // Two pieces typed, one letter removed and one inserted; moving the caret is no change.
    EXPECT_EQ(changes, 4);
    FocusManager::instance().keyDown(FocusManager::Key::HOME);
    FocusManager::instance().keyDown(FocusManager::Key::DELETE);
    EXPECT_EQ(input->text(), "nia");
    frame();
    EXPECT_TRUE(input->textEditor()->showCaret());

    tap({400.0, 300.0});
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(focusLog, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(keyboardLog, (std::vector<std::string>{"start", "stop"}));
    EXPECT_FALSE(FocusManager::instance().textInput("x"));
    EXPECT_EQ(input->text(), "nia");
}

TEST_F(TextInputTest, MaximumLengthCountsLettersNotBytes) {
    input->setMaxChars(10);
    tap(centreOf(*input));
    struct Case {
        std::vector<std::string> typed;
        std::string expected;
    };
    // The limit cuts inside a piece and does not refuse it whole: "Pēteris" has 7 letters, so 3 of
    // the next piece still fit. Pieces that arrive once the text is full add nothing.
    const std::vector<Case> cases = {
        {{"Pēteris", "Ķēniņš"}, "PēterisĶēn"},               // Latvian: stops at 10 letters mid-paste
        {{"Русский", " ", "язык", "!"}, "Русский яз"},         // Cyrillic, typed piece by piece
        {{"ÄÖÜß", "äöüß", "ẞ", "x"}, "ÄÖÜßäöüßẞx"},            // exactly 10, then nothing more
        {{"aaaaaaaaaa", "ā"}, "aaaaaaaaaa"},
    };
    for (const auto& c : cases) {
        input->setText("");
        type(c.typed);
        EXPECT_EQ(input->text(), c.expected);
        // The caret counts letters as well. In bytes it would stand further on, since the accented
        // and Cyrillic letters take more than one.
        EXPECT_EQ(input->caretIndex(), 10u);
    }
    input->setText("Spēlētājs 1");  // 11 letters set in code stay whole
    EXPECT_EQ(input->text(), "Spēlētājs 1");
    // The text is already over the limit, so typing adds nothing, but it does not cut the text
    // back to 10 either.
    type({"x"});
    EXPECT_EQ(input->text(), "Spēlētājs 1");
    FocusManager::instance().keyDown(FocusManager::Key::BACKSPACE);
    EXPECT_EQ(input->text(), "Spēlētājs ") << "a letter of two bytes or one goes whole";
    FocusManager::instance().keyDown(FocusManager::Key::LEFT);
    // The caret stands before the final space, so it is the "s" that goes and the space stays.
    FocusManager::instance().keyDown(FocusManager::Key::BACKSPACE);
    EXPECT_EQ(input->text(), "Spēlētāj ");
}

TEST_F(TextInputTest, BrokenBytesAndLineBreaksNeverReachTheText) {
    tap(centreOf(*input));
    // The first and third pieces end in the middle of a letter, so only "a" and "b" remain of
    // them. The line break and the control byte 7F are dropped, while the complete four-byte
    // letter stays. "c" is a literal of its own because it would otherwise be read as part of the
    // hex escape.
    type({std::string("a\xC3", 2), "\n", std::string("b\xE2\x82", 3), "\xF0\x9F\x82\xA1", "\x7F" "c"});
    EXPECT_EQ(input->text(), "ab\xF0\x9F\x82\xA1" "c");
    // a, b, the four-byte letter and c: four letters in seven bytes.
    EXPECT_EQ(input->caretIndex(), 4u);
}

TEST_F(TextInputTest, CompositionShowsAtTheCaretUntilCommitted) {
    input->setMaxChars(3);
    tap(centreOf(*input));
    type({"ab"});
    // Text still being composed is only shown, so it may exceed the limit of 3 and text() does not
    // contain it.
    FocusManager::instance().composition("にほ");
    frame();
    EXPECT_EQ(input->textEditor()->textRenderer()->text(), "abにほ");
    EXPECT_EQ(input->text(), "ab");
    // The commit replaces the composition and is held to the limit: after "ab" there is room for
    // one letter.
    type({"日本"});
    frame();
    EXPECT_EQ(input->text(), "ab日");
    EXPECT_EQ(input->textEditor()->textRenderer()->text(), "ab日");
}

TEST_F(TextInputTest, FocusedBackgroundAndDisabledInputTakesNoFocus) {
    auto normal = std::make_shared<Quad>(20.0, 20.0);
    auto focusedSkin = std::make_shared<Quad>(20.0, 20.0);
    input->setBackgroundSkin(normal);
    input->setBackgroundFocusedSkin(focusedSkin);
    frame();
    EXPECT_EQ(input->currentBackground(), normal.get());
    tap(centreOf(*input));
    frame();
    EXPECT_EQ(input->currentBackground(), focusedSkin.get());
    input->setIsEnabled(false);
    frame();
    EXPECT_FALSE(input->hasFocus()) << "disabling takes the keyboard away";
    tap(centreOf(*input));
    EXPECT_FALSE(input->hasFocus());
    // One "in" and one "out" in total: the tap on the disabled input did not even give it the
    // focus for a moment.
    EXPECT_EQ(focusLog, (std::vector<std::string>{"in", "out"}));
}

TEST_F(TextInputTest, RemovedInputLosesTheFocus) {
    tap(centreOf(*input));
    // The fixture still holds the input, so the focus is lost through leaving the stage and not
    // through destruction.
    stage->removeChild(input.get());
    EXPECT_EQ(FocusManager::instance().focus(), nullptr);
    EXPECT_EQ(keyboardLog, (std::vector<std::string>{"start", "stop"}));
}
