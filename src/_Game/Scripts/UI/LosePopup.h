/*
 * Gives this popup its own described type, without added behaviour.
 */
#pragma once

#include "_Game/Scripts/UI/Core/UIBase.h"

class LosePopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(LosePopup, (PopupBase), (), (), ())
};
