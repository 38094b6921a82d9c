/*
 * Loads the next scene in the background but holds back its activation until the progress
 * animation and the app-open ad step are over.
 */
#include "_Game/Scripts/Loading/LoadingControl.h"

#include <fmt/core.h>

#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/AdServer/AppOpenAdManager.h"

Routine LoadingControl::Load(std::string id, float time) {
    co_await Seconds(0.1);
    async = SceneLoader::Current().LoadInBackground(id);
    async->AllowActivation(false);
    AnimateProgress(time);
    co_await Until([this] { return async->Progress() == SceneLoad::kReady; });
    co_await Seconds(time);
    // The callback keeps its own share of the load, so letting the scene in does not depend on
    // this component's member.
    AppOpenAdManager::instance->ShowAdIfAvailable([load = async] { load->AllowActivation(true); });
}

void LoadingControl::AnimateProgress(float time) {
    Tweens::Count(*this, 0, 100, time,
                  [this](int percent) { _loadingText->SetText(fmt::format("Loading {0}%", percent)); });
    Tweens::FillAmount(*_loadingFillImage, 1, time).SetEase(Ease::Linear);
}
