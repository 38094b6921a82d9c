#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Types/Describe.h"

/// Something the designers made that is no part of a scene: a picture, a sound or a file of values.
class Asset : public Object {
public:
    /// The path it was loaded by.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;

    BOOST_DESCRIBE_CLASS(Asset, (), (), (), ())
};
