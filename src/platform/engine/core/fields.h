// How the fields of components and assets are read from their JSON documents and copied into clones.
//
//     bool, integers, float, std::string   as they are
//     an enumeration                       its number, or a name from `EnumNames(E)` declared beside it
//     Vector2, Vector3, Vector4, Rect      [x, y, ...]; missing trailing members are 0
//     Color                                "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//     std::vector, std::array              a list
//     std::map with text keys              an object
//     Ref<T>                               a path from the file's root object ("." is the root); the field's type
//                                          picks the component, unless the path ends in ":TypeName"
//     Hold<T>                              the name of an asset or template, or an asset's fields written in place
//     a record                             an object; it needs `static void Describe(RecordFields<Record>&)`
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/math.h"
#include "platform/engine/core/object.h"

// One value of a document. Reading it as what it is not throws; the loader adds the file and the field.
class FieldSource {
public:
    using Accepts = bool (*)(const Object&);

    virtual bool IsNull() const = 0;
    virtual bool IsText() const = 0;
    virtual bool AsBool() const = 0;
    virtual double AsNumber() const = 0;
    virtual const std::string& AsText() const = 0;
    virtual void ForEachItem(const std::function<void(const FieldSource&)>& visit) const = 0;
    virtual void ForEachMember(const std::function<void(const std::string&, const FieldSource&)>& visit) const = 0;
    virtual Ref<Object> AsReference(Accepts accepts) const = 0;
    virtual Hold<Object> AsAsset(const std::type_info& type, Accepts accepts) const = 0;

    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    // A list of at most four numbers, padded with zeros.
    Vector4 AsVector(int most) const;
    Color AsColor() const;
    [[noreturn]] static void Refuse(const std::string& reason);

protected:
    ~FieldSource() = default;
};

// The originals of one cloning, by slot, and their copies.
using CloneMap = std::unordered_map<std::uint32_t, Object*>;

template <class E>
using EnumTable = std::vector<std::pair<std::string_view, E>>;

template <class Base>
struct FieldInfo {
    std::string name;
    std::function<void(Base&, const FieldSource&)> load;
    std::function<void(Base& to, const Base& from, const CloneMap&)> copy;
};

template <class Record>
class RecordFields;

template <class T>
concept DescribedRecord = requires(RecordFields<T>& fields) { T::Describe(fields); };

// Load sets a value from a document; Remap redirects the references in a copied value to their clones.
template <class T>
struct FieldCodec {
    static void Load(T& value, const FieldSource& source) {
        if constexpr (std::same_as<T, bool>) {
            value = source.AsBool();
        } else if constexpr (std::integral<T>) {
            constexpr auto HIGHEST = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            value = static_cast<T>(source.AsInteger(std::numeric_limits<T>::min(), HIGHEST));
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(source.AsNumber());
        } else if constexpr (std::is_enum_v<T>) {
            LoadEnum(value, source);
        } else if constexpr (std::same_as<T, std::string>) {
            value = source.AsText();
        } else if constexpr (std::same_as<T, Color>) {
            value = source.AsColor();
        } else if constexpr (std::same_as<T, Rect>) {
            const Vector4 numbers = source.AsVector(4);
            value = {numbers.x, numbers.y, numbers.z, numbers.w};
        } else if constexpr (DescribedRecord<T>) {
            RecordFields<T>::Get().Load(value, source);
        } else {
            value = T(source.AsVector(T::length()));
        }
    }

    static void Remap(T& value, const CloneMap& clones) {
        if constexpr (DescribedRecord<T>) RecordFields<T>::Get().Remap(value, clones);
    }

private:
    static void LoadEnum(T& value, const FieldSource& source) {
        if constexpr (requires { EnumNames(value); }) {
            if (source.IsText()) {
                for (const auto& [name, named] : EnumNames(value)) {
                    if (name == source.AsText()) return void(value = named);
                }
                FieldSource::Refuse("unknown name \"" + source.AsText() + "\"");
            }
        }
        std::underlying_type_t<T> number{};
        FieldCodec<decltype(number)>::Load(number, source);
        value = static_cast<T>(number);
    }
};

template <class T>
bool IsObjectOf(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Load(Ref<T>& value, const FieldSource& source) {
        value = source.AsReference(IsObjectOf<T>).template As<T>();
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (!value) return;
        if (const auto clone = clones.find(value.id().slot); clone != clones.end()) {
            value = Ref(clone->second).template As<T>();
        }
    }
};

template <class T>
struct FieldCodec<Hold<T>> {
    static void Load(Hold<T>& value, const FieldSource& source) {
        value = source.AsAsset(typeid(T), IsObjectOf<T>).template As<T>();
    }
    static void Remap(Hold<T>&, const CloneMap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& list, const FieldSource& source) {
        list.clear();
        source.ForEachItem([&](const FieldSource& item) { FieldCodec<T>::Load(list.emplace_back(), item); });
    }
    static void Remap(std::vector<T>& list, const CloneMap& clones) {
        for (T& item : list) FieldCodec<T>::Remap(item, clones);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Load(std::array<T, N>& array, const FieldSource& source) {
        std::vector<T> list;
        FieldCodec<std::vector<T>>::Load(list, source);
        if (list.size() != N) FieldSource::Refuse("expected a list of " + std::to_string(N));
        std::ranges::move(list, array.begin());
    }
    static void Remap(std::array<T, N>& array, const CloneMap& clones) {
        for (T& item : array) FieldCodec<T>::Remap(item, clones);
    }
};

template <class T>
using NamedValues = std::map<std::string, T, std::less<>>;

template <class T>
struct FieldCodec<NamedValues<T>> {
    static void Load(NamedValues<T>& map, const FieldSource& source) {
        source.ForEachMember(
            [&](const std::string& key, const FieldSource& value) { FieldCodec<T>::Load(map[key], value); });
    }
    static void Remap(NamedValues<T>& map, const CloneMap& clones) {
        for (auto& [key, value] : map) FieldCodec<T>::Remap(value, clones);
    }
};

template <class Base, class Class, class Value, class Owner>
FieldInfo<Base> MakeField(std::string name, Value Owner::* member) {
    return {std::move(name),
            [member](Base& self, const FieldSource& source) {
                FieldCodec<Value>::Load(static_cast<Class&>(self).*member, source);
            },
            [member](Base& to, const Base& from, const CloneMap& clones) {
                Value& value = static_cast<Class&>(to).*member;
                if (&to != &from) value = static_cast<const Class&>(from).*member;
                FieldCodec<Value>::Remap(value, clones);
            }};
}

// The fields of a plain record that is itself the value of a field.
template <class Record>
class RecordFields {
public:
    template <class Value, class Owner>
    RecordFields& Field(std::string name, Value Owner::* member) {
        mFields.push_back(MakeField<Record, Record>(std::move(name), member));
        return *this;
    }

private:
    friend FieldCodec<Record>;

    static const RecordFields& Get() {
        static const RecordFields fields = [] {
            RecordFields described;
            Record::Describe(described);
            return described;
        }();
        return fields;
    }
    void Load(Record& record, const FieldSource& source) const {
        source.ForEachMember([&](const std::string& key, const FieldSource& value) {
            const auto field = std::ranges::find(mFields, key, &FieldInfo<Record>::name);
            if (field == mFields.end()) FieldSource::Refuse("unknown field \"" + key + "\"");
            field->load(record, value);
        });
    }
    void Remap(Record& record, const CloneMap& clones) const {
        for (const auto& field : mFields) field.copy(record, record, clones);
    }

    std::vector<FieldInfo<Record>> mFields;
};
