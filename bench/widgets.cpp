/*
 * Measures a frame of a panel with 1,000 sprites, once with all at rest and once with all moving.
 * Each sprite reports its fills to one shared count, which is cleared after the warm-up, so that
 * the figures show how much geometry was rebuilt besides the time and the allocations.
 */
#include "allocations.h"
#include "platform/engine/system/engine.h"
#include "widgets/events/ui_camera.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_root.h"

namespace {

// A panel of sprites of one atlas, of which `moving` move in every frame.
// Goal: with none moving, a frame fills no widget, allocates nothing and is one draw call.
void PanelOf1000Widgets(benchmark::State& state) {
    Engine engine;
    const auto root = GameObject::Create("Root");
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    root->AddComponent<Camera>();
    root->AddComponent<UICamera>();

    const auto material = Assets::Create<Material>();
    material->mainTexture = Assets::Create<Texture>(Image(16, 16));
    const auto atlas = Assets::Create<UIAtlas>();
    atlas->SetSpriteMaterial(material);
    atlas->AddSprite("dot", {.rect = {0, 0, 16, 16}});

    int fills = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto sprite = GameObject::Create("Dot", root->transform())->AddComponent<UISprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("dot");
        sprite->onPostFill = [&fills](UIWidget&, int, UIQuads&) { ++fills; };
    }
    // The first frames build the panel and fill each widget. They run before the count is cleared
    // and the allocation counter starts.
    for (int i = 0; i < 2; ++i) engine.RunFrame();
    fills = 0;

    {
        // The inner block ends the count here, since the counters set below may allocate
        // themselves.
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            // x alternates between 0 and 1 with the parity of the frame, so each moving sprite
            // really changes its place. A fixed position would be a move only once.
            const Vector3 position(Time::frameCount() & 1, 0, 0);
            for (int i = 0; i < state.range(0); ++i) root->transform()->GetChild(i)->SetLocalPosition(position);
            engine.RunFrame();
        }
    }
    // The total over all iterations, not the number per frame; it grows with the length of the run
    // unless it is zero.
    state.counters["fills"] = fills;
    state.counters["drawCalls"] = engine.CountDrawCalls();
}
BENCHMARK(PanelOf1000Widgets)->ArgName("moving")->Arg(0)->Arg(1000);

}  // namespace
