// The level editor's scene: it binds the palette and the conditions panel, shows the brush, hands the remaining
// input to the editing model, and is the scripts' module "BubbleCreator". docs/editor.md is its manual.
//
// It finds its controls by name, and does without those that are missing:
//
//     colorControl, ghostControl,     the buttons of palette.cpp. A child "Face" is given the button's bubble, and a
//     spikeControl, bossControl       child "Chosen" is active while that is the brush.
//     starGainControl                 the inputs "RemainInput" and "StarInput-1" to "StarInput-3"
//     startColorControl               "ClickColor-1" to "ClickColor-5": sprites, and toggles of group 99
#pragma once

#include "assets/scenes/scene_load.h"
#include "editor/bubble_creator.h"
#include "editor/edit_board_conditions.h"
#include "editor/palette.h"

class UIInput;

class BubbleCreatorScene final : public Component, public UnkeptWork {
public:
    static constexpr const char* libName = "BubbleCreator";
    // Raised when the window is closed with unsaved edits; the window stays open for the scripts to ask.
    static constexpr const char* CLOSE_EVENT = "ZANDROVE_CREATELEVEL_CLOSE";

    // Nothing while no editor is open.
    static Ref<BubbleCreatorScene> main() { return sMain; }
    static void Register();

    // Levels are numbered from 1. A number that names none appends a new level, and loads that.
    void OnClickLoadLevelDraw(int number);
    void SaveLevel(int number);
    // Throws what SaveLevel would refuse of the open level as that number, and writes nothing.
    void CheckLevel(int number);
    void PasteLevel();
    // Asks the scripts to play the level as it was saved, and takes no more input until a level is loaded. Throws
    // while a level of the package cannot be played.
    void PlayGame();
    // Whether there are edits since the level was loaded or saved.
    bool IsModified();
    bool HasUnkeptWork() override { return IsModified(); }
    // Throws FormatError when an input holds no whole number.
    BubbleData::LevelPtr ConvertToLevel(bool isRandomLevel);
    // The names of the palette's buttons that none of their groups holds, for the content check.
    std::vector<std::string> MissingButtons() const;

private:
    friend TypeDescription<BubbleCreatorScene>;

    // bubble_creator_scene.cpp
    void Awake() override;
    void Start() override;
    void Update() override;
    Ref<GameObject> FindButton(const PaletteButton& button) const;
    void BindPalette();
    void BubbleCreatorStartColorInit();
    void BubbleCreatorRemainControl();
    void ShowBrush();
    void ShowConditions();
    void ShowStartColor(std::size_t place);
    void StepStartColor();

    // level_commands.cpp
    void OnDestroy() override;
    void Init();
    void LoadLevelDraw(BubbleData::LevelPtr data);
    void OnClickNewLevel();

    static inline Ref<BubbleCreatorScene> sMain;

    Ref<GameObject> colorControl;
    Ref<GameObject> ghostControl;
    Ref<GameObject> startColorControl;
    Ref<GameObject> spikeControl;
    Ref<GameObject> bossControl;
    // These two carry the CrossBoard, and the BubbleWidget that shows the brush.
    Ref<GameObject> drawControl;
    Ref<GameObject> bubbleControl;
    Ref<GameObject> starGainControl;

    std::array<Ref<GameObject>, EditBoardConditions::START_COLORS> mClickStartColor;
    Ref<BubbleWidget> mCurrentBubble;
    Ref<UIInput> mRemainValue;
    std::array<Ref<UIInput>, EditBoardConditions::STARS> mStarGain;

    BubbleCreator mCreator;
    EditBoardConditions conditions;
    // The level last loaded.
    BubbleData::LevelPtr mLevel;
    // What ConvertToLevel gave when the editor last agreed with the package.
    BubbleData::LEVEL mUnmodified;
    bool mIsUpdateMouseEvent = false;
    // The window's close waits for this frame's update, where scripts may run.
    bool mIsCloseAsked = false;
};
