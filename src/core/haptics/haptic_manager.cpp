/*
 * Turns an id into calls on the shared Vibration. Config supplies the entry, and Play branches to
 * a sequence, an override or a preset. A sequence runs as a routine that comes back to Play for
 * its steps, carrying the ids of the sequences around it so that it cannot nest in itself. The
 * manager created last sits in a global slot, and it alone advances Vibration.
 */
#include "core/haptics/haptic_manager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/layout/binding.h"
#include "platform/vibration/vibration.h"

using platform::Vibration;

namespace {

constexpr int POP_MILLISECONDS = 50;
constexpr int PEEK_MILLISECONDS = 100;
constexpr std::array<std::int64_t, 4> NOPE_PATTERN{0, 50, 50, 50};

struct CurrentManager {
    engine::Handle<HapticManager> instance;
};

// The comma added at the end lets one rule serve for each number: a value, then a comma. "0, 50"
// is read as "0, 50," and gives 0 and 50. An empty text, a missing number, a negative one or one
// too large for Integer gives nullopt.
template <class Integer>
std::optional<std::vector<Integer>> ParseList(const std::string& text) {
    std::vector<Integer> values;
    std::istringstream stream(text + ',');
    while (!(stream >> std::ws).eof()) {
        char comma = 0;
        if (!(stream >> values.emplace_back() >> comma) || comma != ',' || values.back() < 0)
            return std::nullopt;
    }
    return values;
}

void PlayWaveform(Vibration& vibration, const Haptic& haptic) {
    const auto lengths = ParseList<std::int64_t>(haptic.pattern.pattern);
    const auto amplitudes = ParseList<int>(haptic.pattern.amplitudes);
    if (lengths && amplitudes && lengths->size() == amplitudes->size()) {
        vibration.VibrateWaveform(*lengths, *amplitudes, Vibration::PLAY_ONCE);
    } else {
        engine::LogError(engine::Format("[Haptic]: {0} has a malformed pattern", haptic.Id));
    }
}

void PlayOverride(Vibration& vibration, const Haptic& haptic) {
    switch (haptic.androidType) {
        case AndroidHapticType::Cancel: return vibration.Cancel();
        case AndroidHapticType::Duration: return vibration.Vibrate(haptic.duration);
        case AndroidHapticType::Pattern: return PlayWaveform(vibration, haptic);
        case AndroidHapticType::Feedback:
            return vibration.PerformFeedback(engine::EnumName(haptic.feedbackConstants));
    }
}

void PlayPreset(Vibration& vibration, HapticType type) {
    switch (type) {
        case HapticType::Vibrate: return vibration.VibrateDefault();
        case HapticType::Pop: return vibration.Vibrate(POP_MILLISECONDS);
        case HapticType::Peek: return vibration.Vibrate(PEEK_MILLISECONDS);
        case HapticType::Nope: return vibration.VibratePattern(NOPE_PATTERN, Vibration::PLAY_ONCE);
    }
}

}  // namespace

REGISTER_COMPONENT(HapticManager);

void HapticManager::Describe(engine::Fields& fields) {
    fields("Config", Config);
}

HapticManager& HapticManager::Instance() {
    // This refers to the slot itself, so after Add the return reads what OnCreate stored there.
    const auto& instance = engine::Global<CurrentManager>().instance;
    if (!instance) engine::Node::Create("HapticManager").Add<HapticManager>().GetNode().KeepAcrossScenes();
    return *instance;
}

void HapticManager::OnCreate() {
    engine::Global<CurrentManager>().instance = this;
    // Entries from a layout take precedence. With neither those nor the asset, Config stays empty
    // and no id is found.
    if (!Config.Haptics.empty()) return;
    if (const auto asset = engine::LoadAsset<HapticConfiguration>("GameAssets/HapticConfiguration"))
        Config = *asset;
}

void HapticManager::OnStart() {
    engine::Global<Vibration>().Init();
}

void HapticManager::OnUpdate() {
    // With several managers alive, the check keeps Vibration from advancing more than once a
    // frame.
    if (&Instance() == this) engine::Global<Vibration>().Advance(engine::Time().unscaledDelta);
}

void HapticManager::Play(std::string_view id) {
    engine::LogInfo(engine::Format("[Haptic]: {0}", id));
    const Haptic* haptic = Config.Find(id);
    if (!haptic || !Kavrin::UserProfileData::Ins().vibrateOn) return;
    engine::AddTrace("haptic", id);
    Play(*haptic);
}

void HapticManager::Play(const Haptic& haptic, Ancestry ancestry) {
    if (haptic.isContinuous) {
        ancestry.push_back(haptic.Id);
        PlayContinous(haptic.continuousHaptics, std::move(ancestry));
    } else if (haptic.androidOverride) {
        PlayOverride(engine::Global<Vibration>(), haptic);
    } else {
        PlayPreset(engine::Global<Vibration>(), haptic.type);
    }
}

void HapticManager::PlayContinous(const std::vector<ContinuousHaptic>& steps, Ancestry ancestry) {
    if (Kavrin::UserProfileData::Ins().vibrateOn && !steps.empty())
        StartRoutine(PlayContinousIE(steps, std::move(ancestry)));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Routine HapticManager::PlayContinousIE(std::vector<ContinuousHaptic> steps, Ancestry ancestry) {
    for (const ContinuousHaptic& step : steps) {
        // If A has the step B and B the step A, the inner A is found in {A, B} and skipped.
        if (std::ranges::count(ancestry, step.Id) > 0) {
            engine::LogError(engine::Format("[Haptic]: {0} is a step of itself", step.Id));
            continue;
        }
        for (int played = 0; played < step.times; ++played) {
            // Looked up again for each play, since Config may have changed during the wait.
            const Haptic* haptic = Config.Find(step.Id);
            if (!haptic) break;
            Play(*haptic, ancestry);
            // 4 times within 2 seconds gives a wait of 0.5 after each play, the last included.
            // With times at 0 the loop is not entered, so nothing is divided by it.
            co_await engine::WaitSeconds(step.continuousDuration / static_cast<float>(step.times));
        }
    }
}
