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
    /// Whether it takes the place of the running scenes or joins them.
    enum class Mode { Replace, Add };

    /// Where the progress stops while the activation is held.
    static constexpr float kReady = 0.9f;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }
    void AllowActivation(bool allowed) { _activationAllowed = allowed; }

private:
    friend class SceneLoader;

    std::string _name;
    Mode _mode = Mode::Replace;
    std::future<void> _reading;
    std::unique_ptr<SceneObject> _scene;
    float _progress = 0;
    bool _activationAllowed = true;
};

/// Loads "scenes/<name>.json", in place of the running scenes unless told otherwise.
class SceneLoader : public Ambient<SceneLoader> {
public:
    ~SceneLoader();

    /// Call it only between frames. Throws DataError or IoError.
    static void LoadNow(const std::string& name);

    /// The files are read on another thread, the objects built in the next frame and woken in a later one. A failure
    /// stops the run, as any failed load of an installed file does.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name,
                                                SceneLoad::Mode mode = SceneLoad::Mode::Replace);

    void RunFrame();

private:
    /// False once there is nothing more to do.
    static bool Advance(SceneLoad& load);

    std::vector<std::shared_ptr<SceneLoad>> _loads;
};
