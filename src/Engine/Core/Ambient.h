#pragma once

#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"

/// The base of a service that is reached from anywhere. The newest living instance is the current one.
template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    /// Throws OperationError when there is none.
    static Service& Current() {
        if (_instances.empty()) throw OperationError("There is no " + TypeName(typeid(Service)) + ".");
        return static_cast<Service&>(*_instances.back());
    }

    /// The current one, or null when there is none.
    static Service* Find() { return _instances.empty() ? nullptr : &Current(); }

protected:
    Ambient() { _instances.push_back(this); }
    ~Ambient() { std::erase(_instances, this); }

private:
    static inline std::vector<Ambient*> _instances;
};
