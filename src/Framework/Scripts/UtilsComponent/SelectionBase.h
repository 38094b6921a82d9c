#pragma once

#include "Engine/Scene/Component.h"

namespace Framework {

/// Marks the object that a designer means when picking any of its parts.
class SelectionBase : public Component {
    BOOST_DESCRIBE_CLASS(SelectionBase, (Component), (), (), ())
};

}  // namespace Framework
