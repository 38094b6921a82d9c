#pragma once

#include "Engine/Scene/Component.h"

/// A marker with no behaviour.
class FacebookMgr : public Component {
    BOOST_DESCRIBE_CLASS(FacebookMgr, (Component), (), (), ())
};
