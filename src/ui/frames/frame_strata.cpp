/*
 * Shifts a group of panels in the draw order together, by rewriting their depths from remembered
 * template depths plus two offsets. Records are recycled through a file-wide pool: GetStrata takes
 * one, Init fills it, the setters push changes out through Transition, and PutStrata empties it
 * for the next taker.
 */
#include "ui/frames/frame_strata.h"

#include "widgets/ui_panel.h"

namespace {

std::vector<std::unique_ptr<FrameStrataInt>> gCachedItems;

}  // namespace

EnumTable<VexilFrameStrata> EnumNames(VexilFrameStrata) {
    using enum VexilFrameStrata;
    return {{"BACKGROUND", BACKGROUND}, {"LOW", LOW}, {"MEDIUM", MEDIUM}, {"HIGH", HIGH}, {"DIALOG", DIALOG},
            {"FULLSCREEN", FULLSCREEN}};
}

std::unique_ptr<FrameStrataInt> FrameStrataInt::GetStrata() {
    if (gCachedItems.empty()) return std::make_unique<FrameStrataInt>();
    auto record = std::move(gCachedItems.back());
    gCachedItems.pop_back();
    return record;
}

void FrameStrataInt::PutStrata(std::unique_ptr<FrameStrataInt> record) {
    record->Clear();
    gCachedItems.push_back(std::move(record));
}

// Call it before any offset is applied: a raised depth saved here would become the new base.
void FrameStrataInt::Init(Ref<GameObject> go) {
    arrayPanel.clear();
    for (const auto& panel : go->GetComponentsInChildren<UIPanel>(true)) arrayPanel.push_back({panel, panel->depth()});
}

void FrameStrataInt::Clear() {
    mFrameStrata = 0;
    mFrameLevel = 0;
    arrayPanel.clear();
}

void FrameStrataInt::SetFrameStrata(int strata) {
    if (std::exchange(mFrameStrata, strata) != strata) Transition();
}

void FrameStrataInt::SetFrameLevel(int level) {
    if (std::exchange(mFrameLevel, level) != level) Transition();
}

void FrameStrataInt::Transition() {
    for (const auto& [panel, depth] : arrayPanel) {
        // Template depth 3 in strata 200 at level 5 gives 208. Starting from the saved depth keeps
        // repeated changes from adding up.
        if (panel) panel->SetDepth(ToInt(static_cast<double>(mFrameStrata) + depth + mFrameLevel));
    }
}
