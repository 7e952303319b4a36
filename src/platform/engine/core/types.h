// The dotted names are fixed, since templates and scripts name types by them ("Kestrix." for the engine's own).
// The type registry: each component and asset class with its dotted name, base, factory, the fields that
// templates set and clones copy, and the methods that templates and messages call by name.
//
//     REGISTER_TYPE(Lamp, Component, "Garden.Lamp") {
//         type.Field("kBulb", &Lamp::kBulb).Field("mPeriod", &Lamp::mPeriod).Method("Toggle", &Lamp::Toggle);
//     }
//
// The block may name private members of a class that says `friend TypeDescription<Lamp>;`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/core/fields.h"
#include "platform/engine/core/object.h"

class TypeInfo {
public:
    using Method = std::function<void(Object&, const std::string& argument)>;
    using Setter = std::function<void(Object&, float)>;

    // Both give null for a type that is not registered.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static std::vector<const TypeInfo*> All();

    const std::string& name() const { return mName; }
    const std::type_info& cppType() const { return *mType; }
    // Null for Object.
    const TypeInfo* base() const;
    bool IsA(const TypeInfo& other) const;
    // Also true for an object of an unregistered subclass.
    bool IsInstance(const Object& object) const { return mIsInstance(object); }

    // These look through the bases too, and give null for an unknown name.
    const FieldInfo<Object>* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    const Setter* FindAnimated(std::string_view name) const;

    // Throws for an abstract type. The engine adopts what it makes: use AddComponent or Assets::Create.
    std::unique_ptr<Object> Create() const;
    void CopyFields(Object& to, const Object& from, const CloneMap& clones) const;

private:
    template <class>
    friend class TypeBuilder;
    static TypeInfo& Add(std::string name, const std::type_info& type, const std::type_info& base);

    std::string mName;
    const std::type_info* mType = nullptr;
    const std::type_info* mBase = nullptr;
    bool (*mIsInstance)(const Object&) = nullptr;
    std::unique_ptr<Object> (*mCreate)() = nullptr;
    std::vector<FieldInfo<Object>> mFields;
    std::vector<std::pair<std::string, Method>> mMethods;
    std::vector<std::pair<std::string, Setter>> mAnimated;
};

template <class T>
class TypeBuilder {
public:
    TypeBuilder(std::string name, const std::type_info& base) : mInfo(TypeInfo::Add(std::move(name), typeid(T), base)) {
        mInfo.mIsInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) {
            mInfo.mCreate = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    }

    // fields.h lists what a field may be. Only registered fields reach a clone.
    template <class Value, class Owner>
    TypeBuilder& Field(std::string name, Value Owner::* member) {
        mInfo.mFields.push_back(MakeField<Object, T>(std::move(name), member));
        return *this;
    }

    // A method that takes nothing, or the text of a message.
    template <class Function>
    TypeBuilder& Method(std::string name, Function function) {
        mInfo.mMethods.emplace_back(std::move(name), [function](Object& self, const std::string& argument) {
            if constexpr (std::is_invocable_v<Function, T&>) {
                std::invoke(function, static_cast<T&>(self));
            } else {
                std::invoke(function, static_cast<T&>(self), argument);
            }
        });
        return *this;
    }

    // A float that the tracks of an animation clip may drive.
    template <class Function>
    TypeBuilder& Animated(std::string name, Function setter) {
        mInfo.mAnimated.emplace_back(std::move(name), [setter](Object& self, float value) {
            std::invoke(setter, static_cast<T&>(self), value);
        });
        return *this;
    }

private:
    TypeInfo& mInfo;
};

template <class T>
struct TypeDescription {
    static const bool REGISTERED;
    static void Describe(TypeBuilder<T>& type);
};

// Stands at global scope in the class's source file, followed by a block that describes `type`.
#define REGISTER_TYPE(Class, Base, dottedName)                  \
    template <>                                                 \
    void TypeDescription<Class>::Describe(TypeBuilder<Class>&); \
    template <>                                                 \
    const bool TypeDescription<Class>::REGISTERED = [] {        \
        static_assert(std::is_base_of_v<Base, Class>);          \
        TypeBuilder<Class> type(dottedName, typeid(Base));      \
        Describe(type);                                         \
        return true;                                            \
    }();                                                        \
    template <>                                                 \
    void TypeDescription<Class>::Describe([[maybe_unused]] TypeBuilder<Class>& type)
