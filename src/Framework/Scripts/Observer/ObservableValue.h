#pragma once

#include <utility>

#include "Engine/Types/Describe.h"
#include "Framework/Scripts/Observer/ChangeEvent.h"

namespace Framework {

/// A value that tells its subscribers when it changes.
template <class T>
class ObservableValue {
public:
    /// Raised with the new value, once it is stored.
    ChangeEvent<T> OnValueChanged;

    ObservableValue() = default;
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }

    /// Does nothing when the value equals the current one.
    void SetValue(T value) {
        if (IsChange(_value, value)) ForceSet(std::move(value));
    }

    void ForceSet(T value) {
        SetWithoutNotify(std::move(value));
        OnValueChanged.Raise(_value);
    }

    void SetWithoutNotify(T value) { _value = std::move(value); }

private:
    T _value{};

    BOOST_DESCRIBE_CLASS(ObservableValue, (), (), (), ())
};

}  // namespace Framework
