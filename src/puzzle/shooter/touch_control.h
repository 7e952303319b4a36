// Records which finger aims, and where. The puzzle's update takes every decision from that record.
#pragma once

#include "ui/input/touch_input.h"

class BubblePuzzle;

class TouchControl final : public ITouchEvent {
public:
    // The first touch, or the left mouse button. Another finger may be tracked, but never aims.
    static constexpr int AIMING_FINGER = 0;

    explicit TouchControl(BubblePuzzle& puzzle) : mPuzzle(puzzle) {}

    bool OnTouchBegin(int fingerId, Vector2 pos) override;
    void OnTouchMove(int fingerId, Vector2 pos) override;
    void OnTouchEnd(int fingerId, Vector2 pos) override;

    bool GetIsMouseButtonDown(int index) const { return mTouchIndex == index; }
    bool GetIsMouseButtonUp() const { return mTouchIndex == NO_FINGER; }

    // In screen pixels.
    Vector2 mLastPos;
    // Where a touch may begin, and the part of that in which it aims; in the space of the board's TopSticker.
    Rect mTouchArea;
    Rect mTouchBoard;
    // The tracked finger is, or was when it lifted, within mTouchBoard. Other fingers leave it alone.
    bool mIsTouchArea = false;

private:
    static constexpr int NO_FINGER = -1;

    void OnMouseButtonDown();
    void NotePlace(Vector2 pos);

    BubblePuzzle& mPuzzle;
    int mTouchIndex = NO_FINGER;
};
