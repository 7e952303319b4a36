// Turns a lambda, a function or a member pointer with typed arguments and results into a LuaCSFunction.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "lua_core/binding/callbacks.h"

// As an argument: the slot's index, for a binding that reads this one by hand.
struct LuaSlot {
    int index = 0;
};

// As a result: that many values were pushed by hand. LuaResults{} is no result at all.
struct LuaResults {
    int count = 0;
};

template <>
struct LuaConverter<LuaSlot> {
    static LuaSlot Get(int index) { return {index}; }
};

// What scripts hold an object of the class by.
template <class T>
using LuaHandleOf = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::shared_ptr<T>>;

class LuaTypedFunction {
public:
    // A setter is called with the object, the key and the value; its typed form leaves the key out.
    enum class Kind { Function, Setter };

    template <Kind KIND = Kind::Function, class F>
    static LuaCSFunction Make(F function) {
        if constexpr (std::is_null_pointer_v<F>) {
            return {};
        } else if constexpr (std::is_member_object_pointer_v<F>) {
            return Make<KIND>(AccessField<KIND>(function));
        } else if constexpr (std::is_member_function_pointer_v<F>) {
            return Make<KIND>(CallMethod(function));
        } else {
            using Signature = decltype(std::function{function});
            if constexpr (std::same_as<Signature, LuaCSFunction>) {
                return function;
            } else {
                return Bind<KIND>(std::move(function), std::type_identity<Signature>());
            }
        }
    }

    // Returns how many values it pushed: one per member of a tuple or a pair.
    template <class T>
    static int PutResults(const T& result) {
        if constexpr (std::same_as<T, LuaResults>) {
            return result.count;
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            return std::apply(
                [](const auto&... parts) { return ((void)PutResults(parts), ..., int{sizeof...(parts)}); }, result);
        } else {
            LuaConverter<std::decay_t<const T>>::Put(result);
            return 1;
        }
    }

private:
    template <class T>
    static decltype(auto) Read(int index) {
        return LuaConverter<std::remove_cvref_t<T>>::Get(index);
    }

    template <Kind KIND, class F, class R, class... Args>
    static LuaCSFunction Bind(F function, std::type_identity<std::function<R(Args...)>>) {
        return [function](lua_State*) {
            [[maybe_unused]] int slot = 0;
            [[maybe_unused]] const auto next = [&slot] {
                return KIND == Kind::Setter && slot == 1 ? slot = 3 : ++slot;
            };
            // Braces read the arguments from left to right.
            std::tuple<decltype(Read<Args>(0))...> arguments{Read<Args>(next())...};
            if constexpr (std::is_void_v<R>) {
                std::apply(function, std::move(arguments));
                return 0;
            } else {
                return PutResults(std::apply(function, std::move(arguments)));
            }
        };
    }

    template <class Handle>
    static auto& Self(const Handle& handle) {
        if (!handle) ThrowNullReference();
        return *handle;
    }

    template <class C, class R, class... Args>
    static auto CallMethod(R (C::*method)(Args...)) {
        return [method](LuaHandleOf<C> self, Args... arguments) -> R {
            return (Self(self).*method)(std::forward<Args>(arguments)...);
        };
    }
    template <class C, class R, class... Args>
    static auto CallMethod(R (C::*method)(Args...) const) {
        return [method](LuaHandleOf<C> self, Args... arguments) -> R {
            return (Self(self).*method)(std::forward<Args>(arguments)...);
        };
    }

    template <Kind KIND, class C, class T>
    static auto AccessField(T C::* field) {
        if constexpr (KIND == Kind::Setter) {
            return [field](LuaHandleOf<C> self, T value) { Self(self).*field = std::move(value); };
        } else {
            return [field](LuaHandleOf<C> self) -> T { return Self(self).*field; };
        }
    }
};
