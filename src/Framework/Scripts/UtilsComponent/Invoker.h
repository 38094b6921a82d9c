#pragma once

#include "_Game/Scripts/Utility/MonoSingleton.h"

namespace Framework {

/// A component that is always to be had, for code that has none of its own to run routines on.
class Invoker : public MonoSingleton<Invoker> {
    BOOST_DESCRIBE_CLASS(Invoker, (MonoSingleton<Invoker>), (), (), ())
};

}  // namespace Framework
