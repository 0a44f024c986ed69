/*
 * Splits a caption into text, icon and line-break runs and measures them. parse_runs scans once,
 * handing each '<' to read_sprite_tag, which either accepts a whole tag or rejects it; runs()
 * caches the result, and preferred_width() adds up the cached runs line by line.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>

#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {

struct SpriteTag {
    std::string name;
    int index = 0;
    std::size_t length = 0;  // characters the tag takes, '<' to '>'
};

// Reads `<sprite="NAME" index=N>` (index optional, spaces allowed between parts) at the start of `s`.
std::optional<SpriteTag> read_sprite_tag(std::string_view s) {
    std::size_t i = 0;
    auto skip_spaces = [&] {
        while (i < s.size() && s[i] == ' ') ++i;
    };
    // Advances only on a match, so a failed optional word leaves the position where it was.
    auto take = [&](std::string_view word) {
        if (s.substr(i, word.size()) != word) return false;
        i += word.size();
        return true;
    };

    if (!take("<sprite")) return std::nullopt;
    skip_spaces();
    if (!take("=")) return std::nullopt;
    skip_spaces();
    if (!take("\"")) return std::nullopt;
    const std::size_t name_end = s.find('"', i);
    // Rejects an unclosed quote and an empty name.
    if (name_end == std::string_view::npos || name_end == i) return std::nullopt;
    SpriteTag tag;
    tag.name = std::string(s.substr(i, name_end - i));
    if (tag.name.find_first_of("<> ") != std::string::npos) return std::nullopt;
    i = name_end + 1;

    const std::size_t before_spaces = i;
    skip_spaces();
    // The index needs a space after the closing quote; without one the check for the closing
    // bracket fails and the tag is rejected.
    if (i > before_spaces && take("index")) {
        skip_spaces();
        if (!take("=")) return std::nullopt;
        skip_spaces();
        // At most six digits are read, which keeps the int from overflowing; a seventh is left
        // over and makes the tag malformed.
        const std::size_t digits = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - digits < 6) tag.index = tag.index * 10 + (s[i++] - '0');
        if (i == digits) return std::nullopt;
        skip_spaces();
    }
    if (!take(">")) return std::nullopt;
    tag.length = i;
    return tag;
}

}  // namespace

std::vector<TextRun> Text::parse_runs(std::string_view text) {
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back(TextRun{TextRun::Kind::Text, std::move(pending)});
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            flush();
            runs.push_back(TextRun{TextRun::Kind::LineBreak});
            ++i;
        } else if (text[i] == '<') {
            if (auto tag = read_sprite_tag(text.substr(i))) {
                flush();
                runs.push_back(TextRun{TextRun::Kind::Icon, {}, std::move(tag->name), tag->index});
                i += tag->length;
            } else {
                // Only the '<' is taken as text; scanning resumes at the next character, so a
                // valid tag later in the caption is still found.
                pending += text[i++];
            }
        } else {
            pending += text[i++];
        }
    }
    flush();
    return runs;
}

const std::vector<TextRun>& Text::runs() const {
    // Both strings start empty, matching the empty run list. The returned reference shows new
    // contents once a later call sees changed text.
    if (parsed_text_ != text) {
        runs_ = parse_runs(text);
        parsed_text_ = text;
    }
    return runs_;
}

float Text::preferred_width() const {
    const TextMeasurer& measurer = TextMeasurer::current();
    float widest = 0.0f, line = 0.0f;
    for (const TextRun& run : runs()) {
        switch (run.kind) {
            case TextRun::Kind::Text: line += measurer.text_width(run.text, font_size, bold); break;
            case TextRun::Kind::Icon: line += measurer.icon_width(font_size); break;
            case TextRun::Kind::LineBreak:
                widest = std::max(widest, line);
                line = 0.0f;
                break;
        }
    }
    // The last line has no break after it, so it is compared here: line widths of 44 then 66 give
    // 66.
    return std::max(widest, line);
}

}  // namespace engine
