/*
 * A popup that adds nothing to PopupBase but its own described type.
 */
#pragma once

#include "_Game/Scripts/UI/Core/UIBase.h"

class WinPopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(WinPopup, (PopupBase), (), (), ())
};
