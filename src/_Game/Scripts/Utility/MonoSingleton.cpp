/*
 * Checks a manager built from defaults and, when something is missing, stops the game with a
 * message that names the loaded scenes.
 */
#include "_Game/Scripts/Utility/MonoSingleton.h"

#include <fmt/core.h>

#include "Engine/Assets/References.h"
#include "Engine/Runtime/App.h"

namespace {

/// "scenes/Home.json holds", or "scenes/Loading.json and scenes/Home.json hold": the scenes of files.
std::string LoadedScenesHold() {
    std::string files;
    int count = 0;
    for (const auto& scene : World::Current().Scenes()) {
        // The survivors' scene is left out, so it affects neither the names nor the choice between
        // "holds" and "hold".
        if (scene.get() == &World::Current().Survivors()) continue;
        files += fmt::format("{}scenes/{}.json", count++ == 0 ? "" : " and ", scene->Name());
    }
    return files + (count == 1 ? " holds" : " hold");
}

}  // namespace

// Only a DataError becomes a stop; other exceptions pass through. The false result tells the
// caller to discard the object.
bool TemporaryManager::HasWhatItNeeds(Component& manager, const std::string& name) {
    try {
        CheckReferences(manager);
        manager.CheckNeeds();
        return true;
    } catch (const DataError& error) {
        App::Stop(fmt::format("{} no {}, and one with the defaults of its class cannot do: {}", LoadedScenesHold(),
                              name, error.what()));
        return false;
    }
}
