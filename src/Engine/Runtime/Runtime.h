#pragma once

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/Gizmos.h"
#include "Engine/Graphics/LabelPass.h"
#include "Engine/Graphics/Stage.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Ports/Application.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tweens/Tween.h"

struct RuntimeSettings {
    std::string productName;
    std::string identifier;
    std::filesystem::path dataFolder;
    AssetFolders assets;
    /// What the game replaces whole in the data folder besides the preferences, given from the folder.
    std::vector<std::filesystem::path> savedFiles;
};

/// The engine, put together. It starts with no scene, and its ports must outlive it.
class Runtime : public Application, public Ambient<Runtime> {
public:
    /// Throws IoError when the data folder cannot be had.
    Runtime(const Ports& ports, RuntimeSettings settings);
    ~Runtime() override { Quit(); }

    void Send(const PointerInput& input) override;
    void Step(double realSeconds) override;
    void Draw() override;
    void SetPaused(bool paused) override;
    FramePacing Pacing() const override { return _pacing; }

    /// The current frame as an image.
    Pixels Capture();
    /// Runs the quit handlers, destroys the scenes and saves the preferences. Nothing runs afterwards.
    void Quit();
    /// See App::Stop.
    void Stop(std::string reason) override;

    const Ports& GetPorts() const { return _ports; }
    const RuntimeSettings& Settings() const { return _settings; }
    FramePacing& MutablePacing() { return _pacing; }
    bool IsDesignMode() const { return _designMode; }
    void SetDesignMode(bool on) { _designMode = on; }

private:
    void RunPhysicsSteps();
    void PaintFrame();
    void ThrowIfStopped();

    Ports _ports;
    RuntimeSettings _settings;
    DataFolder _dataFolder;
    Preferences _preferences;
    Clock _clock;
    Resources _resources;
    Scheduler _scheduler;
    TweenRunner _tweens;
    DebugLines _debugLines;
    Gizmos _gizmos;
    LabelPass _labels;
    World _world;
    SceneLoader _sceneLoader;
    PointerRouter _pointers;
    Stage _stage;
    DrawList _drawList;
    FramePacing _pacing;
    std::optional<std::string> _stopped;  ///< Why the run ends, once something has stopped it.
    double _physicsTime = 0;
    bool _paused = false;
    bool _designMode = false;
};
