/*
 * Gives the timed home cards their shared behaviour, while subclasses supply Refresh and Join.
 * Switching a card on subscribes it to language changes and refreshes it, and switching it off
 * unsubscribes it, so a card that missed a change while off catches up when it returns.
 */
#include "screens/cards/timed_card.h"

#include "core/audio/sound_manager.h"
#include "data/content/journey_asset.h"
#include "data/content/language_defines.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/locale/characters.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/language/texts.h"

std::string TimedCard::ShortenTitle(const std::string& title) {
    const std::string ellipsis = "...";
    const int limit = engine::CountCharacters(engine::Translate("TXT_DAILY_CHALLENGE"));
    const bool chinese = engine::Global<engine::Localization>().Language() == LanguageDefines::LANG_ZH;
    if (chinese || engine::CountCharacters(title) <= limit) return title;
    // The dots count towards the limit: at a limit of 15, a title of 20 characters keeps its first
    // 12 and gains three dots, while one of exactly 15 is left whole.
    return engine::FirstCharacters(title, limit - engine::CountCharacters(ellipsis)) + ellipsis;
}

void TimedCard::Describe(engine::Fields& fields) {
    fields("_txtTitle", txtTitle)("_txtTimer", txtTimer)("_btnJoin", _btnJoin)("_imgDecor", imgDecor);
    fields("_bgTopPanel", _bgTopPanel)("outlineWidth", _outlineWidth);
}

void TimedCard::OnCreate() {
    _btnJoin->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick();
        Join();
    });
}

void TimedCard::OnEnable() {
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { Refresh(); });
    Refresh();
}

void TimedCard::OnDisable() {
    PanelChangeLanguage::OnChangeLanguage().Disconnect(*this);
}

void TimedCard::ShowLook(const JourneyShortcutAsset& look) {
    _bgTopPanel->SetPicture(look.TopBG);
    imgDecor->GetNode().SetAnchoredPosition(look.CustomPosPicture);
    ShowTitleColors(look.TextColor, look.OutlineColor);
}

void TimedCard::ShowTitleColors(engine::Color face, engine::Color outline) {
    txtTitle->SetColor(face);
    txtTitle->SetOutline(_outlineWidth, outline);
}

void TimedCard::ShowTimeLeft(engine::TimeSpan left) {
    // A span that has run out may be negative; minus three hours shows as zero days and zero
    // hours.
    left = std::max(left, engine::TimeSpan());
    txtTimer->SetText(FormatTerm("TXT_TIME_REMAINING_DAYS_VALUE_HOME", left.Days(), left.Hours()));
}
