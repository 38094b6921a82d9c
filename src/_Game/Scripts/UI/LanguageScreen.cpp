/*
 * Lets the player pick a language and then moves on to the introduction. A tapped row posts its id
 * as an event; the listening rows update their ticks from it and pass the id to the screen, which
 * selects the locale and reveals Next. The choice is saved only in Confirm, after the
 * advertisement step.
 */
#include "_Game/Scripts/UI/LanguageScreen.h"

#include "Sdk/Localization.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Data/UserData.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/IntroductionScreen.h"

void LanguageItem::OnFirstFrame() {
    _btnOnClick->Clicked.Add(this, &LanguageItem::Choose);
    EventDispatcherExtension::RegisterListener(*this, EventID::Language, &LanguageItem::SelectedLanguage);
}

void LanguageItem::Init(int idLanguage) {
    _isActive = idLanguage == _languageId;
    _greenTickObj->SetActive(_isActive);
}

// Every listening row runs this for one tap, so ChangeLanguage is called repeatedly with the same
// id and must stand being repeated.
void LanguageItem::SelectedLanguage(int id) {
    Init(id);
    UIManager::Instance()->GetScreen<LanguageScreen>()->ChangeLanguage(id);
}

void LanguageItem::Choose() {
    // The row already ticked ignores taps, so no event goes out for a language that is already
    // chosen.
    if (_isActive) return;
    PlayClickSound();
    EventDispatcherExtension::PostEvent(*this, EventID::Language, _languageId);
}

void LanguageScreen::OnInit(UIManager& uiManager) {
    ScreenBase::OnInit(uiManager);
    _btnNext->Clicked.Add(this, &LanguageScreen::Next);
    _goNative->SetActive(false);
}

void LanguageScreen::OnShow() {
    ScreenBase::OnShow();
    for (const Handle<LanguageItem>& row : _languageItemsList) row->Init(_currentLanguageID);
    _btnNext->Owner().SetActive(false);
    _goNative->SetActive(true);
}

void LanguageScreen::OnHide() {
    ScreenBase::OnHide();
    _goNative->SetActive(false);
}

void LanguageScreen::ChangeLanguage(int id) {
    _currentLanguageID = id;
    // Before any choice the id is -1, which is no locale index: Next stays as it is and no locale
    // is selected.
    if (id == kNoLanguage) return;
    _btnNext->Owner().SetActive(true);
    Localization::Current().SelectLocale(id);
}

Routine LanguageScreen::IESetLanguageId() {
    co_await Seconds(0.5);
    ChangeLanguage(_currentLanguageID);
}

void LanguageScreen::Next() {
    PlayClickSound();
    AdsManager::instance->ShowAdUnit(WhileAlive(this, [this] { Confirm(); }), "next_language", /*ignoreDoneAds=*/true,
                                     /*hasAd=*/nullptr, /*ignore_ads_interval=*/true);
}

void LanguageScreen::Confirm() {
    // The callback can arrive after the screen has been hidden, and must not then save or open the
    // introduction again.
    if (!_isShowing) return;
    AnalyticsManager::instance->LogNextStepEvent("st1_language_screen");
    UserData::Current().SetLanguageID(_currentLanguageID);
    _uiManager->ShowScreen<IntroductionScreen>();
    OnHide();
}
