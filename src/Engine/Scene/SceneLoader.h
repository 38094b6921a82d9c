#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Scene/SceneObject.h"

/// A scene on its way in.
class SceneLoad {
public:
    /// Where the progress stops while the activation is held.
    static constexpr float kReady = 0.9f;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }
    void AllowActivation(bool allowed) { _activationAllowed = allowed; }

private:
    friend class SceneLoader;

    std::string _name;
    std::future<void> _reading;
    std::unique_ptr<SceneObject> _scene;
    float _progress = 0;
    bool _activationAllowed = true;
};

/// Loads "scenes/<name>.json" in place of the running scenes.
class SceneLoader : public Ambient<SceneLoader> {
public:
    ~SceneLoader();

    /// Call it only between frames. Throws DataError or IoError.
    static void LoadNow(const std::string& name);

    /// The files are read on another thread, the objects built in the next frame and woken in a later one. A failure is
    /// logged, and the load then never finishes.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);

    void RunFrame();

private:
    /// False once there is nothing more to do.
    static bool Advance(SceneLoad& load);

    std::vector<std::shared_ptr<SceneLoad>> _loads;
};
