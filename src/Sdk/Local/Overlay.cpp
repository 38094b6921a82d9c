/*
 * Puts views made from templates onto canvases that are built on first use, one for each layer,
 * and placed under the world's survivors. `Open` gets its parent from `CanvasOf`, which keeps the
 * handles in `_canvases`. The static functions do without that map: they work on a handle they are
 * given or search the survivors' tree.
 */
#include "Sdk/Local/Overlay.h"

#include <fmt/core.h>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"

SceneObject& Overlay::Open(const std::string& templatePath, Layer layer) {
    SceneObject& view = Instantiate(Resources::Current().LoadTemplate(templatePath), &CanvasOf(layer));
    if (layer == Layer::FullScreenAd || layer == Layer::Form) PointerRouter::Current().Interrupt();
    return view;
}

void Overlay::Close(const Handle<SceneObject>& view) {
    if (!view || World::Current().IsTearingDown()) return;
    // `FindTopmost` skips inactive objects, so the view can no longer be found from here on,
    // whenever its destruction takes effect.
    view->SetActive(false);
    view->Destroy();
}

Handle<SceneObject> Overlay::FindTopmost(std::string_view name) {
    const auto orderOf = [](const SceneObject& object) { return object.GetInParents<Canvas>()->Order(); };
    SceneObject* topmost = nullptr;
    World::Current().Survivors().ForEachInTree([&](SceneObject& object) {
        if (object.Name() != name || !object.IsActiveInHierarchy() || !object.GetInParents<Canvas>()) return;
        // On equal orders the object visited later wins, hence `>=`.
        if (!topmost || orderOf(object) >= orderOf(*topmost)) topmost = &object;
    });
    return topmost;
}

void Overlay::StopForLackOf(const std::string& templatePath, const std::string& object, const std::string& lack) {
    const std::string reason =
        fmt::format("{}: object {}: {}", TemplateDocuments::TemplateFile(templatePath), object, lack);
    App::Stop(reason);
    throw DataError(reason);
}

SceneObject& Overlay::CanvasOf(Layer layer) {
    Handle<SceneObject>& canvas = _canvases[layer];
    // The handle is empty on the first use of a layer, as the map has just created it, and the
    // canvas is then built below.
    if (canvas) return *canvas;
    // Doubled braces are literal ones in a format string. For Banner the text is {"rect": {},
    // "Canvas": {"order": 100}}.
    const std::string text = fmt::format(R"({{"rect": {{}}, "Canvas": {{"order": {}}}}})", static_cast<int>(layer));
    World& world = World::Current();
    canvas = &world.Place(Resources::Current().BuildFromText("Overlay", text), &world.Survivors());
    return *canvas;
}
