// Draws particles and other renderers between widgets, by keeping their materials' render queue next to that of
// a widget's draw call.
#pragma once

#include <vector>

#include "platform/engine/draw/renderer.h"

class UIWidget;

class SortedBehavior final : public Component {
public:
    // Which renderers below the object are included.
    enum class ParticleLayer : int { Leaves = -1, All = 1, FirstChild = 2 };

    // For the components of the object and all its descendants.
    static void SetWidget(Ref<GameObject> go, Ref<UIWidget> widget);

    // Without one, the nearest sprite or texture among the parents serves.
    Ref<UIWidget> widgetInFrontOrder;
    int adjust = -1;
    bool adjustWhenLateUpdate = false;
    // When not 0, the render queue itself.
    int fixedRQ = 0;
    ParticleLayer particleLayer = ParticleLayer::All;
    bool includedChildren = false;
    bool includeInactive = true;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    std::vector<Ref<Renderer>> ChildRenderers() const;
    void Apply();

    int m_rq = -1;
    std::vector<Ref<Material>> mRenderMaterials;
};
