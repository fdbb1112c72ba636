/*
 * Scrolls, drags and taps lists and checks that the few rows in use keep showing the right items.
 * One kind of row has a height that depends on its item, so the list has to learn the content
 * height as rows come into view. Other tests use the default row to tell a drag from a tap, and to
 * follow selection and labels when the data changes. Input goes in as touches, and frame() applies
 * the outcome before it is checked.
 */
#include "platform/ui/ListView.hpp"

#include <gtest/gtest.h>

#include "UiTestSupport.hpp"
#include "platform/ui/DataRecord.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"

using namespace vesk::platform;
using namespace vesk::platform::uitest;

namespace {

// A row whose height follows its item (an int): 20, 30 or 40 points, as wrapped chat rows differ.
class TallRow : public Control, public IListItemRenderer {
public:
    // Counts the rows made in the whole process, not per list, so a test that reads it has to set
    // it to 0 first.
    static inline int created = 0;
    TallRow() { ++created; }
    const std::any& data() const override { return data_; }
    // A reused row gets a new item here. Without the invalidation it would keep the height
    // measured for the item before.
    void setData(const std::any& item) override {
        data_ = item;
        invalidate(INVALIDATION_FLAG_DATA);
    }
    int index() const override { return index_; }
    // The index does not affect the drawing, so no new pass is asked for.
    void setIndex(int index) override { index_ = index; }
    ListView* owner() const override { return owner_; }
    void setOwner(ListView* owner) override { owner_ = owner; }
    bool isSelected() const override { return selected_; }
    void setIsSelected(bool s) override { selected_ = s; }
    // Throws if no int has been stored, so a row must have its data before it is drawn.
    int item() const { return std::any_cast<int>(data_); }

protected:
    // The height depends on the item alone: item 4 gives 4 % 3 = 1 and so 30 points. Whichever row
    // shows an item, the height is the same.
    void draw() override { saveMeasurements(100.0, 20.0 + 10.0 * (item() % 3)); }

private:
    std::any data_;
    int index_ = -1;
    // Points back to the list without owning it.
    ListView* owner_ = nullptr;
    bool selected_ = false;
};

class ListViewTest : public UiTest {
protected:
    // Builds a list over the numbers 0 to count - 1, so an item equals its index and a row with
    // the wrong item is easy to spot. The frame at the end has the first rows made and measured
    // before the list is returned.
    std::shared_ptr<ListView> makeList(std::size_t count, double height) {
        auto list = std::make_shared<ListView>();
        auto data = std::make_shared<ListCollection>();
        for (std::size_t i = 0; i < count; ++i) data->addItem(static_cast<int>(i));
        list->setDataProvider(data);
        list->setItemRendererFactory([] { return std::make_shared<TallRow>(); });
        list->setSize(120.0, height);
        stage->addChild(list);
        frame();
        return list;
    }

    // Every shown row displays its own item, at the place the heights before it give.
    static void expectRowsMatchItems(ListView& list) {
        std::size_t shown = 0;
        for (std::size_t i = 0; i < list.dataProvider()->length(); ++i) {
            // Items without a row at the moment give null and are passed over.
            auto* row = dynamic_cast<TallRow*>(list.itemToItemRenderer(i));
            if (row == nullptr) continue;
            ++shown;
            EXPECT_EQ(row->item(), static_cast<int>(i));
            EXPECT_TRUE(row->visible());
        }
        // Keeps the check from passing when no row was found at all.
        EXPECT_GT(shown, 0u);
    }
};

}  // namespace

TEST_F(ListViewTest, ReusesItsRowsWhileScrolledThroughAThousandItems) {
    TallRow::created = 0;
    auto list = makeList(1000, 100.0);
    // Heights repeat 20, 30, 40: 333 full cycles of 90 points and one row of 20.
    const double content = 333 * 90.0 + 20.0;
    const std::size_t rowsAtStart = list->numItemRenderers();
    // The first four rows, 20 + 30 + 40 + 20 = 110 points, already fill the view of 100. The bound
    // leaves room for two more.
    EXPECT_LE(rowsAtStart, 6u) << "rows only for the visible part";
    std::size_t most = rowsAtStart;
    // A step of 37 is shorter than the view, so no row is jumped over and each one gets measured.
    // It also does not divide the 90 point cycle, so the view's edge cuts the rows at changing
    // places.
    for (double v = 0.0; v <= content; v += 37.0) {
        list->setVerticalScrollPosition(v);
        frame();
        most = std::max(most, list->numItemRenderers());
    }
    list->scrollToDisplayIndex(999);
    frame();
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), content - 100.0) << "every row measured by now";
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    EXPECT_NE(list->itemToItemRenderer(999), nullptr);
    expectRowsMatchItems(*list);
    EXPECT_LE(most, 8u);
    EXPECT_EQ(TallRow::created, static_cast<int>(list->numItemRenderers())) << "no row made and thrown away";
}

TEST_F(ListViewTest, DraggingScrollsAndTheRowUnderTheFingerIsNotSelected) {
    auto list = std::make_shared<ListView>();
    auto data = std::make_shared<ListCollection>();
    for (int i = 0; i < 50; ++i) data->addItem(std::string("row ") + std::to_string(i));
    list->setDataProvider(data);
    list->setSize(120.0, 100.0);
    stage->addChild(list);
    frame();
    // Rows of 16 points put y = 90 in row 5, which spans 80 to 96.
    ASSERT_EQ(dynamic_cast<Button*>(stage->hitTest({50.0, 90.0}, true)), list->itemToItemRenderer(5))
        << "the drag begins on a row (16 points each)";
    int changes = 0;
    list->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    touch(TouchPhase::BEGAN, {50.0, 90.0});
    // This first move of 6 points only starts the drag. Scrolling counts from here, so the next
    // move gives 84 - 44 = 40 and not 46. Row 5 then spans 40 to 56, with the finger at 44 still
    // on it.
    touch(TouchPhase::MOVED, {50.0, 84.0});
    touch(TouchPhase::MOVED, {50.0, 44.0});
    frame();
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 40.0) << "the content follows the finger once it drags";
    ASSERT_EQ(dynamic_cast<Button*>(stage->hitTest({50.0, 44.0}, true)), list->itemToItemRenderer(5))
        << "the row is under the finger again when it lifts";
    touch(TouchPhase::ENDED, {50.0, 44.0});
    frame(1000.0);
    EXPECT_EQ(changes, 0) << "the row moved with the finger, yet the drag is no tap";
    EXPECT_EQ(list->selectedIndex(), -1);
    auto* row = dynamic_cast<DefaultListItemRenderer*>(list->itemToItemRenderer(5));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), "row 5");
    // The touch began on this row's button, so the drag must also have released its pressed state.
    EXPECT_EQ(row->currentState(), Button::STATE_UP);
}

TEST_F(ListViewTest, ElasticEdgeSpringsBack) {
    auto list = makeList(50, 100.0);
    touch(TouchPhase::BEGAN, {50.0, 10.0});
    touch(TouchPhase::MOVED, {50.0, 20.0});
    // The finger travels 60 points after the drag has started. A list without resistance would
    // stand at -60.
    touch(TouchPhase::MOVED, {50.0, 80.0});
    frame();
    EXPECT_LT(list->verticalScrollPosition(), 0.0) << "pulled past the top";
    EXPECT_GT(list->verticalScrollPosition(), -60.0) << "but less far than the finger";
    touch(TouchPhase::ENDED, {50.0, 80.0});
    // A long frame gives the spring the time to finish.
    frame(1000.0);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0.0);
}

TEST_F(ListViewTest, TapSelectsARowAndDataChangesKeepRowsRight) {
    auto list = std::make_shared<ListView>();
    auto data = std::make_shared<ListCollection>();
    for (const char* name : {"Deutsch", "English", "Latviešu", "Русский"}) {
        data->addItem(DataRecord::make({{"text", std::string(name)}}));
    }
    list->setDataProvider(data);
    list->setItemRendererFactory([] {
        auto row = std::make_shared<DefaultListItemRenderer>();
        row->setLabelField("text");
        return row;
    });
    list->setSize(200.0, 150.0);
    stage->addChild(list);
    frame();
    int changes = 0;
    list->addEventListener(Event::CHANGE, "t", [&](Event&) { ++changes; });
    auto* third = list->itemToItemRenderer(2);
    ASSERT_NE(third, nullptr);
    tap(centreOf(*third));
    frame();
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(dynamic_cast<DefaultListItemRenderer*>(third)->isSelected());
    EXPECT_EQ(dynamic_cast<DefaultListItemRenderer*>(third)->label(), "Latviešu");
    // The second tap hits the same row, which is selected already, so the event count must stay at
    // 1.
    tap(centreOf(*third));
    EXPECT_EQ(changes, 1) << "selecting the selected row is no change";

    data->removeItemAt(0);
    frame();
    // Looked up again after the removal, because item 0 is now a different record and may have a
    // different row.
    auto* first = dynamic_cast<DefaultListItemRenderer*>(list->itemToItemRenderer(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label(), "English");
    // The list still has a selection when selecting is switched off. The result of -1 shows that
    // the old selection is gone and that the tap makes no new one.
    list->setIsSelectable(false);
    tap(centreOf(*first));
    EXPECT_EQ(list->selectedIndex(), -1);
}
