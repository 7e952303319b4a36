#include "ui/scroll/scroll_settings.h"

#include "widgets/ui_widget.h"

REGISTER_TYPE(V7SVSettings, Component, "V7SVSettings") {
    type.Field("TopSticker", &V7SVSettings::TopSticker)
        .Field("TabBarIn", &V7SVSettings::TabBarIn)
        .Field("tabGo", &V7SVSettings::tabGo)
        .Field("dragInst", &V7SVSettings::dragInst);
}
