// What the board knows of each kind of creature without one being there.
#pragma once

struct CreatureKind {
    // Null for a type that is no creature.
    static const CreatureKind* Find(int type);

    // The name of its object.
    const char* label;
    const char* templateName;
    const char* atlas;
    // Its width: so many bubbles and so many units.
    float bubbles;
    float units = 0;
};
