/*
 * Fills the lose dialog's summary for the game that just ended. Show reduces mode and game play to
 * one of four groups, switches the others off, and then fills the visible one from the global
 * scores, the profile or the score it is given. Progress is turned into a percentage that picks
 * the ribbon. For a daily challenge Show leaves the coin empty, and FillDailyProgress later
 * returns the animation that fills it.
 */
#include "screens/results/lose_summary.h"

#include <optional>

#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "game/flow/global_info.h"
#include "game/flow/global_variables.h"
#include "screens/language/texts.h"
#include "screens/results/gem_slots.h"

namespace tween = engine::tween;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(LoseSummary);

namespace {

constexpr int CLOSE_PERCENT = 60;
constexpr float BAR_SECONDS = 0.25f;
constexpr float BAR_INSET = 8;
constexpr float COIN_SECONDS = 0.5f;
constexpr float COUNT_SECONDS = 0.4f;

int Percent(int64_t part, int64_t whole) {
    // Multiplying first in 64 bits keeps large scores from overflowing. The result is cut, not
    // rounded: 599 of 1000 gives 59. A whole of zero counts as no progress.
    return whole == 0 ? 0 : static_cast<int>(part * 100 / whole);
}

}  // namespace

void LoseSummary::Banner::Describe(engine::Fields& fields) {
    fields("picture", picture)("term", term)("textColor", textColor)("burstColor", burstColor);
}

void LoseSummary::Describe(engine::Fields& fields) {
    fields("bannerImage", _bannerImage)("bannerText", _bannerText);
    fields("recordBanners", _recordBanners)("progressRibbons", _progressRibbons);
    fields("classicGroup", _classicGroup)("scoreText", _scoreText)("lvlText", _lvlText);
    fields("scoreGroup", _scoreGroup)("scoreMeasure", _scoreMeasure)("scoreHolder", _scoreHolder)("fill",
                                                                                                  _fill);
    fields("currentScore", _currentScore)("targetScore", _targetScore)("gemGroup", _gemGroup)("gemList",
                                                                                              _gemList);
    fields("dailyGroup", _dailyGroup)("percentageText", _percentageText)("coinFill", _coinFill);
    fields("bottomBoardShadow", _bottomBoardShadow);
}

void LoseSummary::Show(GameMode mode, GamePlay gamePlay, int classicScore, ScoreType bestScoreType) {
    const bool daily = gamePlay == GamePlay::Daily;
    const bool journeyLike = gamePlay == GamePlay::Journey || gamePlay == GamePlay::SpecialEvent;
    const bool progress = !daily && (mode == GameMode::Block || mode == GameMode::Score);
    // A score level played outside a journey or an event has no target of its own to measure against.
    const bool measured = mode == GameMode::Block || (mode == GameMode::Score && journeyLike);
    const bool gems = !daily && mode == GameMode::Gem;
    // Exactly one of daily, progress, gems and classic is true, so one group is visible.
    const bool classic = !daily && !progress && !gems;

    SetBoardShadow(mode);
    _dailyGroup->SetActive(daily);
    _gemGroup->SetActive(gems);
    _scoreGroup->SetActive(progress);
    _scoreMeasure->SetActive(measured);
    _classicGroup->SetActive(classic);
    // A block game outside a journey or an event has no level line, whereas a score game that is
    // not daily has one.
    _lvlText->GetNode().SetActive(gems || (progress && (mode == GameMode::Score || journeyLike)));
    _lvlText->SetText(FormatTerm("TXT_LEVEL_X", GlobalVariables::Instance().GetCurLeveSelected()));
    // Only the classic record, the day and the levels of a journey or an event have a ribbon.
    _bannerImage->GetNode().SetActive(classic || daily || journeyLike);

    const auto& profile = UserProfileData::Ins();
    // Tested first because a daily challenge also has a mode, which would otherwise match a branch
    // below.
    if (daily) {
        ShowDaily();
    } else if (mode == GameMode::Gem) {
        ShowGems();
    } else if (mode == GameMode::Block) {
        ShowScoreBar(GlobalInfo::Info().CurrentBlockScore(), profile.GetTargetBlockScoreJourney());
    } else if (measured) {
        // Block has been dealt with above, so this is a score level of a journey or an event. A
        // score game elsewhere reaches neither this branch nor the next and gets no bar.
        ShowScoreBar(GlobalInfo::Info().CurrentScore(), profile.GetCurrentJourneyTargetScore());
    } else if (classic) {
        _scoreText->SetText(std::to_string(classicScore));
        ShowBanner(RecordBanner(bestScoreType));
    }
}

engine::Color LoseSummary::BurstColor(ScoreType bestScoreType) const {
    // Uses the same lookup as the ribbon, so the burst matches the banner shown.
    return RecordBanner(bestScoreType).burstColor;
}

engine::Tween LoseSummary::FillDailyProgress() {
    // Kept as a float so that 45 becomes a fill of 0.45; an integer division by 100 would give 0.
    const auto percent = static_cast<float>(
        Percent(GlobalInfo::Info().ScoreModeCurrentScore, UserProfileData::Ins().GetDailyTargetScore()));
    const auto count = [this](float value) {
        _percentageText->SetText(std::to_string(std::lround(value)) + "%");
    };
    // Expects the coin and text at zero, as ShowDaily leaves them. The number finishes a tenth of
    // a second before the coin.
    return engine::Sequence(*this)
        .Append(tween::Fill(*_coinFill, percent / 100, COIN_SECONDS))
        .Join(tween::Value(*this, 0, percent, COUNT_SECONDS, count));
}

const LoseSummary::Banner& LoseSummary::RecordBanner(ScoreType bestScoreType) const {
    // The banner for no record has to stay last in the list, and the others must follow the order
    // of the enum's values.
    return bestScoreType == ScoreType::None ? _recordBanners.back()
                                            : _recordBanners.at(static_cast<size_t>(bestScoreType));
}

void LoseSummary::ShowBanner(const Banner& banner) {
    _bannerImage->SetPicture(banner.picture);
    _bannerText->SetTerm(banner.term);
    _bannerText->SetColor(banner.textColor);
}

void LoseSummary::SetBoardShadow(GameMode mode) {
    std::optional<Shadow> shown;
    if (mode == GameMode::Classic) shown = Shadow::Classic;
    if (mode == GameMode::Block || mode == GameMode::Score) shown = Shadow::Progress;
    if (mode == GameMode::Gem) shown = Shadow::Gem;
    // Strips are matched to Shadow by position, so their order in the layout matters. A mode
    // without a shadow switches all of them off.
    for (size_t strip = 0; strip < _bottomBoardShadow.size(); ++strip)
        _bottomBoardShadow[strip]->GetNode().SetActive(shown && static_cast<size_t>(*shown) == strip);
}

void LoseSummary::ShowProgressRibbon(int percent, Ribbon close) {
    // The limit itself counts as close: 60 gets the caller's ribbon, 59 the far one.
    ShowBanner(_progressRibbons[static_cast<size_t>(percent >= CLOSE_PERCENT ? close : Ribbon::Far)]);
}

void LoseSummary::ShowGems() {
    const std::vector<GemGoal> goals = GemGoal::OfCurrentGame();
    _gemList->Show(goals);
    int64_t collected = 0;
    int64_t target = 0;
    for (const GemGoal& goal : goals) {
        // Kinds are added up before the percentage is taken: 10 of 10 and 2 of 10 make 12 of 20,
        // which is 60 and just counts as close.
        collected += goal.collected;
        target += goal.target;
    }
    ShowProgressRibbon(Percent(collected, target), Ribbon::CloseLevel);
}

void LoseSummary::ShowScoreBar(int score, int target) {
    // A score beyond the target is shown as the target, so the bar never outgrows its holder.
    const int current = std::min(score, target);
    ShowProgressRibbon(Percent(current, target), Ribbon::CloseLevel);
    _currentScore->SetText(std::to_string(current));
    _targetScore->SetText(std::to_string(target));
    const float part = target == 0 ? 0 : static_cast<float>(current) / static_cast<float>(target);
    // With 150 of 200 and a holder 400 wide, the fill is 0.75 * 400 - 8 = 292. Near zero the inset
    // would make the width negative, hence the lower bound.
    const float width = std::max(0.f, part * _scoreHolder->Size().x - BAR_INSET);
    tween::SizeDelta(*_fill, {width, _fill->SizeDelta().y}, BAR_SECONDS);
}

void LoseSummary::ShowDaily() {
    _percentageText->SetText("0%");
    _coinFill->SetFillAmount(0);
    // The ribbon is chosen at once from the final percentage, although the coin and number still
    // stand at zero.
    ShowProgressRibbon(
        Percent(GlobalInfo::Info().CurrentScore(), UserProfileData::Ins().GetDailyTargetScore()),
        Ribbon::CloseDaily);
}
