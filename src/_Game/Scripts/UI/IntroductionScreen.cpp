/*
 * Runs the introduction as a pager that only moves forward. All pages but the first wait one
 * screen width to the right; each press of Next slides the following one in and updates the dots,
 * the contents and the buttons from the current page index. On the last page Start takes the place
 * of Next, records that the introduction is done and opens the home screen.
 */
#include "_Game/Scripts/UI/IntroductionScreen.h"

#include "Engine/Tweens/Tweens.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Data/UserData.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/HomeScreen.h"
#include "_Game/Scripts/Utility/FrameWorkUtility.h"

void IntroductionScreen::OnInit(UIManager& uiManager) {
    ScreenBase::OnInit(uiManager);
    _btnNext->Clicked.Add(this, &IntroductionScreen::Next);
    _btnStart->Clicked.Add(this, &IntroductionScreen::Start);
    ShowButtons();
    _width = GetRect().LocalRect().width;
    // Page 0 is skipped because it is the one on view; pages 1 and 2 wait just beyond the right
    // edge.
    for (int page = 1; page <= kLastPage; ++page) _listTab.at(page)->SetAnchoredX(_width);
    _listDot.at(_currentTab)->SetSprite(_dotActive);
    _goNative->SetActive(false);
}

void IntroductionScreen::CheckNeeds() const {
    ScreenBase::CheckNeeds();
    // The lists are indexed by the same page number, so a shorter one would make at() throw in the
    // middle of a page change.
    RequireExactly(_listDot, "_listDot", kPages);
    RequireExactly(_listTab, "_listTab", kPages);
    RequireExactly(_listContentTab, "_listContentTab", kPages);
}

void IntroductionScreen::OnShow() {
    ScreenBase::OnShow();
    _goNative->SetActive(true);
}

void IntroductionScreen::OnHide() {
    ScreenBase::OnHide();
    _goNative->SetActive(false);
}

void IntroductionScreen::ActiveContent(int id) {
    for (int page = 0; page <= kLastPage; ++page) FrameWorkUtility::SetActive(_listContentTab.at(page), page == id);
}

void IntroductionScreen::NextTab() {
    constexpr float kSlideSeconds = 0.5f;
    const int old = _currentTab++;
    // The old page moves only a third of the width while the new one crosses all of it. With a
    // width of 900, one goes from 0 to -300 as the other goes from 900 to 0.
    Tweens::AnchoredX(*_listTab.at(old), _width / -3, kSlideSeconds);
    Tweens::AnchoredX(*_listTab.at(_currentTab), 0, kSlideSeconds);
    _listDot.at(old)->SetSprite(_dotDefault);
    _listDot.at(_currentTab)->SetSprite(_dotActive);
    ActiveContent(_currentTab);
}

void IntroductionScreen::Next() {
    PlayClickSound();
    if (_currentTab >= kLastPage) return;
    NextTab();
    ShowButtons();
}

void IntroductionScreen::Start() {
    PlayClickSound();
    UserData::Current().DeactiveIntro();
    _uiManager->ShowScreen<HomeScreen>();
    AnalyticsManager::instance->LogNextStepEvent("st2_language_screen");
    OnHide();
}

void IntroductionScreen::ShowButtons() {
    _btnNext->Owner().SetActive(_currentTab != kLastPage);
    _btnStart->Owner().SetActive(_currentTab == kLastPage);
}
