/*
 * Changes one renderer by reading its materials or overrides, altering a single entry and writing
 * the whole set back, which is how the other entries survive. Fades do the same step by step, with
 * OverDuration supplying the share of time passed.
 */
#include "_Game/Scripts/Utility/AppearanceUtility.h"

#include <optional>

#include "_Game/Scripts/Utility/TimingUtility.h"

namespace FrameWorkUtility {
namespace {

void Override(Visual& renderer, std::string_view name, DrawProperties::Property value) {
    DrawProperties block = renderer.Overrides();
    block.Set(name, std::move(value));
    renderer.SetOverrides(std::move(block));
}

}  // namespace

void ChangeMaterial(Visual& rend, const Material& mat, int index) {
    std::vector<Material> materials = rend.Materials();
    // The check comes before any change, so a bad index leaves the renderer as it was.
    if (index < 0 || index >= std::ssize(materials))
        throw IndexError("There is no material " + std::to_string(index) + ".");
    materials[index] = mat;
    rend.SetMaterials(std::move(materials));
}

void ChangeMesh(MeshVisual& rend, Handle<Mesh> mesh) {
    rend.SetMesh(std::move(mesh));
}

void ChangeTextureProp(Visual& renderer, Handle<Sprite> tex) {
    Override(renderer, DrawProperties::kPicture, std::move(tex));
}

void ChangeColorProp(Visual& renderer, Color color) {
    Override(renderer, DrawProperties::kTint, color);
}

void SetColor(Visual& renderer, Color color) {
    ChangeColorProp(renderer, color);
}

void LerpColor(Component& self, Visual& renderer, Color color1, Color color2, float duration, Action OnCompleted) {
    // The routine is started on `self`, which need not be the owner of the renderer.
    self.StartWhileEnabled(I_SetColor(&renderer, color1, color2, duration, std::move(OnCompleted)));
}

Routine I_SetColor(Handle<Visual> renderer, Color color1, Color color2, float duration, Action OnCompleted) {
    const auto paint = [=, block = std::optional<DrawProperties>()](float share) mutable {
        // The overrides are read at the first step and kept for the rest, which is why the lambda
        // is mutable. Smoothing makes the ends gentle: a share of 0.25 gives about 0.16 of the way
        // to color2.
        if (!block) block = renderer->Overrides();
        block->Set(DrawProperties::kTint, Lerp(color1, color2, glm::smoothstep(0.f, 1.f, share)));
        renderer->SetOverrides(*block);
    };
    return OverDuration(duration, paint, std::move(OnCompleted));
}

}  // namespace FrameWorkUtility
