#pragma once

#include <stop_token>
#include <string>
#include <typeinfo>

/// The full name of a class, with dots between its namespaces: "Framework.AudioManager".
std::string TypeName(const std::type_info& type);

/// Anything that a Handle can refer to, and that can own handlers, routines and tweens.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    /// Stopped once this object is destroyed.
    const std::stop_token& DestroyToken() const { return _token; }
    /// How the log names it: by its class, after its place in the scenes for a part of one.
    virtual std::string LogName() const { return TypeName(typeid(*this)); }

    /// Throws DataError when the file that describes it leaves out something that it needs beyond its own references,
    /// such as a reference of one of them, or a part of a template that it names. It runs once all of the file is read.
    virtual void CheckNeeds() const {}

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire() { _life.request_stop(); }

private:
    std::stop_source _life;
    std::stop_token _token = _life.get_token();
};
