#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "presentation/tutorial/tutorial_script.h"

/// Walks through the tutorial script. It draws nothing and applies no rule: it announces phases and steps,
/// and whoever finishes a step calls CompleteOne.
class ZoTutorialController : public engine::Object {
public:
    struct RunFlags {
        bool IsTutorialPlaying = false;
        /// A tutorial was started from the settings dialog, to which its end returns.
        bool IsDialogPlaying = false;
        /// The next game to load skips its opening panel.
        bool HasJustPlayTutorial = false;
        /// The installation's first tutorial has been played to its last pair, which stored it finished,
        /// and the player has not left it yet.
        bool IsEndingFirstTutorial = false;
    };
    static RunFlags& Flags();
    static bool IsTutorialPlaying() { return Flags().IsTutorialPlaying; }
    /// The flow of the installation's first tutorial is active on screens and tabs: the profile says so, or
    /// its last pair has stored it finished and the player has not left it yet.
    static bool IsFirstTutorial();
    static constexpr bool IsMainLayout() { return true; }

    /// Throws std::invalid_argument for a text that is no script.
    explicit ZoTutorialController(std::string_view script) : _script(TutorialScript::Parse(script)) {}

    engine::Signal<> OnCompleteOne;
    /// The listener shows the phase's board and then calls CompleteOne, which makes step 0 current.
    engine::Signal<const TutorialPhase&> OnPhaseChanged;
    engine::Signal<const TutorialStep&, const TutorialMessage&> TutorialPair;
    engine::Signal<const std::string&, const TutorialMessage&> TutorialAction;
    engine::Signal<> OnTutorialComplete;
    void ClearTutorialAction();

    void StartTutorial();
    void CompleteOne();

    /// Whether the current step lets the player tap that cell. Before the first step, that one's cells count.
    bool IsValidChoose(int x, int y) const;
    /// Nothing once the script is over.
    std::optional<std::array<CellPos, 2>> GetPairIndexes() const;
    bool IsLastStep() const;

    int NumberOfPhase() const { return _script.numberOfPhase; }
    float HintInterval() const { return _script.hintInterval; }
    int CurrentPhaseIndex() const { return _curPhaseIndex; }
    /// -1 before the first step of a phase.
    int CurrentTutorialIndex() const { return _curTutorialIndex; }
    int GetIndexCurIndex() const { return _curActionIndex; }
    /// The number of steps of the current phase.
    int GetTotalIndex() const { return static_cast<int>(GetCurrentPhase().pairs.size()); }
    /// An empty phase where there is none.
    const TutorialPhase& GetCurrentPhase() const { return PhaseAt(_curPhaseIndex); }
    const TutorialPhase& GetPreviousPhase() const { return PhaseAt(_curPhaseIndex - 1); }

private:
    int PhaseCount() const { return static_cast<int>(_script.phases.size()); }
    const TutorialPhase& PhaseAt(int index) const;
    void BeginPhase(int index);
    void BeginStep();
    void FireNextAction(const TutorialMessage& message);

    TutorialScript _script;
    int _curPhaseIndex = 0;
    int _curTutorialIndex = -1;
    int _curActionIndex = -1;
};
