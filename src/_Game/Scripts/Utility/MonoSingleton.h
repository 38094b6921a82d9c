#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

/// The base of a manager that exists once and is reached from anywhere. The one created last is the instance.
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered manager; failing that, one from the scene or a temporary one. Empty only while the game quits.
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
        m_Instance = &CreateObject("Temp Instance of " + name).template Add<T>();
    }

    static inline Handle<T> m_Instance;

    BOOST_DESCRIBE_CLASS(MonoSingleton, (Component), (), (), ())
};
