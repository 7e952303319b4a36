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
    // Degrees to the left of straight up, where each level's stars and the pin stand from its button: away from the
    // path's next level, clear of the other buttons and of the scenery beside the path.
    float leans[BubbleLINE::PLACES];
};

constexpr Path PATHS[] = {
    {"png/ANAG-PA01",
     {{-200, -168}, {-72, -96}, {60, -68}, {182, -26}, {186, 102}, {52, 106}, {-76, 84}, {-202, 130}},
     {15, 0, 15, 170, -10, 180, 22, 101}},
    {"png/ANAG-PA02",
     {{-210, -162}, {-88, -120}, {40, -108}, {170, -96}, {160, 24}, {30, 42}, {-96, 60}, {-210, 110}},
     {11, 19, 174, -60, 0, 0, 4, 109}},
    {"png/ANAG-PA03",
     {{-202, -176}, {-108, -102}, {12, -102}, {136, -96}, {156, 16}, {50, 66}, {-56, 92}, {-162, 130}},
     {45, 30, 154, -75, 0, 0, -20, -175}},
};

constexpr const char* STARS = "STAR-3";
constexpr int CLOUD_WIDTH = 800;
constexpr int BUBBLE_DEPTH = 4;

// Where a bubble stands over its button, and how high the stars stand when they are above it.
struct Pose {
    float y = 30;
    float scale = 1;
    float starsY = 96;
};

// The row of three stars about its origin, and the button.
constexpr Vector2 ROW_HALF{46.5f, 21.5f};
constexpr float ROW_DROP = 10.5f;
constexpr Vector2 BUTTON_HALF{44, 40};
// How far the row may lie over its button's rim.
constexpr float ROW_OVER_RIM = 6;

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

// The origin of the row of stars, leaning from its button: just beyond the button's rim, and when it stands above or
// leans to the left, as much higher as the bubble on the button's upper left needs.
Vector3 StarsPlace(float lean, float starsY) {
    const Vector2 along{-std::sin(lean * DEG_TO_RAD), std::cos(lean * DEG_TO_RAD)};
    const Vector2 clear = BUTTON_HALF + ROW_HALF - Vector2(ROW_OVER_RIM);
    float reach = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        if (std::abs(along[axis]) > 1e-3f) reach = std::min(reach, clear[axis] / std::abs(along[axis]));
    }
    Vector2 place = reach * along + Vector2(0, ROW_DROP);
    if (along.y > 0 && lean >= 0) place.y += starsY - PoseOf(None).starsY;
    return {place, 0};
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
    mPath = static_cast<std::size_t>(std::max(index, 0) / PLACES) % std::size(PATHS);
    const Path& path = PATHS[mPath];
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
    const float lean = PATHS[mPath].leans[static_cast<std::size_t>(placeIndex)];
    W4UIPrefs::GO_FindCall_X(button, STARS)->transform()->SetLocalPosition(StarsPlace(lean, PoseOf(record.t).starsY));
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
