/*
 * Wraps background loading and destruction of scenes in routines that wait frame by frame and then
 * call back. The public functions are plain functions: they check the name or index at the call
 * and hand back a routine that does the work or logs the refusal.
 */
#include "Framework/Scripts/Helper/SceneUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneList.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"

namespace Framework::SceneUtils {
namespace {

Routine Refuse(std::string message) {
    Log::Error(message);
    co_return;
}

Routine RefuseEmptyName() {
    return Refuse("Invalid sceneName: ");
}

// The name and action are taken by value because the routine outlives the call that made it, and
// references could dangle across a wait.
Routine Load(std::string name, SceneLoad::Mode mode, bool setActive, Action completed) {
    const auto load = SceneLoader::Current().LoadInBackground(name, mode);
    while (!load->IsDone()) co_await NextFrame();
    SceneObject* scene = World::Current().FindScene(name);
    // The scene is looked up again after the wait, and activation is skipped if none is found. It
    // precedes the action, which therefore already sees the new active scene.
    if (setActive && scene) World::Current().SetActiveScene(*scene);
    if (completed) completed();
}

Routine Unload(std::string name, Action completed) {
    // The handle turns false once the scene is gone, which is what ends the wait below.
    const Handle<SceneObject> scene = World::Current().FindScene(name);
    if (scene) scene->Destroy();
    while (scene) co_await NextFrame();
    if (completed) completed();
}

}  // namespace

Routine CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive, bool setActive, Action onLoadSceneCompleted) {
    const std::string name = SceneList::NameAt(sceneBuildIndex);
    if (name.empty()) return Refuse("There is no scene " + std::to_string(sceneBuildIndex) + ".");
    return CRLoadSceneAsync(name, isAdditive, setActive, std::move(onLoadSceneCompleted));
}

Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive, Action onLoadSceneCompleted) {
    if (sceneName.empty()) return RefuseEmptyName();
    const auto mode = isAdditive ? SceneLoad::Mode::Add : SceneLoad::Mode::Replace;
    return Load(std::move(sceneName), mode, setActive, std::move(onLoadSceneCompleted));
}

Routine CRUnloadSceneAsync(int sceneBuildIndex, Action onUnloadSceneCompleted) {
    return Unload(SceneList::NameAt(sceneBuildIndex), std::move(onUnloadSceneCompleted));
}

Routine CRUnloadSceneAsync(std::string sceneName, Action onUnloadSceneCompleted) {
    return sceneName.empty() ? RefuseEmptyName() : Unload(std::move(sceneName), std::move(onUnloadSceneCompleted));
}

}  // namespace Framework::SceneUtils
