#include "Engine/Scene/SceneLoader.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

SceneLoader::~SceneLoader() {
    for (const auto& load : _loads) {
        if (load->_reading.valid()) load->_reading.wait();
        load->_scene.reset();
    }
}

void SceneLoader::LoadNow(const std::string& name) {
    World::Current().ReplaceScenes(Resources::Current().BuildScene(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(const std::string& name, SceneLoad::Mode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_mode = mode;
    load->_reading = std::async(std::launch::async, &Resources::ReadSceneAhead, &Resources::Current(), name);
    return _loads.emplace_back(std::move(load));
}

void SceneLoader::RunFrame() {
    for (const auto& load : std::exchange(_loads, {})) {
        Log::Contain(Log::Where("SceneLoader.LoadInBackground"), [&] {
            if (Advance(*load)) _loads.push_back(load);
        });
    }
}

// Waiting for the reader, rather than polling it, makes a load take the same frames in every run. A file that it could
// not read is read again here, by BuildScene, so that the failure is noted on this thread.
bool SceneLoader::Advance(SceneLoad& load) {
    if (load._reading.valid()) {
        load._reading.wait();
        load._reading = {};
        load._scene = Resources::Current().BuildScene(load._name);
        load._progress = SceneLoad::kReady;
    } else if (load._activationAllowed) {
        const auto wake = load._mode == SceneLoad::Mode::Add ? &World::AddScene : &World::ReplaceScenes;
        (World::Current().*wake)(std::move(load._scene));
        load._progress = 1;
    }
    return !load.IsDone();
}
