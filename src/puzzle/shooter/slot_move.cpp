/*
 * Builds the curved path and the scaling of a bubble, to join a caller's sequence or to run alone.
 */
#include "puzzle/shooter/slot_move.h"

namespace {

constexpr float MOVE_SECONDS = 0.3f;

}  // namespace

void SlotMove::AddTo(Sequence sequence) const {
    const auto moved = bubble->transform();
    const Vector3 start = from->transform()->position();
    const Vector3 end = to->transform()->position();
    // The middle is pushed off by the bend: from (0, 0) to (2, 0) with (0.05, 0.05) it is (1.05,
    // 0.05).
    const std::array path{start, Vector3(Vector2(start + end) * 0.5f + bend, moved->position().z), end};
    sequence.Insert(0, Tweens::Path(moved, path, MOVE_SECONDS))
        .Insert(0, Tweens::Scale(moved, Vector3(scale), MOVE_SECONDS));
}

void SlotMove::Play(Tween::Callback done) const {
    const std::string id = bubble->GameObjectUniqueIDStr();
    Tweens::Complete(id);
    const Sequence sequence = Tweens::MakeSequence();
    AddTo(sequence);
    sequence.SetId(id).SetTarget(bubble).OnComplete(std::move(done));
}
