#pragma once

#include "Engine/Scene/Component.h"

/// A marker with no behaviour.
class PopupLoadAds : public Component {
    BOOST_DESCRIBE_CLASS(PopupLoadAds, (Component), (), (), ())
};
