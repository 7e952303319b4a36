// An object's place in the scene: its parent, its ordered children, and its position, rotation and scale.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/math.h"
#include "platform/engine/scene/component.h"

class Transform final : public Component {
public:
    Ref<Transform> parent() const { return mParent; }
    // A false parent is the scene root. The object becomes the last child. Throws when that would make a loop.
    void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);
    // True also for the transform itself.
    bool IsChildOf(Ref<Transform> ancestor) const;

    int childCount() const { return static_cast<int>(mChildren.size()); }
    // Throws std::out_of_range.
    Ref<Transform> GetChild(int index) const;
    // A snapshot, safe to walk while children come and go.
    std::vector<Ref<Transform>> children() const { return {mChildren.begin(), mChildren.end()}; }
    // One level per name of "a/b/c"; finds inactive children too. The empty path is the transform itself.
    Ref<Transform> Find(std::string_view path);

    Vector3 localPosition() const { return mPosition; }
    Quaternion localRotation() const { return mRotation; }
    Vector3 localEulerAngles() const { return ToEuler(mRotation); }
    Vector3 localScale() const { return mScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    // No offset, no rotation, unit scale.
    void ResetLocal();

    Vector3 position() const { return Vector3(localToWorld()[3]); }
    Quaternion rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    const Matrix& localToWorld() const;
    // An axis of scale 0 collapses to 0.
    Matrix worldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(localToWorld(), point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return MultiplyPoint(worldToLocal(), point); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::inverse(rotation()) * direction; }

    // Changes whenever the world placement may have.
    std::uint32_t version() const { return mVersion; }

private:
    friend class GameObject;
    Transform() = default;

    void Moved();
    void Detach();
    glm::dvec3 WorldScale() const;

    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    Vector3 mPosition;
    Quaternion mRotation;
    Vector3 mScale{1};
    std::uint32_t mVersion = 1;
    mutable std::uint32_t mMatrixVersion = 0;
    mutable Matrix mLocalToWorld;
};
