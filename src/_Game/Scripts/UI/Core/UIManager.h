#pragma once

#include <map>
#include <string>
#include <vector>

#include "_Game/Scripts/UI/Core/UIBase.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Finds every screen and popup by its class; one that the scene lacks is made from the template "Prefabs/<class>".
/// Showing one never hides another. A failure is logged and gives an empty handle.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// Every screen and popup of its scene must be in its lists, as only those are initialised, and so hidden.
    void CheckNeeds() const override;
    /// Registers and initialises the scene's screens, then its popups, and shows the language screen.
    void OnInit();
    void OnRelease();

    template <std::derived_from<ScreenBase> T>
    Handle<T> GetScreen() {
        return dynamic_cast<T*>(Find(_dicScreens, KeyOf<T>()));
    }
    template <std::derived_from<ScreenBase> T>
    Handle<T> ShowScreen() {
        return Call<T>(_dicScreens, &UIBase::OnShow);
    }
    template <std::derived_from<ScreenBase> T>
    Handle<T> HideScreen() {
        return Call<T>(_dicScreens, &UIBase::OnHide);
    }

    template <std::derived_from<PopupBase> T>
    Handle<T> GetPopup() {
        return dynamic_cast<T*>(Find(_dicPopups, KeyOf<T>()));
    }
    template <std::derived_from<PopupBase> T>
    Handle<T> ShowPopup() {
        return Call<T>(_dicPopups, &UIBase::OnShow);
    }
    template <std::derived_from<PopupBase> T>
    Handle<T> HidePopup() {
        return Call<T>(_dicPopups, &UIBase::OnHide);
    }

protected:
    struct Registry {
        std::string kind;  ///< As messages name it.
        std::string creationFailure;
        Handle<UIBase> (*componentOf)(const SceneObject& object);
        std::map<std::string, Handle<UIBase>> entries;
    };

    template <class Base>
    static Handle<UIBase> ComponentOf(const SceneObject& object) {
        return object.Get<Base>();
    }

    std::vector<OptionalHandle<ScreenBase>> _arrScreens;
    std::vector<OptionalHandle<PopupBase>> _arrPopups;
    /// The parent of each layer, in the order of EUILayer. Without them, whatever is made goes under the manager.
    std::vector<OptionalHandle<RectTransform>> _layerRectTransforms;
    Registry _dicScreens{"screen", "Error : ", ComponentOf<ScreenBase>};
    Registry _dicPopups{"popup", "Error get popup : ", ComponentOf<PopupBase>};

private:
    static constexpr const char* _uiRootPath = "Prefabs/";

    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = TypeName(typeid(T));
        return key;
    }

    template <class T>
    Handle<T> Call(Registry& registry, void (UIBase::*operation)()) {
        T* found = dynamic_cast<T*>(Find(registry, KeyOf<T>()));
        found ? (found->*operation)() : Log::Error("Invalid " + registry.kind + " " + KeyOf<T>());
        return found;
    }

    void OnFirstFrame() override { OnInit(); }

    void MapLayers();
    UIBase* Find(Registry& registry, const std::string& key);
    UIBase* Create(Registry& registry, const std::string& key);
    /// Initialises it. A failure stops the game.
    void SetUp(const Registry& registry, UIBase& entry);
    /// False, and logged, when the key is taken.
    static bool Register(Registry& registry, const std::string& key, UIBase& entry);

    std::map<EUILayer, Handle<RectTransform>> _layerRectTfDictCached;

    BOOST_DESCRIBE_CLASS(UIManager, (MonoSingleton<UIManager>), (), (_arrScreens, _arrPopups, _layerRectTransforms), ())
};
