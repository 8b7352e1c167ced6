/*
 * Builds test steps from the Driver's operations; a wait that fails throws with a description of
 * the screen. The launches stand on one another: LaunchToHome seeds a profile and calls
 * LaunchToMain, which calls Launch. Trace entries pass through AllTraced into one list that lasts
 * across restarts, and Traced, ClearTrace and TakeErrors all work on that list.
 */
#include "support/play_test.h"

#include <algorithm>

#include "support/event_catalogue.h"

void PlayTest::TearDown() {
    // The game is closed first, so that errors raised while it closes are counted too.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void PlayTest::Launch() {
    Start(options);
}

void PlayTest::LaunchToMain() {
    Launch();
    Await("the main scene", [this] { return !ScreenName().empty(); });
}

void PlayTest::SeedReturningPlayer(const nlohmann::json& profile) const {
    nlohmann::json fields{{"IsFirstLogin", false},
                          {"IsTutorial", false},
                          {"firstTutorial", false},
                          {"ShowedAchievementLeaderboardAnnouncement", true}};
    // The caller's fields win: a profile with "IsTutorial" true replaces the false above.
    fields.update(profile);
    SeedRecord("UserProfileData", fields);
}

void PlayTest::LaunchToHome(const nlohmann::json& profile) {
    SeedReturningPlayer(profile);
    LaunchToMain();
    AwaitScreen("PortalScreen");
    Wait(1);
}

void PlayTest::Restart() {
    Quit();
    LaunchToMain();
    Wait(1);
}

void PlayTest::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (!WaitUntil(condition, seconds)) throw DriveError("Waited in vain for " + what + ". " + Situation());
}

void PlayTest::AwaitScreen(const std::string& name) {
    Await("the screen " + name, [&] { return ScreenName() == name; });
}

void PlayTest::AwaitDialog(const std::string& name) {
    Await("the dialog " + name, [&] { return HasDialog(name); });
}

void PlayTest::AwaitNoDialog() {
    Await("the dialogs to close", [this] { return Dialogs().empty(); });
}

void PlayTest::Click(const std::string& id) {
    constexpr float STILL = 6;
    // Holds the button's place at the previous look. A look that finds no button empties it, so
    // two looks in a row must find the button less than STILL apart. A button that slides from 100
    // to 90 and then to 88 is tapped at 88.
    std::optional<engine::Vec2> before;
    Await("the button " + id, [&] {
        const std::optional<engine::Vec2> now = HasButton(id) ? FindVisibleNode(id) : std::nullopt;
        const std::optional<engine::Vec2> earlier = std::exchange(before, now);
        return now && earlier && glm::distance(*now, *earlier) < STILL;
    });
    Tap(id);
}

bool PlayTest::HasButton(const std::string& id) {
    return std::ranges::count(AnsweringButtons(), id) > 0;
}

bool PlayTest::HasText(const std::string& part) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

bool PlayTest::HasDialog(const std::string& name) const {
    return std::ranges::count(Dialogs(), name) > 0;
}

std::string PlayTest::Situation() const {
    const nlohmann::json situation{{"screen", ScreenName()},
                                   {"dialogs", Dialogs()},
                                   {"buttons", AnsweringButtons()},
                                   {"texts", VisibleTexts()}};
    return situation.dump();
}

std::vector<engine::TraceEntry> PlayTest::Traced(const std::string& kind) {
    std::vector<engine::TraceEntry> entries;
    std::ranges::copy_if(AllTraced(), std::back_inserter(entries),
                         [&](const auto& entry) { return entry.kind == kind; });
    return entries;
}

std::vector<std::string> PlayTest::TracedNames(const std::string& kind) {
    std::vector<std::string> names;
    std::ranges::transform(Traced(kind), std::back_inserter(names), &engine::TraceEntry::name);
    return names;
}

void PlayTest::ClearTrace() {
    // Errors stay, so that clearing the trace cannot hide one from TearDown.
    std::erase_if(AllTraced(), [](const auto& entry) { return entry.kind != "error"; });
}

std::vector<std::string> PlayTest::TakeErrors() {
    std::vector<std::string> errors = TracedNames("error");
    // TracedNames has just brought the list up to date, so it can be pruned directly. Errors are
    // handed out once: a test that expects some takes them here, and TearDown finds none left.
    std::erase_if(_traced, [](const auto& entry) { return entry.kind == "error"; });
    return errors;
}

std::vector<engine::TraceEntry>& PlayTest::AllTraced() {
    // New entries are added to those kept from before, and each event is checked against the
    // catalogue as it comes in. A fault is reported without stopping the test, and the entry is
    // kept all the same. Events that no test asks about are checked as well, because TearDown
    // comes through here.
    for (engine::TraceEntry& entry : TakeTrace()) {
        const auto fault = entry.kind == "event" ? CatalogueFault(entry) : std::nullopt;
        if (fault) ADD_FAILURE() << *fault;
        _traced.push_back(std::move(entry));
    }
    return _traced;
}
