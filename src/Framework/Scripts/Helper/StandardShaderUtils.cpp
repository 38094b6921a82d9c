/*
 * Switches a material between blend modes by looking up one row of a constant table and writing it
 * to the material's properties, keywords and render queue.
 */
#include "Framework/Scripts/Helper/StandardShaderUtils.h"

#include <array>

namespace Framework::StandardShaderUtils {
namespace {

enum BlendFactor { kZero = 0, kOne = 1, kSourceAlpha = 5, kOneMinusSourceAlpha = 10 };

struct Mode {
    int source;
    int destination;
    int zWrite;
    const char* keyword;  ///< On in this mode, and off in every other.
    int renderQueue;
};

// The rows are indexed by the value of BlendMode, so their order must follow that enum. Cutout,
// value 1, picks the second row: factors 1 and 0, "_ALPHATEST_ON" and queue 2450.
constexpr std::array kModes = {Mode{kOne, kZero, 1, nullptr, Material::kDefaultQueue},
                               Mode{kOne, kZero, 1, "_ALPHATEST_ON", 2450},
                               Mode{kSourceAlpha, kOneMinusSourceAlpha, 0, "_ALPHABLEND_ON", 3000},
                               Mode{kOne, kOneMinusSourceAlpha, 1, "_ALPHAPREMULTIPLY_ON", 3000}};

void SetKeywords(Material& material, const Mode& mode) {
    for (const Mode& other : kModes) {
        // Keywords of the other modes must go first, or a material switched from Fade to Cutout
        // would keep both. The opaque row has no keyword, hence the null checks.
        if (other.keyword) material.keywords.erase(other.keyword);
    }
    if (mode.keyword) material.keywords.insert(mode.keyword);
}

}  // namespace

void ChangeRenderMode(Material& standardShaderMaterial, BlendMode blendMode, int overrideZWrite) {
    const auto index = static_cast<std::size_t>(blendMode);
    // A negative value becomes a huge index in the unsigned cast, so this one test rejects it too.
    if (index >= kModes.size()) return;
    const Mode& mode = kModes[index];
    DrawProperties& properties = standardShaderMaterial.properties;
    properties.Set("_Mode", static_cast<float>(index));
    properties.Set("_SrcBlend", mode.source);
    properties.Set("_DstBlend", mode.destination);
    properties.Set("_ZWrite", overrideZWrite == -1 ? mode.zWrite : overrideZWrite);
    SetKeywords(standardShaderMaterial, mode);
    standardShaderMaterial.renderQueue = mode.renderQueue;
}

}  // namespace Framework::StandardShaderUtils
