/*
 * Declares a pager whose dots, contents and buttons all follow one page index.
 */
#pragma once

#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/UI/Button.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// Three pages that slide in from the right, ending in the Start button.
class IntroductionScreen : public ScreenBase {
public:
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;
    void CheckNeeds() const override;

    /// Shows that page's content and hides the others'.
    void ActiveContent(int id);
    // Needs a page after the current one, as it advances the index without checking; Next makes
    // that check first.
    void NextTab();

private:
    static constexpr int kPages = 3;
    static constexpr int kLastPage = kPages - 1;

    void Next();
    void Start();
    void ShowButtons();

    Handle<Button> _btnNext;
    Handle<Button> _btnStart;
    std::vector<Handle<Image>> _listDot;
    // Shares its page index with the dots and the contents, so each of the three lists must hold
    // kPages entries.
    std::vector<Handle<RectTransform>> _listTab;
    std::vector<Handle<CanvasGroup>> _listContentTab;
    Handle<Sprite> _dotDefault;
    Handle<Sprite> _dotActive;
    Handle<SceneObject> _goNative;
    // Measured in OnInit, and used both to park the waiting pages and to slide the old one away.
    float _width = 0;
    int _currentTab = 0;

    BOOST_DESCRIBE_CLASS(IntroductionScreen, (ScreenBase), (), (),
                         (_btnNext, _btnStart, _listDot, _listTab, _listContentTab, _dotDefault, _dotActive, _goNative,
                          _width, _currentTab))
};
