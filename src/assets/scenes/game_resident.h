// The word-art templates that stay loaded for the whole run.
#pragma once

#include "platform/engine/scene.h"

class GameResident {
public:
    // A template that does not load stays empty; the result is always true.
    static bool LoadToGame();

    static inline Hold<GameObject> WORDART_1002;
    static inline Hold<GameObject> WORDART_1004;
    static inline Hold<GameObject> WORDART_2002;
    static inline Hold<GameObject> WORDART_2004;
};
