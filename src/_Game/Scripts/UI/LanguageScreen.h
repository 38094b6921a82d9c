#pragma once

#include <vector>

#include "Engine/UI/Button.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// One language of the language screen. A tap tells every row, so that exactly one is ticked.
class LanguageItem : public Component {
public:
    void Init(int idLanguage);
    void SelectedLanguage(int id);

private:
    void OnFirstFrame() override;
    void Choose();

    Handle<Button> _btnOnClick;
    Handle<SceneObject> _greenTickObj;
    int _languageId = 0;  ///< Its index among the available locales.
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(LanguageItem, (Component), (), (), (_btnOnClick, _greenTickObj, _languageId, _isActive))
};

/// The first screen of every launch. Next appears once a language has been tapped.
class LanguageScreen : public ScreenBase {
public:
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

    void ChangeLanguage(int id);
    /// Applies the current language again after half a second.
    Routine IESetLanguageId();

private:
    static constexpr int kNoLanguage = -1;

    void Next();
    void Confirm();

    Handle<Button> _btnNext;
    std::vector<Handle<LanguageItem>> _languageItemsList;
    Handle<SceneObject> _goNative;
    int _currentLanguageID = kNoLanguage;

    BOOST_DESCRIBE_CLASS(LanguageScreen, (ScreenBase), (), (),
                         (_btnNext, _languageItemsList, _goNative, _currentLanguageID))
};
