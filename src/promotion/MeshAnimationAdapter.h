#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TextMesh;

/// Holds a text mesh at one colour: whatever else sets it, the colour is put back each frame.
class MeshAnimationAdapter : public Behaviour<MeshAnimationAdapter> {
public:
    Ref<TextMesh> mesh;
    Color color = Color::White();

    void Start() override;
    void Update() override;
};
