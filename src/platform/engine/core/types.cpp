/*
 * Keeps a process-wide table of types, searched by dotted name or by C++ type, and answers
 * questions about a type by walking from it up through its bases. The builder in types.h fills
 * entries through Add. A base is stored as a std::type_info and resolved only when asked for, so
 * types may register in whatever order static initialisers run. The FieldSource functions further
 * down convert a loaded value to a checked integer, vector or colour, and leave through Refuse
 * when it does not fit.
 */
#include "platform/engine/core/types.h"

#include <fmt/format.h>

#include <charconv>
#include <typeindex>

namespace {

// The pointers in byType, and the reference that each builder holds, aim at the values inside
// byName. A std::map never moves its nodes, so they survive later registrations; a container that
// relocates its elements would leave them dangling.
struct Registry {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Never destroyed, and made on first use: types register from static initialisers.
Registry& TheRegistry() {
    static auto* const registry = new Registry;
    return *registry;
}

template <class Value>
const Value* FindNamed(const std::vector<std::pair<std::string, Value>>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &std::pair<std::string, Value>::first);
    return found == list.end() ? nullptr : &found->second;
}

}  // namespace

TypeInfo& TypeInfo::Add(std::string name, const std::type_info& type, const std::type_info& base) {
    // The name is passed as an lvalue, so the key is a copy and the original can still go into the
    // message and then into mName.
    const auto [entry, isNew] = TheRegistry().byName.try_emplace(name);
    if (!isNew) throw std::logic_error("two types are registered as " + name);
    TypeInfo& info = entry->second;
    info.mName = std::move(name);
    info.mType = &type;
    info.mBase = &base;
    TheRegistry().byType.emplace(type, &info);
    return info;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : TheRegistry().byName) all.push_back(&info);
    return all;
}

const TypeInfo* TypeInfo::base() const {
    // A type registered as its own base is the root, which is what ends the recursive walks below.
    if (*mBase == *mType) return nullptr;
    const TypeInfo* found = Find(*mBase);
    // This can only be checked on use: during registration the base may simply not have had its
    // turn yet.
    if (!found) throw std::logic_error("the base of " + mName + " is not registered");
    return found;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base() && base()->IsA(other));
}

// Own fields come first, so a field hides one of the same name in a base. The result points into a
// vector and holds only until another field is added to that type.
const FieldInfo<Object>* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(mFields, name, &FieldInfo<Object>::name);
    if (found != mFields.end()) return &*found;
    return base() ? base()->FindField(name) : nullptr;
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view name) const {
    if (const Method* own = FindNamed(mMethods, name)) return own;
    return base() ? base()->FindMethod(name) : nullptr;
}

const TypeInfo::Setter* TypeInfo::FindAnimated(std::string_view name) const {
    if (const Setter* own = FindNamed(mAnimated, name)) return own;
    return base() ? base()->FindAnimated(name) : nullptr;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    // The builder leaves mCreate null for a class that cannot be default-constructed, which
    // includes abstract ones.
    if (!mCreate) throw std::invalid_argument("no object of type " + mName + " can be made");
    return mCreate();
}

void TypeInfo::CopyFields(Object& to, const Object& from, const CloneMap& clones) const {
    if (const TypeInfo* baseType = base()) baseType->CopyFields(to, from, clones);
    for (const auto& field : mFields) field.copy(to, from, clones);
}

std::int64_t FieldSource::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    const double number = AsNumber();
    // NaN fails the first test because it differs from itself, and the infinities fail the range
    // tests, so the conversion below gets neither. 3.0 passes as 3, while 2.5 is refused.
    if (number != std::trunc(number) || number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
        Refuse(fmt::format("expected a whole number from {} to {}", lowest, highest));
    }
    return ToInt<std::int64_t>(number);
}

Vector4 FieldSource::AsVector(int most) const {
    Vector4 numbers;
    int count = 0;
    ForEachItem([&](const FieldSource& item) {
        // Tested before the write, so an item too many never lands past the vector's end; `most`
        // itself must not exceed 4. Fewer items are accepted.
        if (count == most) Refuse(fmt::format("expected at most {} numbers", most));
        numbers[count++] = static_cast<float>(item.AsNumber());
    });
    return numbers;
}

Color FieldSource::AsColor() const {
    if (!IsText()) {
        std::vector<float> channels;
        FieldCodec<std::vector<float>>::Load(channels, *this);
        if (channels.size() != 3 && channels.size() != 4) Refuse("expected [r, g, b] or [r, g, b, a]");
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    // Six digits gain an opaque alpha: "#ff8800" becomes "#ff8800ff", which splits below into 255,
    // 136, 0 and 255.
    const std::string text = AsText().size() == 7 ? AsText() + "ff" : AsText();
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so both indexed characters exist. Parsing stops at the first
    // character that is not a hex digit, and then falls short of `end`.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Refuse("expected a colour such as \"#ff8800\"");
    }
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color::From({byte(24), byte(16), byte(8), byte(0)});
}

void FieldSource::Refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}
