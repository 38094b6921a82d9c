/*
 * Converts between local and world space by recursion up the parents; a top object's local space
 * is measured in the world itself.
 */
#include "Engine/Scene/Transform.h"

const Transform* Transform::Parent() const {
    return Owner().Parent() ? &Owner().Parent()->GetTransform() : nullptr;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    _rotation = Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= _scale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Transform::WorldMatrix() const {
    return Parent() ? Parent()->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // Undoes LocalMatrix in reverse: position, rotation, then scale. Without rotation or parent,
    // at x 10 and scale 2, world x 14 gives (14 - 10) / 2 = 2.
    Vec3 point = glm::inverse(_rotation) * ((Parent() ? Parent()->ToLocal(worldPoint) : worldPoint) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}
