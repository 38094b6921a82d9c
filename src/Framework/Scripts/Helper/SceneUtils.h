#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"

/// Routines that load or unload a scene and then run an action, if one is given. For an empty name they log an error
/// and never run it.
namespace Framework::SceneUtils {

Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive = false, bool setActive = false,
                         Action onLoadSceneCompleted = {});
Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive = false, bool setActive = false,
                         Action onLoadSceneCompleted = {});

/// For a scene that is not loaded, the action runs as the routine starts.
Routine CRUnloadSceneAsync(int sceneBuildIndex, Action onUnloadSceneCompleted = {});
Routine CRUnloadSceneAsync(std::string sceneName, Action onUnloadSceneCompleted = {});

}  // namespace Framework::SceneUtils
