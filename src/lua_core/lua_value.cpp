/*
 * Turns a script value into text by visiting its variant with one overload for each type it can
 * hold. Nil becomes empty text, while a reference whose object is gone reads "null".
 */
#include "lua_core/lua_value.h"

#include "foundation/text/format.h"
#include "lua_core/binding/lua_type.h"

namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool truth) const { return ToText(truth); }
    std::string operator()(double number) const { return ToText(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(Vector3 vector) const { return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z); }
    std::string operator()(const Ref<Object>& object) const {
        const Object* live = object.get();
        return live ? Format("{0} ({1})", live->name(), LuaType::Of(typeid(*live)).name) : "null";
    }
    std::string operator()(const LuaShared& shared) const {
        // Comes first because an empty LuaShared has a null type too, which the next lines
        // dereference.
        if (!shared.object) return "null";
        // A handle to a type reads as the name of the type it stands for.
        if (*shared.type == typeid(LuaType)) return static_cast<const LuaType*>(shared.object.get())->name;
        return shared.array ? "Array" : LuaType::Of(*shared.type).name;
    }
    std::string operator()(const LuaFunctionRef&) const { return "function"; }
    std::string operator()(const LuaTableRef&) const { return "table"; }
};

}  // namespace

std::string LuaValue::ToString() const {
    return std::visit(TextOf(), value);
}
