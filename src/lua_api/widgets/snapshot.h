// Pictures of a part of the user interface.
#pragma once

#include <optional>

#include "platform/engine/assets/image.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/scene.h"

// What the camera shows in the rectangle that the object's widgets cover; with `isolate`, only the panel that draws
// them. Nothing when no part of that rectangle is on the screen, or when there is no panel to isolate.
std::optional<Image> TakeSnapshot(Ref<GameObject> object, Ref<Camera> camera, bool isolate);

// A JPEG when the path ends in "jpg", else a PNG. Makes the folder, and throws when it cannot write.
void SaveSnapshot(const Image& image, const std::string& path, bool withAlpha);
