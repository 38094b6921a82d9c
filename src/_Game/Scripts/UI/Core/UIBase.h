#pragma once

#include <string>

#include "Engine/UI/CanvasGroup.h"

class UIManager;

BOOST_DEFINE_ENUM_CLASS(EUILayer, Screen, Popup, AlwaysOnTop)

/// A screen or a popup. It is made once, and then only shown and hidden through its canvas group; its frames run on
/// while it is hidden.
class UIBase : public Component {
public:
    /// Its object must carry the canvas group that shows and hides it. A subclass that checks more calls this too.
    void CheckNeeds() const override;
    /// Leaves it hidden.
    virtual void OnInit(UIManager& uiManager);
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    /// Its key in the registry.
    virtual std::string GetName() const { return TypeName(typeid(*this)); }
    virtual EUILayer GetLayer() const { return _uiLayer; }

    bool IsShowing() const { return _isShowing; }
    Handle<CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }
    Handle<UIManager> GetUIManager() const { return _uiManager; }

protected:
    bool _isShowing = false;
    OptionalHandle<CanvasGroup> _canvasGroup;
    Handle<UIManager> _uiManager;
    EUILayer _uiLayer = EUILayer::Screen;

private:
    void SetShowing(bool showing);

    BOOST_DESCRIBE_CLASS(UIBase, (Component), (), (_isShowing, _canvasGroup, _uiLayer), ())
};

class ScreenBase : public UIBase {
public:
    EUILayer GetLayer() const override { return EUILayer::Screen; }

    /// Asks for an interstitial, and goes on once it is over or at once if there is none. If the player has left this
    /// screen in the meantime, it does not go on.
    void AfterInterstitial(const std::string& placement, Action proceed);

private:
    BOOST_DESCRIBE_CLASS(ScreenBase, (UIBase), (), (), ())
};

class PopupBase : public UIBase {
public:
    EUILayer GetLayer() const override { return EUILayer::Popup; }

private:
    BOOST_DESCRIBE_CLASS(PopupBase, (UIBase), (), (), ())
};

/// The sound of every button.
void PlayClickSound();
