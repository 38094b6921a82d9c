#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/SceneLoader.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "_Game/Scripts/Loading/SceneNames.h"

/// Shows progress while the next scene loads, and lets it in once the app-open advertisement has had its turn.
class LoadingControl : public Component {
public:
    void LoadScene(std::string id, float time) { StartRoutine(Load(std::move(id), time)); }

private:
    void OnFirstFrame() override { LoadScene(EnumName(_targetScene), _loadingDuration); }

    Routine Load(std::string id, float time);
    void AnimateProgress(float time);

    float _loadingDuration = 0;
    SceneNames _targetScene = SceneNames::Loading;
    Handle<Text> _loadingText;
    Handle<Image> _loadingFillImage;
    std::shared_ptr<SceneLoad> async;

    BOOST_DESCRIBE_CLASS(LoadingControl, (Component), (), (),
                         (_loadingDuration, _targetScene, _loadingText, _loadingFillImage))
};
