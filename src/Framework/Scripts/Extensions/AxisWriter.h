#pragma once

#include <functional>

namespace Framework {

/// A function of a target and a number, which replaces one component of a vector property of the target.
template <auto Get, auto Set>
struct AxisSetter {
    int axis;

    template <class Target>
    void operator()(Target& target, float value) const {
        auto vector = std::invoke(Get, target);
        vector[axis] = value;
        std::invoke(Set, target, vector);
    }
};

/// The same, but it adds the number to the component.
template <auto Get, auto Set>
struct AxisAdder {
    AxisSetter<Get, Set> setter;

    template <class Target>
    void operator()(Target& target, float amount) const {
        setter(target, std::invoke(Get, target)[setter.axis] + amount);
    }
};

template <auto Get, auto Set>
AxisAdder(AxisSetter<Get, Set>) -> AxisAdder<Get, Set>;

}  // namespace Framework
