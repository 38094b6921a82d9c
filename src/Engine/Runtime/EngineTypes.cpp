/*
 * Hands the engine's own classes to the type registration in one call, grouped roughly by area:
 * scene basics, rendering, assets, physics and user interface.
 */
#include "Engine/Runtime/EngineTypes.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Animator.h"
#include "Engine/Graphics/MeshVisual.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/FlatCollider.h"
#include "Engine/Routines/MainThreadQueue.h"
#include "Engine/Scene/SceneList.h"
#include "Engine/Scene/SpawnPool.h"
#include "Engine/Types/RegisterTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextSizeGroup.h"
#include "Engine/UI/VerticalLayout.h"

// The Runtime constructor calls this before its owner can step it or load a scene. The list holds
// assets such as SceneList as well as components. A new engine class needs an entry here and its
// header above before a scene can name it.
void RegisterEngineTypes() {
    RegisterTypes<Transform, RectTransform, MainThreadQueue, SpawnPool, AudioSource, BoxCollider>();
    RegisterTypes<Camera, SpriteRenderer, ParticleSystem>();
    RegisterTypes<MeshVisual, Mesh, Animator, AnimationSet, AnimationClip, SceneList>();
    RegisterTypes<SolidBody, FlatBody, RectCollider, CircleCollider>();
    RegisterTypes<Canvas, CanvasGroup, ClipArea, Mask, Image, RawImage, Text, TextSizeGroup, VerticalLayout>();
    RegisterTypes<PointerHandler, TouchArea, Button, Toggle, ScrollView>();
}
