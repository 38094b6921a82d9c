#pragma once

#include "_Game/Scripts/UI/Core/UIBase.h"

/// A screen with no behaviour of its own.
class InGameScreen : public ScreenBase {
    BOOST_DESCRIBE_CLASS(InGameScreen, (ScreenBase), (), (), ())
};
