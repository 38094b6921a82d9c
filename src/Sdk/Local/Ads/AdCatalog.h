#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Handle.h"

/// An invented product to advertise.
struct AdProduct {
    std::string name;
    std::string slogan;
    std::string action;
    std::string address;  ///< Where a tap leads.
    Color color;          ///< Dark enough for white text.
    Handle<Sprite> icon;
    OptionalHandle<Sprite> picture;  ///< A native advertisement may come without its main picture.
};
BOOST_DESCRIBE_STRUCT(AdProduct, (), (name, slogan, action, address, color, icon, picture))

struct AdCatalog : Asset {
    Handle<Sprite> choicesLogo;
    std::vector<AdProduct> products;

    BOOST_DESCRIBE_CLASS(AdCatalog, (Asset), (choicesLogo, products), (), ())
};
