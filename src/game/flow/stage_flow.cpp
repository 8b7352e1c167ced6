/*
 * Takes a game from a cleared board to its next stage in two halves. The records are updated and
 * saved first; then the view removes the rows and, after a delay, a new board is dealt and
 * spawned. The first half hands its findings to the second as an optional, and an empty one stops
 * the refill. From the call that expects the refill until the new tiles are about to appear, a
 * handle to the current round marks it as pending.
 */
#include "game/flow/stage_flow.h"

#include "core/log/game_log.h"
#include "data/records/theme_profile_data.h"
#include "engine/locale/localization.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/flow/stage_reports.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/dialogs/dialog_effect.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/panel_change_language.h"

using flow::Profile;

namespace {

constexpr float REFILL_DELAY = 1.55f;
constexpr float BANNER_DELAY = 0.5f;
constexpr float SPAWN_DELAY = 1.55f;
constexpr int NEW_STAGE_SOUND = 4;
constexpr int STAGES_PER_RATING_REQUEST = 2;
constexpr int STAGES_PER_GROUP_INVITATION = 5;

}  // namespace

// Keeps a handle to the round instead of a flag, so the pending state follows the life of that
// round.
void StageFlow::ExpectRefill() {
    _clearedRound = _manager.Round();
}

void StageFlow::NextStage(int stageScore) {
    ShowNextStage(CommitNextStage(stageScore));
}

std::optional<StageFlow::Cleared> StageFlow::CommitNextStage(int stageScore) {
    const GameRef* game = _manager.GetGameRef();
    if (!game) return std::nullopt;
    GameLog::LogI("Flow: NextStage");
    const GameMode mode = _manager.CurrenGameMode;
    const bool isClassic = mode == GameMode::Classic;
    // Read before the stage advances: the end reports and the later invitations go by the stage
    // that was cleared.
    const int cleared = Profile().GetStage(mode);
    // Has to come before the reports, which send the add-rows left, and before InitDefaultAdds
    // sets them back.
    GlobalInfo::NoteAddRowsLeft();
    StageReports::StageCleared(cleared);
    if (mode != GameMode::Gem) {
        // The bonus goes in before the reports and the target test, so both see the final score.
        // Gem games get no bonus.
        GlobalInfo::AddScore(_manager, stageScore);
        if (isClassic) StageReports::ClassicStageEnded(cleared);
        if (_manager.IsDailyMode()) StageReports::DailyStageEnded(cleared);
        // A reached target stops here with the stage not advanced. ShowNextStage then tidies the
        // view but schedules no refill.
        if (mode == GameMode::Score && game->BoardLogic.IsWinScore()) return std::nullopt;
    }

    Profile().NextLevel(mode, _manager.GetGamePlay());
    const bool offersThemes = Kavrin::ThemeProfileData::Ins().CountStage();
    if (isClassic) {
        // GetStage answers the new stage by now. This call also resets the classic counters, so it
        // must follow ClassicStageEnded, which sends them.
        StageReports::ClassicStageStarted(Profile().GetStage(mode));
        game->InGameHUD->ResetTimeTaken();
    }
    // Saves the cleared board with the new stage; loading that deals a new board, so leaving now loses
    // nothing.
    GlobalInfo::InitDefaultAdds();
    return Cleared{cleared, offersThemes};
}

void StageFlow::ShowNextStage(std::optional<Cleared> cleared) {
    const GameRef* game = _manager.GetGameRef();
    if (!game) return;
    flow::HideAudioAd();
    _manager.IsRemovingLine = false;
    DialogEffect::ClearShowed();
    game->BoardUI()->ReleaseAllChosenTile();
    const GameMode mode = _manager.CurrenGameMode;
    if (mode != GameMode::Gem) _manager.SetSumScore(0);
    if (!cleared) return;

    game->BoardUI()->DORemoveLines(_manager.RemoveLines);
    ExpectRefill();
    // Both counts go by the cleared stage. After classic stage 4 only the rating is due, after 5
    // only the group, after 10 both. The group is due in any mode, the rating in Classic alone.
    const Invitations invitations{
        .rate = mode == GameMode::Classic && cleared->stage % STAGES_PER_RATING_REQUEST == 0,
        .group = cleared->stage % STAGES_PER_GROUP_INVITATION == 0,
        .themes = cleared->offersThemes};
    engine::tween::Delay(_manager.Round(), REFILL_DELAY, [this, invitations] { Refill(invitations); });
}

// Runs from the round's timer and takes it for granted that a game is on screen.
void StageFlow::Refill(Invitations invitations) {
    GameRef& game = *_manager.GetGameRef();
    ZoGameBoardUI& view = *game.BoardUI();
    const GameMode mode = _manager.CurrenGameMode;
    view.UpdateStage(mode);
    view.ClearForNextStage();
    game.BoardLogic.Clear();
    _manager.SetCanGetNewHint(true);
    game.InGameHUD->UpdateBoosterNumbers();
    game.InGameHUD->SetupTopBar(mode);
    game.InGameHUD->UpdateScoreIngame(mode);

    const CellList cells = game.BoardLogic.Fill(false);
    // The banner's delay runs beside the sequence and does not hold it up. The banner comes 0.5
    // after the callback and the spawning starts at 1.55, so the banner leads by 1.05.
    const engine::Sequence sequence(_manager.Round());
    sequence.Append(view.View().ScrollToHead());
    sequence.Append(view.Append(cells, true));
    sequence.AppendCallback(
        [this] { engine::tween::Delay(_manager.Round(), BANNER_DELAY, [this] { ShowStageBanner(); }); });
    sequence.AppendInterval(SPAWN_DELAY);
    sequence.Append(view.DOSpawnContinous(view.FillItem()));
    sequence.AppendCallback([this, invitations] { StartStage(invitations); });

    // The player may tap while the new tiles appear.
    _clearedRound = {};
    // This and the line above run as soon as the sequence is built, not when it ends, so the
    // refill no longer counts as pending while the tiles are still to come.
    view.BlockInput(true);
    Kavrin::SetInputBlocker(false);
}

void StageFlow::ShowStageBanner() {
    auto* banner = dynamic_cast<DialogEffect*>(DialogManager::Instance().ShowDialog(DialogType::Effect));
    if (!banner) return;
    constexpr std::string_view PLACEHOLDER = "{x}";
    std::string text = PanelChangeLanguage::FixRtlParentheses(engine::Translate("TXT_STAGE_X"));
    // A translation without the placeholder is shown as it is. Otherwise "STAGE {x}" becomes
    // "STAGE 7" when stage 7 is the one that begins, as the stage has already advanced.
    if (const auto at = text.find(PLACEHOLDER); at != std::string::npos) {
        text.replace(at, PLACEHOLDER.size(), std::to_string(Profile().GetStage(_manager.CurrenGameMode)));
    }
    banner->PlayClearStageAnim(text, true, NEW_STAGE_SOUND);
}

void StageFlow::StartStage(Invitations invitations) {
    _manager.GetGameRef()->InGameHUD->ShowAudioAds();
    if (invitations.rate) DialogManager::Instance().ShowDialog(DialogType::RateUs);
    if (invitations.group) DialogManager::Instance().ShowDialog(DialogType::JoinFacebookGroup);
    if (invitations.themes) _manager.GetGameRef()->InGameHUD->CheckShowThemeTutorial();
}
