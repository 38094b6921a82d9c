#pragma once

#include "Engine/Types/Describe.h"

/// A scene is loaded by its value's name.
BOOST_DEFINE_ENUM_CLASS(SceneNames, Loading, Home)
