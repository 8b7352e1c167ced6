/*
 * Scans the text once and writes it twice, as bare characters and as Pango markup in which known
 * tags become spans. Tags are recognised by SpanAttribute and IsClosingTag; whatever neither of
 * them knows is copied as text. A count of open spans keeps the markup balanced even when the tags
 * in the text are not.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <memory>

#include <glib.h>

#include "engine/base/color.h"

namespace engine {
namespace {

/// The attribute of the span that an opening tag stands for; empty when it is no such tag.
std::string SpanAttribute(std::string_view tag) {
    if (tag == "b") return "weight='800'";
    if (tag == "i") return "style='italic'";
    if (tag.starts_with("color=")) {
        const auto color = Color::Parse(tag.substr(6));
        return color ? "foreground='" + color->ToHex() + "'" : "";
    }
    if (int percent = 0; tag.starts_with("size=") && tag.ends_with('%')) {
        std::from_chars(tag.data() + 5, tag.data() + tag.size(), percent);
        // A number that is missing, too large to read or outside 1 to 400 leaves the tag as
        // ordinary text.
        if (percent > 0 && percent <= 400) return "size='" + std::to_string(percent) + "%'";
    }
    return "";
}

bool IsClosingTag(std::string_view tag) {
    return tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size";
}

}  // namespace

Markup Markup::Parse(std::string_view text, bool readTags) {
    // Pango accepts only valid UTF-8. From here on `text` views this copy, which has to outlive
    // the loop.
    const std::unique_ptr<char, void (*)(void*)> valid(
        g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())), g_free);
    text = valid.get();

    Markup markup;
    int open = 0;
    while (!text.empty()) {
        const size_t end = readTags && text[0] == '<' ? text.find('>') : std::string_view::npos;
        const std::string_view tag = end == std::string_view::npos ? "" : text.substr(1, end - 1);
        if (const std::string attribute = SpanAttribute(tag); !attribute.empty()) {
            markup.pango += "<span " + attribute + '>';
            markup.hasColors |= tag.starts_with("color");
            ++open;
        } else if (IsClosingTag(tag)) {
            if (open > 0) markup.pango += "</span>";
            open = std::max(open - 1, 0);
        } else {
            markup.plain += text[0];
            markup.pango += text[0] == '<' ? "&lt;" : text[0] == '&' ? "&amp;" : text.substr(0, 1);
            // Goes on by a single byte, so a real tag after a stray bracket is still found.
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(end + 1);
    }
    for (; open > 0; --open) markup.pango += "</span>";
    return markup;
}

}  // namespace engine
