/*
 * Prepares the language, screen and data folder for a tour and checks each situation it is led to.
 * The waiting helpers end in See, which looks for texts that overflow or are not translated,
 * buttons that are too small, and logged errors. These are expectations, not assertions, so a tour
 * goes on after a failure and can report several. See also collects the open dialogs in
 * dialogsSeen and draws a picture if a folder is set.
 */
#include "gallery/gallery.h"

#include <cstdlib>
#include <sstream>

#include "engine/locale/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

/// A term, a placeholder or a plural mark that has reached the screen.
bool IsRaw(const std::string& text) {
    // A bracket anywhere is enough: "Stage {x}" is raw, "Stage 4" is not.
    return text.find("TXT_") != std::string::npos || text.find_first_of("{[") != std::string::npos ||
           text.find("(s)") != std::string::npos;
}

std::vector<std::string> SmallButtons() {
    constexpr float FINGER = 132;
    std::vector<std::string> names;
    for (const engine::Button* button : engine::Scene::Current().FindAll<engine::Button>()) {
        const engine::Vec2 size = button->GetNode().Size();
        // The shorter side counts: a button of 300 by 120 is listed, one of 132 by 132 is not.
        if (std::min(size.x, size.y) < FINGER) names.push_back(button->GetNode().Name());
    }
    return names;
}

}  // namespace

std::string Gallery::Environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset name, from which no string may be made. Unset and empty thus
    // look the same to callers.
    return value ? value : "";
}

void Gallery::SetUp() {
    options.locale = GetParam().culture;
    // Cultures are written like en-US, while the option takes en_US.
    std::ranges::replace(options.locale, '-', '_');
    if (const std::string screen = Environment("GALLERY_SCREEN"); !screen.empty()) {
        char times = 0;
        // From 1536x2048 this reads 1536, the letter between and 2048.
        std::istringstream(screen) >> options.screen.x >> times >> options.screen.y;
    }
}

void Gallery::StartOver() {
    // The game is ended first, because the files it works on are removed next.
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        std::filesystem::remove_all(entry);
    SetClock({2026, 3, 17, 10});
    options.scene.clear();
}

void Gallery::See(const std::string& situation, double settle) {
    // Adds the situation to each failure message below, as the checks are the same everywhere.
    SCOPED_TRACE(situation);
    Wait(settle);

    std::vector<std::string> faulty = OverflowingTexts();
    // Those that are scrolled out of view too.
    for (const engine::Label* label : engine::Scene::Current().FindAll<engine::Label>()) {
        if (label->Overflows() || IsRaw(label->Text())) faulty.push_back(label->Text());
    }
    EXPECT_THAT(faulty, testing::IsEmpty());
    EXPECT_THAT(SmallButtons(), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    for (const std::string& dialog : Dialogs()) dialogsSeen.insert(dialog);

    if (const std::filesystem::path folder = Environment("GALLERY_FOLDER"); !folder.empty()) {
        const std::string width = Environment("GALLERY_WIDTH");
        // std::stoi throws if GALLERY_WIDTH does not begin with a number.
        Shot(folder / (situation + ".png"), width.empty() ? options.screen.x : std::stoi(width));
    }
}

void Gallery::SeeDialog(const std::string& situation, const std::string& dialog, const std::string& button) {
    AwaitDialog(dialog);
    AwaitButton(button);
    See(situation);
}

void Gallery::SeeTerm(const std::string& situation, std::string_view term, double settle) {
    // The term is translated for the language under test, so a tour needs no wording of its own.
    Await(situation, [&] { return HasText(engine::Translate(term)); });
    See(situation, settle);
}

void Gallery::AwaitButton(const std::string& id) {
    Await("the button " + id, [&] { return HasButton(id); });
}

void Gallery::PlayMoves(int count) {
    while (count-- > 0) PlayMove();
    AwaitReady();
}
