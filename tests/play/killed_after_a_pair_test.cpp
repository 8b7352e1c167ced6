#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/runtime.h"
#include "play/after_a_pair.h"
#include "support/committed_store.h"
#include "support/forwarding_preferences.h"

// A bare kill, with no close, focus change or pause before it, at whatever frame after a pair, leaves the
// store as it was when the pair was tapped, or with all that the pair earned, as a close after the pair has
// played through leaves it; never a mix of the two. The store is read past the running game at every frame:
// what a kill at that frame would leave on disk. That is cheap, so every frame is taken in every build.

namespace {

using nlohmann::json;

// Members that move with the clock alone: a kill at another frame finds another value, whatever the pair did.
constexpr std::string_view CLOCK_MEMBERS[] = {
    "lastLoginDate",       // when the running game was last saved
    "TimeTaken",           // seconds played in the level or stage, for its report
    "TimeDistanceAddRow",  // seconds since the last add-row, which paces an advert
};

// Where the board's view last came to rest: a start is stored before its view has moved.
constexpr std::string_view VIEW_MEMBERS[] = {"_contentPosition"};

void Forget(json& value, std::span<const std::string_view> names, std::string_view why) {
    if (!value.is_structured()) return;
    for (auto& [name, member] : value.items()) {
        if (value.is_object() && std::ranges::find(names, name) != names.end()) {
            member = why;
        } else {
            Forget(member, names, why);
        }
    }
}

void ForgetTheClock(json& value) {
    Forget(value, CLOCK_MEMBERS, "(moves with the clock)");
}

bool IsClearedBoard(const json& value) {
    if (!value.is_object() || !value.contains("board") || !value.at("board").is_array()) return false;
    return std::ranges::none_of(value.at("board"),
                                [](const json& cell) { return cell.value("active", false); });
}

// A cleared stage may be stored before its refill, and is dealt again when continued: its board then stands
// for the one that the refill dealt.
void TakeClearedBoardsAsDealt(json& value, const json& dealt) {
    if (IsClearedBoard(value) && dealt.contains("board")) {
        value = dealt;
        return;
    }
    if (value.is_object() && dealt.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (dealt.contains(name)) TakeClearedBoardsAsDealt(member, dealt.at(name));
        }
    } else if (value.is_array() && dealt.is_array()) {
        for (std::size_t item = 0; item < std::min(value.size(), dealt.size()); ++item) {
            TakeClearedBoardsAsDealt(value.at(item), dealt.at(item));
        }
    }
}

std::string Shortened(const json& value) {
    constexpr std::size_t LONGEST = 160;
    std::string text = value.dump();
    return text.size() > LONGEST ? text.substr(0, LONGEST) + "..." : text;
}

/// Member by member, what `from` holds and `to` holds in its place; the cells of a board are only counted.
std::string Differences(const json& from, const json& to) {
    constexpr std::string_view CELLS = "/board/";
    std::string text;
    std::map<std::string, std::set<std::string>> boards;
    for (const json& change : json::diff(from, to)) {
        const std::string path = change.at("path");
        if (const std::size_t cells = path.find(CELLS); cells != std::string::npos) {
            const std::size_t cell = cells + CELLS.size();
            boards[path.substr(0, cell - 1)].insert(path.substr(cell, path.find('/', cell) - cell));
            continue;
        }
        const json::json_pointer pointer(path);
        const bool wasThere = change.at("op") != "add" && from.contains(pointer);
        text += fmt::format("\n    {}: {} -> {}", path, wasThere ? Shortened(from.at(pointer)) : "(none)",
                            change.contains("value") ? Shortened(change.at("value")) : "(none)");
    }
    for (const auto& [board, cells] : boards) text += fmt::format("\n    {}: {} cells", board, cells.size());
    return text;
}

class KilledAfterAPair : public AfterAPair {
protected:
    struct Stop {
        int frame;
        /// The view had not caught up with the pair yet.
        bool pending;
        json store;
    };

    json Store() const {
        json store = ReadCommittedStore(data.Path());
        ForgetTheClock(store);
        return store;
    }

    /// Taps the pair and reads the store at every frame of its first second, and on until the view has
    /// caught up with it; `before` is read between the two taps.
    std::vector<Stop> TakeThePairAndWatch(json& before) {
        AwaitReady();
        const auto [first, second] = PairCells();
        TapCell(first.x, first.y);
        before = Store();
        TapCell(second.x, second.y);
        std::vector<Stop> stops;
        for (int frame = 0;; ++frame) {
            const bool pending = !IsSettled();
            if (frame >= FIRST_SECOND && !pending) return stops;
            if (frame > 30 * FIRST_SECOND) throw DriveError("The view never caught up. " + Situation());
            stops.push_back({frame, pending, Store()});
            Frame();
        }
    }

    /// One failure for each run of frames that store the same mix.
    void ExpectEachToBeOneOf(const std::vector<Stop>& stops, const json& before, const json& after) const {
        std::string reported;
        int firstFrame = 0;
        int lastFrame = -1;
        const auto report = [&] {
            if (reported.empty()) return;
            ADD_FAILURE() << "Killed " << firstFrame << " to " << lastFrame << " frames after the pair, the "
                          << "store is neither as it was nor as the pair leaves it." << reported;
        };
        for (const Stop& stop : stops) {
            json stored = stop.store;
            if (ClearsTheStage()) TakeClearedBoardsAsDealt(stored, after);
            const std::string mix = stored == before || stored == after
                                        ? ""
                                        : fmt::format(
                                              "{}\n  Stored before the pair -> killed:{}"
                                              "\n  Stored after it -> killed:{}",
                                              stop.pending ? " The view had not caught up." : "",
                                              Differences(before, stored), Differences(after, stored));
            if (mix != reported) {
                report();
                reported = mix;
                firstFrame = stop.frame;
            }
            lastFrame = stop.frame;
        }
        report();
    }
};

TEST_P(KilledAfterAPair, LeavesTheStoreAsItWasOrWithAllThatThePairEarned) {
    Arrange();
    json before;
    std::vector<Stop> stops = TakeThePairAndWatch(before);
    while (IsTheWinStillAhead()) {
        ArrangeTheNextPair();
        stops = TakeThePairAndWatch(before);
    }
    Quit();
    const json after = Store();

    ASSERT_TRUE(before != after) << "The pair changed nothing that is stored, so no stop could mix.";
    ASSERT_TRUE(std::ranges::any_of(stops, &Stop::pending))
        << "Every stop came after the view had caught up with the pair.";
    ExpectEachToBeOneOf(stops, before, after);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KilledAfterAPair, testing::ValuesIn(RESTARTED_KINDS),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(MoreKinds, KilledAfterAPair, testing::ValuesIn(KILLED_KINDS),
                         testing::PrintToStringParamName());

// A bare kill at any commit of a start, of any kind of play, leaves the play not yet started or started
// whole: each commit is read as it reaches the disk, which is what a kill right after it leaves, and a kill
// before it leaves the one before.

/// What the disk holds, but for what moves with the clock or the view.
json StoredStart(const std::filesystem::path& dataFolder) {
    json store = ReadCommittedStore(dataFolder);
    ForgetTheClock(store);
    Forget(store, VIEW_MEMBERS, "(follows the view)");
    return store;
}

/// The game's store, which reads what the disk holds after each of its commits.
struct CommitWatch final : ForwardingPreferences {
    CommitWatch(platform::Preferences& store, std::filesystem::path dataFolder)
        : ForwardingPreferences(store), dataFolder(std::move(dataFolder)) {}

    bool Save() override {
        const bool saved = ForwardingPreferences::Save();
        commits.push_back(StoredStart(dataFolder));
        return saved;
    }

    std::filesystem::path dataFolder;
    std::vector<json> commits;
};

using KilledAsAPlayStarts = AtAStart;

TEST_P(KilledAsAPlayStarts, LeavesThePlayNotYetStartedOrStartedWhole) {
    const std::string tap = ArrangeTheStart();
    const json before = StoredStart(data.Path());
    auto watch = std::make_shared<CommitWatch>(engine::Service<platform::Preferences>(), data.Path());
    const std::vector<json>& commits = watch->commits;
    engine::Provide<platform::Preferences>(watch);
    Click(tap);
    AwaitReady();
    Wait(1);
    const std::size_t watched = commits.size();
    Quit();
    const json after = StoredStart(data.Path());

    ASSERT_TRUE(before != after) << "The start changed nothing that is stored.";
    ASSERT_GT(watched, 0U) << "Nothing was committed while the play started.";
    for (std::size_t commit = 0; commit < watched; ++commit) {
        const json& stored = commits.at(commit);
        if (stored == before || stored == after) continue;
        ADD_FAILURE() << "Killed after commit " << commit + 1 << " of " << watched
                      << ", the store is neither as it was nor as the start leaves it."
                      << "\n  Stored before the tap -> killed:" << Differences(before, stored)
                      << "\n  Stored after the start -> killed:" << Differences(after, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, KilledAsAPlayStarts, testing::ValuesIn(STARTS),
                         testing::PrintToStringParamName());

}  // namespace
