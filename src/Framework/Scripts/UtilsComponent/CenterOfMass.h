#pragma once

#include "Engine/Graphics/Gizmos.h"
#include "Engine/Physics/Body.h"
#include "Framework/Scripts/Helper/GizmosDrawer.h"
#include "Framework/Scripts/Helper/NamedColors.h"

namespace Framework {

/// Sets the centre of mass of the body on its object, and then normally removes itself.
class CenterOfMass : public Component {
public:
    /// When it does so by itself: at its creation, at its first frame, or never.
    enum class AutomaticSetModes { Awake, Start, ScriptOnly };
    BOOST_DESCRIBE_NESTED_ENUM(AutomaticSetModes, Awake, Start, ScriptOnly)

    float gizmoPointSize = 0.1f;

    virtual void SetCenterOfMass() {
        rb = Get<SolidBody>();
        if (!rb) rb2d = Get<FlatBody>();
        if (rb) {
            rb->SetMassCenter(_centerOfMassOffset);
        } else if (rb2d) {
            rb2d->SetMassCenter(_centerOfMassOffset);
        }
        if (_autoDestroyComponentAfterSet) Destroy();
    }

private:
    void OnCreate() override {
        Gizmos::Current().Drawing.Add(this, &CenterOfMass::DrawGizmo);
        if (_automaticSetMode == AutomaticSetModes::Awake) SetCenterOfMass();
    }

    void OnFirstFrame() override {
        if (_automaticSetMode == AutomaticSetModes::Start) SetCenterOfMass();
    }

    void DrawGizmo() {
        gizmoCenter = GetTransform().ToWorld(_centerOfMassOffset);
        if (IsRunning()) GizmosDrawer::DrawGizmoPoint(gizmoCenter, gizmoPointSize, ColorHelper::Yellow);
    }

    Vec3 _centerOfMassOffset;
    AutomaticSetModes _automaticSetMode = AutomaticSetModes::Awake;
    bool _autoDestroyComponentAfterSet = true;
    Vec3 gizmoCenter;
    Handle<SolidBody> rb;
    Handle<FlatBody> rb2d;

    BOOST_DESCRIBE_CLASS(CenterOfMass, (Component), (gizmoPointSize, SetCenterOfMass), (),
                         (_centerOfMassOffset, _automaticSetMode, _autoDestroyComponentAfterSet, gizmoCenter))
};

}  // namespace Framework
