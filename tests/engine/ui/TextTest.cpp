/*
 * Splits captions into runs of text, icons and line breaks, then measures them, all on plain Text
 * objects without an engine. Widths come from the TextMeasurer installed through a static call, or
 * from a built-in estimate when there is none, so a test that installs one has to take it out
 * again.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

// These build the expected runs, which are compared with ==, so fields that a kind doesn't use
// keep their defaults.
TextRun text(std::string s) { return {TextRun::Kind::Text, std::move(s)}; }
TextRun icon(std::string name, int index = 0) { return {TextRun::Kind::Icon, {}, std::move(name), index}; }
TextRun line_break() { return {TextRun::Kind::LineBreak}; }

struct ParseCase {
    const char* source;
    std::vector<TextRun> runs;
};

// Nothing is trimmed, so the text before an icon keeps its trailing space, and a missing index
// means 0. A broken tag joins the text before it in one run, which ends where the next good tag
// starts.
const ParseCase kParseCases[] = {
    {"", {}},
    {"PLAY", {text("PLAY")}},
    {"+50 <sprite=\"ic_coin\" index=0>", {text("+50 "), icon("ic_coin")}},
    {"<sprite=\"ic_gem\" index=0>25", {icon("ic_gem"), text("25")}},
    {"a<sprite=\"ic_coin\" index=0><sprite=\"ic_gem\" index=3>b", {text("a"), icon("ic_coin"), icon("ic_gem", 3), text("b")}},
    {"<sprite = \"ic_coin\"  index = 2 >", {icon("ic_coin", 2)}},
    {"<sprite=\"ic_coin\">", {icon("ic_coin")}},
    {"GET\n<sprite=\"ic_gem\" index=0>", {text("GET"), line_break(), icon("ic_gem")}},
    // Malformed tags stay visible as they were written.
    {"10 <sprite=\"ic_coin\" index=0", {text("10 <sprite=\"ic_coin\" index=0")}},
    {"<sprite=ic_coin index=0>", {text("<sprite=ic_coin index=0>")}},
    {"<sprite=\"\" index=0>", {text("<sprite=\"\" index=0>")}},
    {"<sprite=\"ic_coin\" index=>", {text("<sprite=\"ic_coin\" index=>")}},
    {"<sprite=\"ic_coin\"index=0>", {text("<sprite=\"ic_coin\"index=0>")}},
    {"<sprite=\"ic_gem\" index=0 <sprite=\"ic_coin\" index=1>", {text("<sprite=\"ic_gem\" index=0 "), icon("ic_coin", 1)}},
    {"<b>x</b> < 3", {text("<b>x</b> < 3")}},
};

TEST(Text, ParsesInlineIconTagsAndKeepsMalformedOnesAsText) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Text::parse_runs(c.source), c.runs);
    }
}

TEST(Text, RunsFollowChangesOfTheText) {
    Text caption;
    caption.text = "5";
    EXPECT_EQ(caption.runs(), std::vector<TextRun>{text("5")});
    // text is a plain field with no setter, so runs() has to notice the assignment itself.
    caption.text = "5<sprite=\"ic_gem\" index=0>";
    EXPECT_EQ(caption.runs(), (std::vector<TextRun>{text("5"), icon("ic_gem")}));
}

TEST(Text, PreferredWidthWithTheHeadlessEstimateIsTheWidestLine) {
    struct Case {
        const char* source;
        float width;  // font size 40: 22 px a character, 40 px an icon
    };
    // In the icon case, four characters with the space make 4 x 22 = 88, and the icon adds 40.
    // With line breaks only the longest line counts, here abcd.
    const Case cases[] = {
        {"", 0},
        {"abc", 66},
        {"café", 88},  // characters, not bytes
        {"+50 <sprite=\"ic_coin\" index=0>", 128},
        {"ab\nabcd\nc", 88},
    };
    Text caption;
    caption.font_size = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        caption.text = c.source;
        EXPECT_FLOAT_EQ(caption.preferred_width(), c.width);
    }
}

TEST(Text, PreferredWidthAsksTheInstalledMeasurer) {
    struct FixedMeasurer final : TextMeasurer {
        float text_width(std::string_view utf8, float font_size, bool bold) const override {
            return static_cast<float>(utf8.size()) * (bold ? 2.0f : 1.0f) + font_size;
        }
        float icon_width(float) const override { return 7.0f; }
    } measurer;
    Text caption;
    caption.text = "ab<sprite=\"ic_coin\" index=0>";
    caption.font_size = 10;
    caption.bold = true;

    // The measurer lives on this test's stack, so it is uninstalled before it goes out of scope,
    // with its result kept for the check below.
    TextMeasurer::install(&measurer);
    const float measured = caption.preferred_width();
    TextMeasurer::install(nullptr);

    EXPECT_FLOAT_EQ(measured, 2 * 2 + 10 + 7);
    // Back on the estimate: 0.55 of the font size for a character, bold or not, and the full font
    // size for the icon.
    EXPECT_FLOAT_EQ(caption.preferred_width(), 2 * 5.5f + 10);
}

}  // namespace
}  // namespace engine
