// Random player names, put together from the table "player_name".
#pragma once

#include <string>

class TidyAutoNamed {
public:
    // A first part, a dot and a second part; empty without a usable table. The choice depends only on the
    // clock, so two calls within one tick give the same name.
    static std::string Get1(bool isBoy);
};
