/*
 * Tracks the enabled cameras and converts between world units and screen pixels. OnEnable and
 * OnDisable keep the shared list that All and main read, and both conversions rest on
 * PixelsPerUnit. Only the camera's position counts in them: its rotation and scale are ignored.
 */
#include "platform/engine/draw/camera.h"

#include "platform/engine/draw/picture.h"
#include "platform/engine/system/application.h"

namespace {
// Raw pointers in the order of enabling, so a camera must leave through OnDisable before it is
// destroyed.
std::vector<Camera*> gCameras;
}

REGISTER_TYPE(Camera, Component, "Kestrix.Camera") {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearsBackground", &Camera::clearsBackground)
        .Field("backgroundColor", &Camera::backgroundColor);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(gCameras.begin(), gCameras.end());
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Ref<Camera> Camera::main() {
    for (Camera* camera : gCameras) {
        if (camera->gameObject()->tag() == "MainCamera") return camera;
    }
    return gCameras.empty() ? nullptr : gCameras.front();
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::PixelsPerUnit() const {
    // A screen 1080 pixels high with an orthographicSize of 5 shows 10 units, which gives 108
    // pixels per unit.
    return ToFloat(pixelHeight()) / (2 * orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    // The difference is taken in doubles, so that rounding far from the world's origin is not
    // magnified by the scale.
    const glm::dvec3 offset = glm::dvec3(point) - glm::dvec3(transform()->position());
    return {glm::dvec2(offset) * double{PixelsPerUnit()} + glm::dvec2(pixelWidth(), pixelHeight()) * 0.5, offset.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    // Undoes WorldToScreenPoint step by step; a change to one must be mirrored in the other.
    const glm::dvec2 fromCenter = glm::dvec2(point) - glm::dvec2(pixelWidth(), pixelHeight()) * 0.5;
    return glm::dvec3(fromCenter / double{PixelsPerUnit()}, point.z) + glm::dvec3(transform()->position());
}

bool Camera::SeesDepth(float z) const {
    const float distance = z - transform()->position().z;
    return distance >= nearClipPlane && distance <= farClipPlane;
}

Image Camera::RenderToImage() const {
    Picture picture;
    picture.Compose(*this);
    return picture.Rasterise();
}

void Camera::OnEnable() {
    gCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(gCameras, this);
}
