// Components that only hold the meshes and clips that templates bind to them.
#pragma once

#include "platform/engine/assets/mesh.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/parts/animator.h"

class MeshFilter final : public Component {
public:
    Hold<Mesh> sharedMesh;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
public:
    Hold<Mesh> sharedMesh;
};

class Animation final : public Component {
public:
    Hold<AnimationClip> clip;
    NamedValues<Hold<AnimationClip>> clips;
};
