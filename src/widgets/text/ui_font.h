// A bitmap font: each character is a sprite of an atlas. It is the component of a template of its own:
//
//     {"components": {"UIFont": {"atlas": "atlases/Digits",
//                                "size": 48,        the height of a line, in the units of the atlas
//                                "spacing": 0,      between neighbouring characters; may be negative
//                                "glyphs": {"0": "gold_0", "+": "gold_plus"}}}}
//
// A character is as wide as its sprite and is centred on the line. One that the font lacks leaves a gap.
#pragma once

#include <string>

#include "platform/engine/scene.h"
#include "widgets/sprites/ui_atlas.h"

class UIFont final : public Component {
public:
    // Null for a character that the font lacks.
    const UISpriteData* GetGlyph(char32_t character) const;

    Hold<UIAtlas> atlas;
    int size = 32;
    float spacing = 0;
    NamedValues<std::string> glyphs;
};
