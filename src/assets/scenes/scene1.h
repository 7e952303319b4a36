// The root objects of one game scene, which go when it ends.
#pragma once

#include <vector>

#include "platform/engine/scene.h"

class Scene1 {
public:
    // Each object is kept once.
    void Add(Ref<GameObject> go);
    // Stops all sounds and destroys the objects.
    void EndScene();

private:
    static void ReSet();

    std::vector<Ref<GameObject>> mObjs;
};
