#include "board/screens/bubble_line.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "board/grid/cross_board.h"
#include "board/model/bubble_tables.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/animation/looping.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using namespace BubbleType;

struct Path {
    const char* texture;
    Vector2 places[BubbleLINE::PLACES];
};

constexpr Path PATHS[] = {
    {"png/ANAG-PA01", {{-200, -168}, {-72, -96}, {60, -68}, {182, -26}, {186, 102}, {52, 106}, {-76, 84}, {-202, 130}}},
    {"png/ANAG-PA02", {{-210, -162}, {-88, -120}, {40, -108}, {170, -96}, {160, 24}, {30, 42}, {-96, 60}, {-210, 110}}},
    {"png/ANAG-PA03",
     {{-202, -176}, {-108, -102}, {12, -102}, {136, -96}, {156, 16}, {50, 66}, {-56, 92}, {-162, 130}}},
};

constexpr const char* STARS = "STAR-3";
constexpr int CLOUD_WIDTH = 800;
constexpr int BUBBLE_DEPTH = 4;

// Where a bubble, and the stars above it, stand over their button.
struct Pose {
    float y = 30;
    float scale = 1;
    float starsY = 96;
};

Pose PoseOf(int type) {
    switch (type) {
        case None: return {.starsY = 66};
        case Rope: return {.y = 32, .starsY = 110};
        case ColorBottle:
        case WaterBomb: return {.scale = 1.28f};
        case Leaves: return {.scale = 0.866f};
        // A giant bubble is three cells across.
        case LargeBalloon: return {.scale = 0.4f};
        case Worm: return {.y = 36, .scale = 0.72f};
        case TreeDemon:
        case Owl:
        case Snake: return {.scale = 0.64f};
        default: return CrossBoard::IsCreatureType(type) ? Pose{.y = 36} : Pose{};
    }
}

void SetBobbing(Ref<GameObject> holder, bool bobs) {
    const auto bobbing = holder->GetComponent<AnimateUpDown>();
    if (!bobbing) return void(AnimateUpDown::Create(holder, 0.8f, 0, {0, 8, 0}));
    bobs ? bobbing->StartAnimation() : bobbing->StopAnimation();
}

void SetShell(Ref<GameObject> holder, bool wanted) {
    const auto present = W4UIPrefs::GO_FindCall_X(holder, "shell");
    if (!wanted) return GreenRecycle(present);
    if (present) return;
    if (const auto shell = BubbleWidget::CreateShell(holder)) {
        shell->SetName("shell");
        shell->transform()->SetLocalPosition({0, Pose{}.y, 0});
    }
}

// False when the holder is left without one.
bool SetBubble(Ref<GameObject> holder, const BubbleData::Bubble& record) {
    auto bubble = W4UIPrefs::FindCall<BubbleWidget>(holder, "bubble");
    if (record.t == None) {
        if (bubble) GreenRecycle(bubble->gameObject());
        return false;
    }
    // A marker keeps its own size, not that of the last board laid out, which follows the screen's shape.
    const BubblesFooter::FixedSize markerSize;
    if (!bubble) bubble = BubbleWidget::Create(holder);
    if (!bubble) return false;

    const Pose pose = PoseOf(record.t);
    bubble->SetName("bubble");
    bubble->SetData(BubbleData::Share(record), BubbleState::Idle, BUBBLE_DEPTH);
    bubble->transform()->SetLocalPosition({0, pose.y, 0});
    bubble->transform()->SetLocalScale(Vector3(pose.scale));
    CrossBoard::BossAIBubble_HideLifeBar(bubble);
    return true;
}

// Scripts may call on a segment that is gone.
template <class... Args>
auto IfPresent(void (BubbleLINE::*method)(Args...)) {
    return [method](Ref<BubbleLINE> line, Args... arguments) {
        if (line) (*line.*method)(arguments...);
    };
}

}  // namespace

REGISTER_TYPE(BubbleLINE, Component, "BubbleLINE") {
    type.Field("TexLine", &BubbleLINE::TexLine).Field("TexCloud", &BubbleLINE::TexCloud);
}

void BubbleLINE::Awake() {
    int number = 0;
    for (auto& button : radio) {
        button = SpawnGameObject(gameObject(), "addons/parvos/RADIO");
        ++number;
        if (button) button->SetName("RADIO-" + std::to_string(number));
    }
    mTexline = TexLine->GetComponent<VexilLazyTexture>();
    mTexline->SetFileUri(PATHS[0].texture);
    mTexCloud = TexCloud->GetComponent<VexilLazyTexture>();
    mTexCloud->SetFileUri({});
    TexCloud->SetActive(false);
}

void BubbleLINE::SetLinePosition(int index) {
    const Path& path = PATHS[static_cast<std::size_t>(std::max(index, 0) / PLACES) % std::size(PATHS)];
    mTexline->SetFileUri(path.texture);
    for (std::size_t i = 0; i < radio.size(); ++i) {
        if (radio[i]) radio[i]->transform()->SetLocalPosition({path.places[i], 0});
    }
}

void BubbleLINE::SetItemGainStar(int placeIndex, int gainstar) {
    const auto stars = W4UIPrefs::GO_FindCall_X(radio.at(static_cast<std::size_t>(placeIndex)), STARS);
    for (const int number : {1, 2, 3}) {
        const auto star = W4UIPrefs::FindCall_sprite(stars, std::to_string(number));
        if (star) star->SetSpriteName(gainstar >= number ? "star" : "BIGSTAR-02");
    }
}

void BubbleLINE::SetItemSpecial(int placeIndex, int levelIndex) {
    const Ref<GameObject> button = radio.at(static_cast<std::size_t>(placeIndex));
    const auto holder = W4UIPrefs::GO_FindCall_X(button, "SPEC");
    if (!holder) return;

    const BubbleData::Bubble record = BubbleSprite::GetBubble(levelIndex);
    const bool floats = record.t != None && !CrossBoard::IsBossAIBubble(record);
    SetBobbing(holder, floats);
    SetShell(holder, floats && record.t != ColorBottle && record.t != WaterBomb);
    W4UIPrefs::GO_FindCall_X(button, STARS)->transform()->SetLocalPosition({0, PoseOf(record.t).starsY, 0});
    if (!SetBubble(holder, record)) return;
    for (const char* part : {"COLOR", "TEXT"}) {
        if (const auto covered = W4UIPrefs::GO_FindCall_X(button, part)) covered->SetActive(false);
    }
}

void BubbleLINE::SetComeSoon(bool show) {
    TexCloud->SetActive(show);
    mTexCloud->SetFileUri("png/COME-SOON");
    mTexCloud->SetWidth(CLOUD_WIDTH);
}

void BubbleLINE::Register() {
    const auto getRadioArray = [](Ref<BubbleLINE> line) {
        return LuaResults{line ? Lua::Put(std::vector(line->radio.begin(), line->radio.end())) : Lua::PutNil()};
    };
    Lua::RgsClass<BubbleLINE, Component>("BubbleLINE")
        .ClassType()
        .FunctionX("SetLinePosition", IfPresent(&BubbleLINE::SetLinePosition))
        .FunctionX("SetItemGainStar", IfPresent(&BubbleLINE::SetItemGainStar))
        .FunctionX("SetItemSpecial", IfPresent(&BubbleLINE::SetItemSpecial))
        .FunctionX("GetRadioArray", getRadioArray)
        .FunctionX("SetComeSoon", IfPresent(&BubbleLINE::SetComeSoon));
}
