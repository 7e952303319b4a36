/*
 * Measures whole engine frames with many objects, frames with running routines and tweens, and the
 * building of a camera's picture. The first two share MeasureFrames, which runs the engine warm
 * before it counts allocations. The third times only the count of draw calls, on a scene that
 * stands still.
 */
#include "platform/engine/system/engine.h"

#include "allocations.h"
#include "platform/engine/assets/image.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/draw/renderer.h"
#include "platform/tween/tween.h"

namespace {

class Still : public Component {};

class Mover : public Component {
public:
    // Never ends, so the number of live routines stays the same however long the benchmark runs.
    Routine CoTick() {
        for (;;) co_await WaitForSeconds{0.03f};
    }

private:
    // The position follows the clock, so that the transform really changes as time goes on.
    void Update() override { transform()->SetLocalPosition({Time::time(), 0, 0}); }
};

void MeasureFrames(benchmark::State& state, Engine& engine) {
    // Ten frames go ahead, so that the work of starting new objects stays out of the time and the
    // allocation count.
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) engine.RunFrame();
}

// The argument is the number of objects, 100 of which have hooks.
void EngineFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        const auto object = GameObject::Create("object");
        // With 5,000 objects the step is 50, so objects 0, 50, up to 4,950 get a Mover: 100 in
        // all. With 100 objects the step is 1 and each gets one. The argument must be at least
        // 100, or the divisor is zero. The cast gives both branches one type.
        i % (state.range(0) / 100) == 0 ? object->AddComponent<Mover>().As<Component>() : object->AddComponent<Still>();
    }
    MeasureFrames(state, engine);
}
BENCHMARK(EngineFrame)->Arg(100)->Arg(5000);

void RoutinesAndTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100; ++i) {
        const auto mover = GameObject::Create("object")->AddComponent<Mover>();
        mover->StartCoroutine(mover->CoTick());
        // Each round scales the object to 2 within 0.1 seconds and then resets it, so that the
        // next round has a change to make again. The sequence never ends and the load stays even.
        Tweens::MakeSequence()
            .Append(Tweens::Scale(mover->transform(), Vector3(2), 0.1f))
            .AppendCallback([mover] { mover->transform()->ResetLocal(); })
            .SetLoops(Tween::ENDLESS);
    }
    MeasureFrames(state, engine);
}
BENCHMARK(RoutinesAndTweens);

// The picture of a camera over 1,000 sprites that show frames of one sheet, built whole each time.
void PictureOfSheets(benchmark::State& state) {
    Engine engine;
    GameObject::Create("camera")->AddComponent<Camera>();
    const Hold<Material> material = Assets::Create<Material>();
    material->shader = Shader::Find("Particles/Sheet");
    material->mainTexture = Texture::FromPng(Image(8, 8, Color32{255, 255, 255, 255}).EncodePng());
    material->SetFloat("_SizeX", 2);
    material->SetFloat("_SizeY", 4);
    material->SetFloat("_Index", 5);
    for (int i = 0; i < 1000; ++i) {
        const auto sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSharedMaterial(material);
        sprite->size = Vector2(0.1f);
        // Lays the sprites out in 50 rows of 20. Sprite 21 is in column 1 of row 1, at x = 0.09 -
        // 0.9 = -0.81 and y = 0.03 - 0.8 = -0.77. The steps are smaller than the sprite's size of
        // 0.1, so neighbours overlap.
        sprite->transform()->SetLocalPosition({ToFloat(i % 20) * 0.09f - 0.9f, ToFloat(i / 20) * 0.03f - 0.8f, 0});
    }
    engine.RunFrame();
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(engine.CountDrawCalls());
}
BENCHMARK(PictureOfSheets)->Unit(benchmark::kMicrosecond);

}  // namespace
