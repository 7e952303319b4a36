// Turns a lambda, a function or a member pointer with typed arguments and results into a LuaCSFunction.
#pragma once

#include <functional>
#include <string>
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

// What is tested before a function runs, in this order. Both texts reach the script as they stand.
struct LuaChecks {
    // The exact number of arguments, the object included; tested when there is a usage text.
    int count = 0;
    std::string usage;
    // Raised, when there is one, unless the arguments pass `accepts`.
    std::string invalid;
    // Given slot 1, such as LuaRgsHelper::CheckTypes<Ref<Lamp>, float>. By default, in a class scope, that the
    // first argument is a live object of the class.
    bool (*accepts)(int begin) = nullptr;
};

// What scripts hold an object of the class by.
template <class T>
using LuaHandleOf = std::conditional_t<std::derived_from<T, Object>, Ref<T>, std::shared_ptr<T>>;

class LuaTypedFunction {
public:
    // A setter is called with the object, the key and the value; its typed form leaves the key out.
    enum class Kind { Function, Setter };

    // A function that takes the very object that `checks` asks for tests it as it reads it, which saves looking
    // the handle up twice. That test is then taken out of `checks`; the others are the caller's to make.
    template <Kind KIND, class F>
    static LuaCSFunction Make(F function, LuaChecks& checks) {
        if constexpr (std::is_null_pointer_v<F>) {
            return {};
        } else if constexpr (std::is_member_object_pointer_v<F>) {
            return Make<KIND>(AccessField<KIND>(function), checks);
        } else if constexpr (std::is_member_function_pointer_v<F>) {
            return Make<KIND>(CallMethod(function), checks);
        } else {
            using Signature = decltype(std::function{function});
            if constexpr (std::same_as<Signature, LuaCSFunction>) {
                return function;
            } else {
                return Bind<KIND>(std::move(function), checks, std::type_identity<Signature>());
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
    using Converter = LuaConverter<std::remove_cvref_t<T>>;
    template <class T>
    static constexpr bool IS_ENGINE_OBJECT = requires { Converter<T>::GetExact; };

    // The text for a first argument that is not of the class; empty when that is not to be tested here.
    template <class First = bool, class... Rest>
    static std::string TakeSelfCheck(LuaChecks& checks) {
        if constexpr (IS_ENGINE_OBJECT<First>) {
            if (checks.accepts == Converter<First>::Check) return std::exchange(checks.invalid, {});
        }
        return {};
    }

    template <class T>
    static decltype(auto) Read(int index, const std::string& notSelf) {
        if constexpr (IS_ENGINE_OBJECT<T>) {
            if (index == 1 && !notSelf.empty()) return Converter<T>::GetExact(index, notSelf);
        }
        return Converter<T>::Get(index);
    }

    template <Kind KIND, class F, class R, class... Args>
    static LuaCSFunction Bind(F function, LuaChecks& checks, std::type_identity<std::function<R(Args...)>>) {
        return [function, notSelf = TakeSelfCheck<Args...>(checks)](lua_State*) {
            [[maybe_unused]] int slot = 0;
            [[maybe_unused]] const auto next = [&slot] {
                return KIND == Kind::Setter && slot == 1 ? slot = 3 : ++slot;
            };
            // Braces read the arguments from left to right.
            std::tuple<decltype(Converter<Args>::Get(0))...> arguments{Read<Args>(next(), notSelf)...};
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
