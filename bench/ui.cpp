/*
 * Measures a frame of an endless list while it scrolls, with 100 and with 100,000 entries. The
 * screen and the prefab of its surfaces are built from JSON, and the list starts at its middle
 * entry. The loop then pushes it back and forth around that entry, so that it never rests and
 * stays far from both ends.
 */
#include "allocations.h"
#include "platform/engine/assets/document.h"
#include "platform/engine/system/engine.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_surface.h"

namespace {

Hold<GameObject> Template(std::string_view json) {
    return LoadDocument("Bench", json).As<GameObject>();
}

// A frame of an endless list that coasts to and fro costs the same whatever the number of entries.
void ScrollingFrame(benchmark::State& state) {
    Engine engine;
    const auto screen = GameObject::Instantiate(Template(R"({
        "components": {"UIRoot": {}, "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 600, 400]},
                       "V7UIScrollView": {"side": "ScrollLoop", "scale": [0, 1, 0]}},
        "children": [{"name": "List",
                      "components": {"V7UIScrollEndless": {"side": "Vertical", "spacing": 200, "SURFACE_NUM": 7}}}]})"));
    const auto list = screen->GetComponentInChildren<V7UIScrollEndless>();
    list->PrefabSurf = Template(R"({"components": {"UIWidget": {"width": 500, "height": 200}, "ScrollSurface": {}}})");
    list->ForceAwake();
    list->Init();
    const int entries = static_cast<int>(state.range(0));
    list->SetCapacity(entries);
    list->RestrainScroll(entries / 2);

    float way = 1;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        const int fromMiddle = list->GetTab().front()->gid() - entries / 2;
        // With 100 entries the middle is 50. Once the front surface shows entry 81, it is 31 past
        // the middle and the direction becomes -1; at entry 19 it turns back to 1. In between the
        // direction is kept.
        if (std::abs(fromMiddle) > 30) way = fromMiddle > 0 ? -1 : 1;
        // Set anew in every frame, so that the list does not slow down and come to rest during the
        // measurement.
        list->scrollView()->SetCurrentMomentum({0, 0.05f * way, 0});
        engine.RunFrame();
    }
}
BENCHMARK(ScrollingFrame)->Arg(100)->Arg(100'000);

}  // namespace
