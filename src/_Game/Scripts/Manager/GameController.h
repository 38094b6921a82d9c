#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "_Game/Scripts/Configs/GameConfig.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Owns the toy that is being played and the picture behind it. Screens and toys meet only through its actions.
class GameController : public MonoSingleton<GameController> {
public:
    /// A press, with the gun's firing mode, or 1 for the light saber's ultimate mode.
    static inline Event<int> Touch_Action;
    /// A press on the vape.
    static inline Event<> TouchNoParameter_Action;
    static inline Event<> ReleaseTouch_Action;
    /// The vape's puff or cough is over.
    static inline Event<> UICallBack_Action;
    static inline Event<> Refill_Action;

    Handle<Image> BackgroundGameplay;
    Handle<::Canvas> Canvas;
    /// The toy, or nothing.
    OptionalHandle<SceneObject> gameController;

    /// A mode that is no toy changes nothing.
    void SetUpBackGround(MODEGAME modegame);
    SceneObject& CreateGameController(SceneObject& toyTemplate);
    void DestroyGameController();

private:
    void OnFirstFrame() override;

    Handle<Sprite> _bgGun;
    Handle<Sprite> _bgSaber;
    Handle<Sprite> _bgVape;

    BOOST_DESCRIBE_CLASS(GameController, (MonoSingleton<GameController>), (BackgroundGameplay, Canvas, gameController),
                         (), (_bgGun, _bgSaber, _bgVape))
};
