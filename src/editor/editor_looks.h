// Bubbles as the editor shows them: as in play, and with a stand-in for whatever play would leave invisible.
#pragma once

#include "board/widget/bubble_widget.h"

// Binds the record itself, as BubbleWidget::SetData does.
void ShowInEditor(Ref<BubbleWidget> widget, BubbleData::BubblePtr record, int depth);

// The same, scaled and moved to fill a square around the origin of the widget's parent.
void ShowAsIcon(Ref<BubbleWidget> widget, BubbleData::BubblePtr record, float side);
