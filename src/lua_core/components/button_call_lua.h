// A dialog button of the update screen. Its template binds the click to onClick.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene.h"

class ButtonCallLua : public Component {
public:
    void onClick();

    // Set by the updater, which passes the name on to its own script.
    static inline std::function<void(const std::string& name)> sDialogButtonClick;

    std::string luaFunction;
};
