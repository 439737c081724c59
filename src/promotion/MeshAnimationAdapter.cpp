/*
 * Start takes the mesh's own colour, and Update writes it back when it differs.
 */
#include "promotion/MeshAnimationAdapter.h"

#include "platform/render/TextMesh.h"

void MeshAnimationAdapter::Start() {
    if (TextMesh* m = mesh.get()) color = m->color;
}

void MeshAnimationAdapter::Update() {
    if (TextMesh* m = mesh.get(); m && !(m->color == color)) m->color = color;
}
