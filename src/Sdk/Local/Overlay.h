#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Scene/SceneObject.h"

/// The canvases that lie over the game and survive scene loads.
class Overlay {
public:
    /// Each is its canvas's order.
    enum class Layer { Banner = 100, FullScreenAd = 200, Form = 300, Toast = 400 };

    /// Puts a copy of a template on top of a layer. In the two that take over the screen, this releases every finger.
    SceneObject& Open(const std::string& templatePath, Layer layer);
    /// Takes a view off the screen at once. One that is gone already is ignored.
    static void Close(const Handle<SceneObject>& view);

    /// The topmost active object of that name on any canvas that survives scene loads, or nothing.
    static Handle<SceneObject> FindTopmost(std::string_view name);

    /// The component that an object of a view opened from the template must carry. A view without the object or the
    /// component comes from a broken install, which stops the game naming the template, the object and the class. The
    /// object is named by `name` where it may be missing, and otherwise by its path.
    template <class T>
    static T& Needed(const Handle<SceneObject>& object, const std::string& templatePath, std::string_view name = {}) {
        if (object) {
            if (const Handle<T> found = object->Get<T>()) return *found;
        }
        StopForLackOf(templatePath, name.empty() && object ? object->Path() : std::string(name),
                      "there is no " + TypeName(typeid(T)));
    }
    /// Stops the game for a view that lacks what its code takes from it, as a file that is refused names its fault:
    /// "templates/Ads/Local/Banner.json: object Overlay/Banner: there is no Image".
    [[noreturn]] static void StopForLackOf(const std::string& templatePath, const std::string& object,
                                           const std::string& lack);

private:
    SceneObject& CanvasOf(Layer layer);

    std::map<Layer, Handle<SceneObject>> _canvases;
};
