#pragma once

#include "_Game/Scripts/Utility/MonoSingleton.h"

/// A manager with no behaviour of its own.
class FlashManager : public MonoSingleton<FlashManager> {
    BOOST_DESCRIBE_CLASS(FlashManager, (MonoSingleton<FlashManager>), (), (), ())
};
