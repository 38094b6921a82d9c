#include "Engine/Runtime/EngineTypes.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Routines/MainThreadQueue.h"
#include "Engine/Scene/SpawnPool.h"
#include "Engine/Types/RegisterTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayout.h"

void RegisterEngineTypes() {
    RegisterTypes<Transform, RectTransform, MainThreadQueue, SpawnPool, AudioSource, BoxCollider>();
    RegisterTypes<Camera, SpriteRenderer, ParticleSystem>();
    RegisterTypes<Canvas, CanvasGroup, ClipArea, Image, RawImage, Text, VerticalLayout>();
    RegisterTypes<PointerHandler, TouchArea, Button, Toggle, ScrollView>();
}
