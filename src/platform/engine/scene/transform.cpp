/*
 * Keeps the local placement of each transform and derives the world placement from the chain of
 * parents on demand. A changed local value ends in Moved, which raises the version of the whole
 * subtree, and localToWorld rebuilds its cached matrix only when that version differs from the one
 * it was built for. The world setters convert into the parent's space and go through the local
 * ones.
 */
#include "platform/engine/scene.h"

namespace {

// Inverts each axis alone and leaves 0 at 0, so that a flattened axis gives no infinity: (2, 0, 4)
// becomes (0.5, 0, 0.25).
glm::dvec3 Reciprocal(glm::dvec3 scale) {
    const auto invert = [](double factor) { return factor == 0 ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

}  // namespace

REGISTER_TYPE(Transform, Component, "Kestrix.Transform") {}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
    if (parent.get() == mParent) return;
    const Ref<GameObject> object = gameObject();
    // A loop would send Moved, and every climb to the root, round without end.
    if (parent && parent->IsChildOf(this)) throw std::invalid_argument(name() + " cannot be put below itself");
    if (object->isTemplate() || (parent && parent->gameObject()->isTemplate())) {
        throw std::invalid_argument("a template cannot be re-parented or given children: " + name());
    }
    // The world values must be read before Detach, while mParent is still the old parent. A world
    // scale of 6 put below a parent of world scale 2 is stored as 3.
    if (keepWorldPlacement) {
        const glm::dvec4 place = localToWorld()[3];
        const glm::dvec3 scale = WorldScale();
        mRotation = parent ? glm::inverse(parent->rotation()) * rotation() : rotation();
        mPosition = Vector3(parent ? parent->worldToLocal() * place : place);
        mScale = Vector3(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    }
    Detach();
    mParent = parent.get();
    if (mParent) mParent->mChildren.push_back(this);
    Moved();
    object->RefreshActive();
    if (object) object->NotifyParentChanged();
}

void Transform::Detach() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    // From the back, where pools and destruction take their objects.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    mParent = nullptr;
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return ancestor == this || (mParent && mParent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(name() + " has no child " + std::to_string(index));
    return mChildren[static_cast<std::size_t>(index)];
}

// Tries each child of a matching name: with two children "a", the path "a/b" goes on to the second
// when the first has no "b".
Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Transform* child : mChildren) {
        if (child->name() != path.substr(0, slash)) continue;
        if (const Ref<Transform> found = child->Find(rest)) return found;
    }
    return {};
}

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(mPosition, position) != position) Moved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(mRotation, rotation) != rotation) Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(mScale, scale) != scale) Moved();
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3(1));
}

Quaternion Transform::rotation() const {
    return mParent ? mParent->rotation() * mRotation : mRotation;
}

glm::dvec3 Transform::WorldScale() const {
    return mParent ? mParent->WorldScale() * glm::dvec3(mScale) : glm::dvec3(mScale);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(mParent ? glm::inverse(mParent->rotation()) * rotation : rotation);
}

const Matrix& Transform::localToWorld() const {
    // The versions start at 1 and 0, so the first call builds the matrix.
    if (mMatrixVersion != mVersion) {
        Matrix local = glm::scale(glm::mat4_cast(glm::normalize(glm::dquat(mRotation))), glm::dvec3(mScale));
        local[3] = glm::dvec4(mPosition, 1);
        mLocalToWorld = mParent ? mParent->localToWorld() * local : local;
        mMatrixVersion = mVersion;
    }
    return mLocalToWorld;
}

// Undoes the parents' placement first, then the offset, the rotation and the scale. It is built
// from these parts because a matrix with a scale of 0 has no inverse.
Matrix Transform::worldToLocal() const {
    const Matrix unturn = glm::mat4_cast(glm::conjugate(glm::normalize(glm::dquat(mRotation))));
    const Matrix local =
        glm::translate(glm::scale(Matrix(1), Reciprocal(glm::dvec3(mScale))) * unturn, -glm::dvec3(mPosition));
    return mParent ? local * mParent->worldToLocal() : local;
}

void Transform::Moved() {
    ++mVersion;
    for (Transform* child : mChildren) child->Moved();
}
