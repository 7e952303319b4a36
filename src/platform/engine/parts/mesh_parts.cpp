/*
 * Registers the mesh and animation components by name, along with the fields that hold their
 * meshes and clips; no behaviour is added here.
 */
#include "platform/engine/parts/mesh_parts.h"

REGISTER_TYPE(MeshFilter, Component, "Kestrix.MeshFilter") {
    type.Field("sharedMesh", &MeshFilter::sharedMesh);
}

REGISTER_TYPE(MeshRenderer, Renderer, "Kestrix.MeshRenderer") {}

REGISTER_TYPE(SkinnedMeshRenderer, Renderer, "Kestrix.SkinnedMeshRenderer") {
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
}

REGISTER_TYPE(Animation, Component, "Kestrix.Animation") {
    type.Field("clip", &Animation::clip).Field("clips", &Animation::clips);
}
