#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

namespace TemporaryManager {

/// Whether a manager made with its class's defaults has what its code needs, as one built from a file must. If not,
/// the game stops, naming the loaded scenes, the class and what is missing.
bool HasWhatItNeeds(Component& manager, const std::string& name);

}  // namespace TemporaryManager

/// The base of a manager that exists once and is reached from anywhere. The one created last is the instance.
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered manager; failing that, one from the scene or a temporary one. Empty only while the game quits, or
    /// when it stops because the scene lacks a manager that cannot do with its class's defaults.
    static Handle<T> Instance() {
        if (m_Instance) return m_Instance;
        m_Instance = World::Current().FindActive<T>();
        if (!m_Instance) CreateTemporary();
        if (m_Instance) static_cast<MonoSingleton&>(*m_Instance).Initiate();
        return m_Instance;
    }

protected:
    /// Start-up work. It can run more than once on one object.
    virtual void Initiate() {}

    void OnCreate() override {
        m_Instance = static_cast<T*>(this);
        Initiate();
    }

    void OnQuit() override { m_Instance = nullptr; }

private:
    static void CreateTemporary() {
        const std::string name = TypeName(typeid(T));
        Log::Warning("No instance of " + name + ", a temporary one is created.");
        if (World::Current().IsTearingDown()) return Log::Error("Problem during the creation of " + name);
        // It sleeps in the scene while it is checked, and its creation, when it wakes, registers it.
        SceneObject& object = CreateObject("Temp Instance of " + name);
        object.SetActive(false);
        T& manager = object.template Add<T>();
        if (!TemporaryManager::HasWhatItNeeds(manager, name)) return object.Destroy();
        object.SetActive(true);
        if (!m_Instance) Log::Error("Problem during the creation of " + name);
    }

    static inline Handle<T> m_Instance;

    BOOST_DESCRIBE_CLASS(MonoSingleton, (Component), (), (), ())
};
