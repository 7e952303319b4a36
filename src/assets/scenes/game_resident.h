// The word-art templates that stay loaded for the whole run.
#pragma once

#include <string_view>

#include "platform/engine/scene.h"

class GameResident {
public:
    static constexpr std::string_view gURI_WORDART_1002 = "font-stable/WORDART-1002";
    static constexpr std::string_view gURI_WORDART_1004 = "font-stable/WORDART-1004";
    static constexpr std::string_view gURI_WORDART_2002 = "font-stable/WORDART-2002";
    static constexpr std::string_view gURI_WORDART_2004 = "font-stable/WORDART-2004";

    // A template that does not load stays empty; the result is always true.
    static bool LoadToGame();

    static inline Hold<GameObject> WORDART_1002;
    static inline Hold<GameObject> WORDART_1004;
    static inline Hold<GameObject> WORDART_2002;
    static inline Hold<GameObject> WORDART_2004;
};
