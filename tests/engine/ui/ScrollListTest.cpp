/*
 * Lays out, scrolls and taps a list whose rows are mostly buttons, so one press can turn into
 * either a scroll or a click. A vertical layout stacks the rows and sets the content's height, and
 * the list limits its offset to the part of the content that doesn't fit the viewport. Layout runs
 * as part of an engine step, so changes to the rows show up after one. The last test has to look
 * at the moment of drawing and installs its own renderer for that.
 */
#include "engine/ui/ScrollList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
namespace {

// A 600 px viewport at y 200 over ten 100 px rows: 10 px padding and 20 px gaps make
// the content 1190 px high, so it scrolls 590 px.
class ScrollListTest : public ::testing::Test, protected test::UiScene {
protected:
    ScrollListTest() {
        GameObject& view = panel(canvas, "List", {0, 200, 1080, 600});
        list = &view.add_component<ScrollList>();
        // The height starts at 0 and the layout fills it in during the step that ends this
        // constructor; without that step the tests would start with nothing to scroll.
        list->content = &place(view.add_child("Content"), {0, 0, 1080, 0});
        auto& layout = list->content->game_object().add_component<VerticalLayout>();
        layout.spacing = 20;
        layout.padding_top = 10;
        for (int i = 0; i < 10; ++i) rows.push_back(&button(list->content->game_object(), "Row" + std::to_string(i), {0, 0, 1080, 100}));
        engine.step();
    }
    // A position on the canvas, so it shifts with the scroll offset.
    float row_top(int i) const { return rows[i]->get_component<RectTransform>()->rect().y; }
    void drag(glm::vec2 from, glm::vec2 to) {
        press(from);
        move(to);
        release(to);
    }

    ScrollList* list = nullptr;
    std::vector<Button*> rows;
};

TEST_F(ScrollListTest, RowsStackFromTheTopOfTheViewport) {
    EXPECT_FLOAT_EQ(row_top(0), 210);
    EXPECT_FLOAT_EQ(row_top(1), 330);
    EXPECT_FLOAT_EQ(list->content->size().y, 1190);
    EXPECT_FLOAT_EQ(list->max_scroll(), 590);
}

TEST_F(ScrollListTest, DraggingScrollsWithTheFingerAndIsClampedAtBothEnds) {
    drag({540, 500}, {540, 300});
    EXPECT_FLOAT_EQ(list->scroll_offset(), 200);
    EXPECT_FLOAT_EQ(row_top(0), 10);
    // The finger leaves the viewport, which spans y 200 to 800, and the drag goes on; 200 + 750 is
    // cut to 590.
    drag({540, 750}, {540, 0});
    EXPECT_FLOAT_EQ(list->scroll_offset(), 590);
    drag({540, 300}, {540, 1500});
    EXPECT_FLOAT_EQ(list->scroll_offset(), 0);
    EXPECT_FLOAT_EQ(row_top(0), 210);
}

TEST_F(ScrollListTest, ADragBeyondTheThresholdTapsNothingWhileASmallWobbleStillTaps) {
    press({540, 250});
    move({540, 245});
    EXPECT_TRUE(rows[0]->is_pressed());
    // 20 px is past the threshold, where 5 px was not. The row loses its press for good, and
    // coming back doesn't restore it.
    move({540, 230});
    EXPECT_FALSE(rows[0]->is_pressed());
    release({540, 250});  // back over the row it began on
    EXPECT_EQ(clicks["Row0"], 0);

    // 8 px still counts as a tap and scrolls nothing.
    drag({540, 250}, {540, 258});
    EXPECT_EQ(clicks["Row0"], 1);
    EXPECT_FLOAT_EQ(list->scroll_offset(), 0);
}

TEST_F(ScrollListTest, RowsOutsideTheViewportAreNotHit) {
    // Row6 spans 210 + 6 x 120 = 930 to 1030.
    tap({540, 950});  // Row6 is laid out there, below the viewport's bottom at 800
    EXPECT_EQ(clicks["Row6"], 0);
    list->set_scroll_offset(500);
    tap({540, 950 - 500});
    EXPECT_EQ(clicks["Row6"], 1);
}

TEST_F(ScrollListTest, RemovingRowsPullsTheOffsetBackIntoRange) {
    list->set_scroll_offset(590);
    for (int i = 2; i < 10; ++i) rows[i]->game_object().set_active(false);
    engine.step();
    // Inactive rows take no room: 10 + 2 x 100 + 20 = 230, less than the 600 px viewport, so
    // nothing is left to scroll.
    EXPECT_FLOAT_EQ(list->content->size().y, 230);
    EXPECT_FLOAT_EQ(list->scroll_offset(), 0);
}

// Notes, at the moment the frame would be drawn, what a freshly shown list looks like.
class DrawnFrame final : public RenderBackend {
public:
    std::function<void()> look;
    void render(Engine&) override {
        if (look) look();
    }
    bool save_screenshot(const std::string&) override { return false; }
};

// A row that fills in its caption when it starts, as shop cards do.
class StartedRow final : public Behaviour {
public:
    bool started = false;
    void Start() override { started = true; }
};

TEST(ScrollListShown, AListShownByAPressIsLaidOutAndItsRowsStartedInTheFrameItIsFirstDrawn) {
    test::UiScene ui;
    GameObject& panel = test::UiScene::panel(ui.canvas, "Panel", {0, 0, 1080, 1920});
    GameObject& view = test::UiScene::panel(panel, "List", {0, 200, 1080, 600});
    auto& list = view.add_component<ScrollList>();
    list.content = &test::UiScene::place(view.add_child("Content"), {0, 0, 1080, 0});
    list.content->game_object().add_component<VerticalLayout>().spacing = 20;
    std::vector<RectTransform*> rows;
    std::vector<StartedRow*> started;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = test::UiScene::panel(list.content->game_object(), "Row" + std::to_string(i), {0, 0, 1080, 100});
        rows.push_back(row.get_component<RectTransform>());
        started.push_back(&row.add_component<StartedRow>());
    }
    // Hidden before the first step, so no row has been started or laid out when the tap shows the
    // panel.
    panel.set_active(false);
    ui.button(ui.canvas, "Open", {0, 1800, 200, 100}).on_click.add_listener([&panel] { panel.set_active(true); });
    ui.engine.step();

    auto drawn = std::make_unique<DrawnFrame>();
    std::vector<float> tops;
    bool all_started = false;
    drawn->look = [&] {
        // Only the first frame with the panel visible is noted; a later one could hide a late
        // layout.
        if (!panel.active_self() || !tops.empty()) return;
        for (RectTransform* r : rows) tops.push_back(r->rect().y);
        all_started = started[0]->started && started[1]->started && started[2]->started;
    };
    ui.engine.set_renderer(std::move(drawn));
    // The click comes with the release, the tap's last frame, so that frame must already draw the
    // rows in place. They were all placed at y 0, so without layout each top would be 200.
    ui.tap({100, 1850});

    ASSERT_EQ(tops.size(), 3u);
    EXPECT_FLOAT_EQ(tops[0], 200);
    EXPECT_FLOAT_EQ(tops[1], 320);
    EXPECT_FLOAT_EQ(tops[2], 440);
    EXPECT_TRUE(all_started);
}

}  // namespace
}  // namespace engine
