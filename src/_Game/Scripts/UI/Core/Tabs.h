/*
 * A toggle's change event drives a page: on calls its OnShowTab, off its OnHideTab, and these
 * switch the page's canvas group. Nothing reaches the page until the toggle's OnInit has
 * subscribed.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "_Game/Scripts/Utility/FrameWorkUtility.h"

/// A page that a TabToggle shows and hides.
class TabBase : public Component {
public:
    virtual void OnInit() {}
    virtual void OnShowTab() { FrameWorkUtility::SetActive(groupTab, true); }
    virtual void OnHideTab() { FrameWorkUtility::SetActive(groupTab, false); }

private:
    Handle<CanvasGroup> groupTab;

    BOOST_DESCRIBE_CLASS(TabBase, (Component), (), (), (groupTab))
};

/// Shows its tab while its toggle is on.
class TabToggle : public Component {
public:
    virtual void OnInit() {
        // The page is looked up at each change, so SetTab may follow OnInit but must come before
        // the first change.
        togTab->Changed.Add(this, [this](bool isOn) { isOn ? OnShowToggleTab() : OnHideToggleTab(); });
    }
    virtual void OnShowToggleTab() { tab->OnShowTab(); }
    virtual void OnHideToggleTab() { tab->OnHideTab(); }
    virtual void SetTab(Handle<TabBase> page) { tab = std::move(page); }
    virtual void SetToggle(bool isOn) { togTab->SetIsOn(isOn); }

protected:
    Handle<Toggle> togTab;
    Handle<TabBase> tab;

private:
    BOOST_DESCRIBE_CLASS(TabToggle, (Component), (), (togTab, tab), ())
};
