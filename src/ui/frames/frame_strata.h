// A frame's place in the draw order: a band, its strata, and a level within the band.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/scene.h"

class UIPanel;

enum class VexilFrameStrata : int {
    BACKGROUND = 1,
    LOW = 200,
    MEDIUM = 300,
    HIGH = 400,
    DIALOG = 500,
    FULLSCREEN = 600
};

EnumTable<VexilFrameStrata> EnumNames(VexilFrameStrata);

// Each panel is drawn at its template depth plus the strata plus the level.
class FrameStrataInt {
public:
    // The record given back last, cleared, or a new one.
    static std::unique_ptr<FrameStrataInt> GetStrata();
    static void PutStrata(std::unique_ptr<FrameStrataInt> record);

    // Records every panel under the object, inactive ones too, with its present depth.
    void Init(Ref<GameObject> go);
    void Clear();

    int frameStrata() const { return mFrameStrata; }
    int frameLevel() const { return mFrameLevel; }
    void SetFrameStrata(int strata);
    void SetFrameLevel(int level);

private:
    struct SavedPanel {
        Ref<UIPanel> panel;
        int depth;
    };

    void Transition();

    int mFrameStrata = 0;
    int mFrameLevel = 0;
    std::vector<SavedPanel> arrayPanel;
};
