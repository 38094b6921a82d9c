#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Handle.h"

/// Named values that say how something is drawn. Drawing reads the three named here and carries any others along.
class DrawProperties {
public:
    using Property = std::variant<int, float, Color, Handle<Sprite>>;

    /// A colour that a sprite is multiplied by.
    static constexpr std::string_view kTint = "_Color";
    /// A picture that is drawn in a sprite's place.
    static constexpr std::string_view kPicture = "_MainTex";
    /// With the value kOutsideMask, an image is drawn around its mask and not within it.
    static constexpr std::string_view kMaskTest = "_StencilComp";
    static constexpr int kOutsideMask = 6;

    void Set(std::string_view name, Property value) { _values.insert_or_assign(std::string(name), std::move(value)); }

    /// The fallback when the property is not set, or holds another type.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto found = _values.find(name);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool operator==(const DrawProperties&) const = default;

private:
    std::map<std::string, Property, std::less<>> _values;
};

/// How a picture is laid on what draws it.
struct Material {
    static constexpr int kDefaultQueue = -1;

    /// Shifts the picture, which repeats, by shares of its size.
    Vec2 mainTextureOffset;
    DrawProperties properties;
    /// The features that are switched on.
    std::set<std::string> keywords;
    int renderQueue = kDefaultQueue;

    bool operator==(const Material&) const = default;
};
