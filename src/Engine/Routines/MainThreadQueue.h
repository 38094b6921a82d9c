#pragma once

#include <mutex>
#include <vector>

#include "Engine/Scene/Component.h"

/// Runs actions from any thread on the main thread, in a later frame. Its object survives scene loads.
class MainThreadQueue : public Component {
public:
    ~MainThreadQueue() override;

    /// Throws OperationError when no queue is in the scene.
    static void Post(Action action);

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline std::mutex _mutex;
    static inline MainThreadQueue* _current = nullptr;
    std::vector<Action> _posted;

    BOOST_DESCRIBE_CLASS(MainThreadQueue, (Component), (), (), ())
};
