/*
 * Pages through the trophies one year at a time, sliding the old view out while the new one slides
 * in. Show and SetupAtDaily finish any slide that is still running, go back to the present year
 * and redraw. The year buttons swap the current view for another from the pool and move the year
 * by one. Setup draws whatever _currentYear holds, so the year has to be set before it is called.
 */
#include "progression/daily/trophies/dialog_achievement.h"

#include "core/audio/sound_manager.h"
#include "core/time/time_utils.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

using Kavrin::TimeUtils::GetCurrentTime;

REGISTER_COMPONENT(DialogAchievement);

void DialogAchievement::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("exitButton", _exitButton)("nextYearButton", _nextYearButton);
    fields("previousYearButton", _previousYearButton)("yearText", _yearText)("speed", _speed);
    fields("trophyViewPrefab", _trophyViewPrefab)("trophyViewParent", _trophyViewParent);
}

void DialogAchievement::Init() {
    BaseDialog::Init();
    moveSpeed = 0.5f;
    _exitButton->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick(true);
        Hide(true);
    });
}

void DialogAchievement::OnCreate() {
    _nextYearButton->OnClick.Connect(*this, [this] { TurnYear(1); });
    _previousYearButton->OnClick.Connect(*this, [this] { TurnYear(-1); });
}

void DialogAchievement::Show(bool animation) {
    SetupAtDaily();
    BaseDialog::Show(animation);
}

void DialogAchievement::SetupAtDaily() {
    // Completing the slide also runs its OnComplete, so the leaving view is back in the pool
    // before the current one is filled again.
    _slide.Complete();
    _currentYear = GetCurrentTime().Year();
    // The view is kept between openings, so only the first one takes it from the pool.
    if (!_currentTrophyView) _currentTrophyView = GetTrophyView();
    Setup();
}

engine::Handle<TrophyView> DialogAchievement::GetTrophyView() {
    if (!_trophyViewPool) {
        _trophyViewPool = Pooling<TrophyView>::GetPooling(
            [this] { return _trophyViewPrefab.Instantiate<TrophyView>(_trophyViewParent.Get()); });
    }
    return _trophyViewPool->GetFreeObject();
}

void DialogAchievement::Setup() {
    if (!_currentTrophyView) return;
    // TurnYear does not clamp the year; hiding these buttons keeps it between the release year and
    // the present one.
    _previousYearButton->GetNode().SetActive(_currentYear > Kavrin::TimeUtils::GetReleaseTime().Year());
    _nextYearButton->GetNode().SetActive(_currentYear < GetCurrentTime().Year());
    _yearText->SetText(std::to_string(_currentYear));
    SetupView(*_currentTrophyView);
}

void DialogAchievement::SetupView(TrophyView& view) const {
    constexpr int ROW = TrophyView::TROPHIES_IN_ROW;
    const std::vector<int> months = TrophyView::GetTrophyStackInYear(_currentYear);
    // Rounds up to whole rows: 7 months give (7 + 3 - 1) / 3 = 3 rows, and none give 0.
    view.EnableTrophyHolder((static_cast<int>(months.size()) + ROW - 1) / ROW);
    view.SetupTrophy(months, _currentYear);
    view.GetNode().SetActive(true);
}

void DialogAchievement::TurnYear(int direction) {
    SoundManager::Instance().PlaySoundClick(true);
    // A view returns to the pool only when it has left, so none can enter and leave at once.
    _slide.Complete();
    // The new view is fetched while the old one is still out of the pool, so the two are different
    // objects.
    const engine::Handle<TrophyView> leaving = std::exchange(_currentTrophyView, GetTrophyView());
    _currentYear += direction;
    Setup();

    // With a width of 800, the next year enters from 800 and the old one leaves to -800; the
    // previous year mirrors this.
    const float offset = static_cast<float>(direction) * _trophyViewParent->Size().x;
    engine::Node& entering = _currentTrophyView->GetNode();
    entering.SetAnchoredPosition({offset, 0});
    _slide = engine::Sequence(*this);
    _slide.Append(engine::tween::AnchoredMoveX(entering, 0, _speed).SetEase(engine::Ease::OutSine))
        .Join(
            engine::tween::AnchoredMoveX(leaving->GetNode(), -offset, _speed).SetEase(engine::Ease::OutSine))
        .OnComplete([leaving] { leaving->GetBackPool(); });
}
