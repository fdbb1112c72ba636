/*
 * Measures when the arrow on the shield turns, when its text changes and when it says READY. The
 * fixture records the clock at each READY, because callers wait for that event and its time and
 * number matter as much as its arrival. A turn takes 500 ms and a text change 400, and a new
 * command replaces the running one along with its READY. The last fixture leaves the timing aside
 * and measures the real texts of four languages against the shield's rim.
 */
#include "screens/game/components/MovementIndicator.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "app/model/TextItem.hpp"
#include "screens/game/components/MovementIndicatorEvent.hpp"
#include "screens/support/GameScreenFixture.hpp"

namespace vesk::screens::game {
namespace {

using testing::GameScreenFixture;

class MovementIndicatorTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        useThemedAppContent();
        language()->addTextList(
            "movement_info",
            {std::make_shared<app::TextItem>("user_deals", "{USER_ID} deals"),
             std::make_shared<app::TextItem>("user_pass", "{USER_ID} passes, {user_id}!")});
        arrow = std::make_shared<MovementIndicator>();
        arrow->setPosition(200, 100);
        view->addChild(arrow);
        arrow->addEventListener(MovementIndicatorEvent::READY, "count", [this](platform::Event&) {
            readyAt.push_back(platform::Clock::main().now());
        });
        // Taken after the arrow is built, so times in the tests count from the first command and
        // not from the setup.
        start = platform::Clock::main().now();
    }

    // Milliseconds from the start at which READY came.
    std::vector<double> readyTimes() const {
        std::vector<double> out;
        for (double t : readyAt) out.push_back(t - start);
        return out;
    }

    // Where the arrow's tip points from the shield's centre, as a unit vector on the stage.
    platform::Point tipDirection() const {
        const platform::Point centre{arrow->x() + arrow->w() / 2, arrow->y() + arrow->h() / 2};
        const auto& holder = arrow->arrowHolder();
        const platform::Rectangle a = holder->getBounds(nullptr);
        const platform::Point mid{a.x + a.width / 2 - centre.x, a.y + a.height / 2 - centre.y};
        // The direction is the middle of the arrow's box seen from the shield's centre, divided by
        // its length: (0, 30) becomes (0, 1), straight down. It needs an arrow drawn away from the
        // centre, otherwise the length is zero.
        const double len = mid.length();
        return {mid.x / len, mid.y / len};
    }

    std::shared_ptr<MovementIndicator> arrow;
    std::vector<double> readyAt;
    double start = 0;
};

struct AngleCase {
    double degrees;
    // The expected direction on screen (x right, y down).
    double dx, dy;
};

class ArrowAngleTest : public MovementIndicatorTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(ArrowAngleTest, TheArrowPointsTowardsTheSeatOfItsAngle) {
    const auto c = GetParam();
    arrow->rotateTo(c.degrees);
    const auto d = tipDirection();
    EXPECT_NEAR(d.x, c.dx, 0.02);
    EXPECT_NEAR(d.y, c.dy, 0.02);
    EXPECT_TRUE(readyAt.empty()) << "turning at once raises nothing";
}

// Angles run clockwise from straight up, so an angle a points to (sin a, -cos a) with y downwards.
// For -40 this is about (-0.64, -0.77), up and left; for -120 it is (-0.87, 0.5), down and left.
const double S40 = std::sin(40 * std::numbers::pi / 180), C40 = std::cos(40 * std::numbers::pi / 180);
const double S120 = std::sin(120 * std::numbers::pi / 180), C120 = std::cos(120 * std::numbers::pi / 180);
// Own seat down, next seat (place 0) up left, other seat (place 1) up right, anything else down left.
INSTANTIATE_TEST_SUITE_P(Seats, ArrowAngleTest,
                         ::testing::Values(AngleCase{180, 0, 1}, AngleCase{-40, -S40, -C40}, AngleCase{40, S40, -C40},
                                           AngleCase{-120, -S120, -C120}, AngleCase{0, 0, -1}));

TEST_F(MovementIndicatorTest, TurningToTheSameAngleTwiceTakesHalfASecondEachTime) {
    arrow->rotateToWithTween(40);
    frame(499);
    EXPECT_TRUE(readyAt.empty());
    frame(1);
    // The arrow already stands at 40 degrees, yet the turn takes its full time, so the second
    // READY comes at 1000 and not at 500.
    arrow->rotateToWithTween(40);
    frame(500);
    EXPECT_EQ(readyTimes(), (std::vector<double>{500, 1000}));
    // The holder's rotation is in radians: 40 degrees are about 0.698.
    EXPECT_NEAR(arrow->arrowHolder()->rotation(), 40 * std::numbers::pi / 180, 1e-9);
}

TEST_F(MovementIndicatorTest, OnlyZeroAgainstZeroIsAnsweredAtOnce) {
    // No frame follows: READY is raised inside the call, so a listener must be registered before
    // it.
    arrow->rotateToWithTween(0);
    EXPECT_EQ(readyTimes(), (std::vector<double>{0}));
}

TEST_F(MovementIndicatorTest, TurnAndTextRaisesOneReadyAtTheEndOfTheFadeIn) {
    arrow->rotateAndChangeText(180, "user_deals", "Ilze");
    // The turn's 500 ms and the text's 400 run one after the other, making 900. The turn's own end
    // at 500 stays silent, and the extra second afterwards shows that no second READY follows.
    frame(850);
    EXPECT_TRUE(readyAt.empty());
    frame(50);
    frame(1000);
    EXPECT_EQ(readyTimes(), (std::vector<double>{900}));
    EXPECT_EQ(arrow->text()->text(), "Ilze deals");
    EXPECT_DOUBLE_EQ(arrow->text()->alpha(), 1.0);
}

TEST_F(MovementIndicatorTest, TheNickGoesIntoEveryTagInAnyLetterCase) {
    arrow->showText("user_pass", "Jānis");
    frame(400);
    EXPECT_EQ(arrow->text()->text(), "Jānis passes, Jānis!");
    EXPECT_EQ(readyTimes(), (std::vector<double>{400}));
}

TEST_F(MovementIndicatorTest, AMissingTextShowsNothingAndStillReportsItsEnd) {
    // A caller waiting for READY would be stuck if an unknown id ended the change early, so the
    // empty text goes through the same 400 ms.
    arrow->showText("no_such_text", "Jānis");
    frame(400);
    EXPECT_EQ(arrow->text()->text(), "");
    EXPECT_EQ(readyAt.size(), 1u);
}

TEST_F(MovementIndicatorTest, HidingTheTextEmptiesItWithoutReady) {
    arrow->showText("user_deals", "Ilze");
    frame(400);
    // Drops the READY of the finished text change, so that anything left in the list must come
    // from hiding.
    readyAt.clear();
    arrow->hideText();
    frame(200);
    EXPECT_EQ(arrow->text()->text(), "");
    EXPECT_TRUE(readyAt.empty());
}

TEST_F(MovementIndicatorTest, TurningAtOnceCancelsARunningTurnWithoutReady) {
    arrow->rotateToWithTween(40);
    frame(200);
    arrow->rotateTo(180);
    frame(1000);
    EXPECT_TRUE(readyAt.empty());
    // Half a turn may be stored as plus or minus pi, which is the same direction, so the sign is
    // ignored.
    EXPECT_NEAR(std::abs(arrow->arrowHolder()->rotation()), std::numbers::pi, 1e-9);
}

TEST_F(MovementIndicatorTest, ATextChangeDuringATurnStopsTheTurnAndItsReady) {
    arrow->rotateAndChangeText(40, "user_pass", "Ilze");
    frame(200);
    // The new text begins at 200 and reports at 600. The stopped turn would have ended at 500 and
    // started its own text, which would have overwritten this one.
    arrow->showText("user_deals", "Anna");
    frame(2000);
    EXPECT_EQ(readyTimes(), (std::vector<double>{600}));
    EXPECT_EQ(arrow->text()->text(), "Anna deals");
}

TEST_F(MovementIndicatorTest, ADisposedArrowReportsNothingMore) {
    arrow->rotateAndChangeText(40, "user_pass", "Ilze");
    frame(100);
    arrow->removeFromParent();
    arrow->dispose();
    // Long enough for both the turn and the following text to have ended, had either survived the
    // disposal.
    frame(2000);
    EXPECT_TRUE(readyAt.empty());
}

}  // namespace
}  // namespace vesk::screens::game

namespace vesk::screens::game {
namespace {

// Every text of the arrow, with a long nick and drawn with the app's fonts, stays inside the shield's inner rim
// in each language.
class ShieldTextTest : public testing::GameScreenFixture {};

TEST_F(ShieldTextTest, EveryTextWithATenLetterNickStaysInsideTheShield) {
    // The inner rim is 53.6 x 51.6 points and rounded at the corners: the text keeps some points off it.
    constexpr double maxWidth = 46.0, maxHeight = 46.0;
    // Has to be cleared before the first arrow is built, so that the sizes measured below come
    // from the fonts the app draws with.
    platform::BaseTextRenderer::globalFactory = nullptr;
    const struct {
        const char* language;
        const char* nick;
    } cases[] = {{"lv", "Aleksandrs"}, {"en", "Maximilian"}, {"de", "Maximilian"}, {"ru", "Константин"}};
    const char* ids[] = {"user_deals",      "user_pass",          "user_takes_cards",
                         "user_plays_vesk", "user_plays_little_vesk", "lets_play_galds"};
    for (const auto& c : cases) {
        useLanguage(c.language);
        auto arrow = std::make_shared<MovementIndicator>();
        view->addChild(arrow);
        for (const char* id : ids) {
            arrow->showText(id, c.nick);
            // Longer than the 400 ms of a text change, so text and scale are final when they are
            // measured.
            frame(500);
            const auto& text = *arrow->text();
            ASSERT_NE(text.label(), nullptr);
            auto* renderer = text.label()->textRenderer();
            ASSERT_NE(renderer, nullptr);
            const platform::Rectangle box = text.getBounds(arrow.get());
            const platform::Point size = renderer->measureText(text.label()->width());
            // The renderer measures the unscaled text, while the indicator may draw it smaller. A
            // text measured 80 wide at a scale of 0.5 takes 40 points and fits into 46.
            const double scale = text.scaleX();
            EXPECT_LE(size.x * scale, maxWidth) << c.language << " " << id << ": " << text.text();
            EXPECT_LE(size.y * scale, maxHeight) << c.language << " " << id << ": " << text.text();
            // No word is broken to fit.
            std::istringstream words(text.text());
            for (std::string word; words >> word;) {
                // Without a width limit the word is measured on a single line. One that is 100
                // wide at a scale of 0.5 needs 50 points, more than the 46 allowed, and could be
                // shown only by breaking it.
                const double wide = renderer->measureTextOf(word, std::numeric_limits<double>::infinity()).x;
                EXPECT_LE(wide * scale, maxWidth) << c.language << " " << id << ": " << word;
            }
            // Centred on the shield.
            EXPECT_NEAR(box.x + box.width / 2, arrow->w() / 2, 1.0) << c.language << " " << id;
        }
        arrow->removeFromParent();
        arrow->dispose();
    }
}

}  // namespace
}  // namespace vesk::screens::game
