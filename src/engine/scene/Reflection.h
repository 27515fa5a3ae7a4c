#pragma once

// How a class tells markup about itself. In the header, as the last line of the public section:
//
//     COMPONENT(GradePopup, BasePopup, FIELDS(title, coinButton), OPTIONAL(icon), ACTIONS(OnClickCoin), NEEDS(Widget))
//
// and in its source file:
//
//     DEFINE_COMPONENT(GradePopup)
//
// The second argument is the nearest base that has a COMPONENT line, or Component (also for a PrefabSingleton).
// Every list may be left out.
//
// FIELDS    Members that markup sets: bool, int, int64_t, float, double, std::string, Vec2, Vec3, Rect, Color, an enum
//           class, Asset<T>, Ref<T>, Event<...>, a RECORD, a std::vector or std::optional of these, or any type with a
//           `ParseValue(std::string_view, T&)`. A Ref that markup leaves unbound is an error.
// OPTIONAL  The same, but a Ref may stay absent.
// ACTIONS   Operations without overloads, with no parameter or one that can be read from text.
// NEEDS     Components that are added first when the object lacks them.
//
// A plain struct that markup fills says RECORD(MinMaxRange, FIELDS(min, max)) and needs nothing in a source file.

#include <concepts>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Parse.h"
#include "engine/scene/Event.h"
#include "engine/scene/TypeInfo.h"

namespace detail {
/// Works for a class that is only declared.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    return name.substr(name.find_last_of(": ") + 1);
}

template <class T>
concept Record = requires { typename T::RecordSelf; };

template <class T>
const TypeInfo& RecordType();

template <class T>
struct FieldTraits {
    static void Fill(void* value, std::string_view text, [[maybe_unused]] Binder& binder) {
        if constexpr (Record<T>) {
            ParseRecord(value, RecordType<T>(), text, binder);
        } else {
            ParseValue(text, *static_cast<T*>(value));
        }
    }

    static constexpr FieldType k_Type = [] {
        FieldType type{.id = &typeid(T*), .parse = &Fill};
        if constexpr (Record<T>) type.record = &RecordType<T>;
        return type;
    }();
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Fill(void* value, std::string_view text, Binder& binder) {
        *static_cast<WeakHandle*>(value) = binder.FindTarget(text, TypeName<T>());
    }

    static constexpr FieldType k_Type{.id = &typeid(Ref<T>*), .parse = &Fill, .targetName = TypeName<T>()};
};

template <class T>
struct FieldTraits<std::shared_ptr<const T>> {
    static void Fill(void* value, std::string_view text, Binder&) {
        *static_cast<Asset<T>*>(value) = text == "none" ? nullptr : Assets::Get<T>(text);
    }

    static constexpr FieldType k_Type{.id = &typeid(Asset<T>*), .parse = &Fill};
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Fill(void* value, std::string_view text, Binder& binder) {
        FieldTraits<T>::Fill(&static_cast<std::optional<T>*>(value)->emplace(), text, binder);
    }

    static constexpr FieldType k_Type{.id = &typeid(std::optional<T>*), .parse = &Fill};
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static FieldType::Slot Append(void* list) {
        return {&static_cast<std::vector<T>*>(list)->emplace_back(), &FieldTraits<T>::k_Type};
    }

    static void Fill(void* list, std::string_view text, Binder& binder) {
        static_cast<std::vector<T>*>(list)->clear();
        for (const std::string_view word : SplitWords(text)) FieldTraits<T>::Fill(Append(list).address, word, binder);
    }

    static constexpr FieldType k_Type{.id = &typeid(std::vector<T>*),
                                      .parse = &Fill,
                                      .append = &Append,
                                      .targetName = FieldTraits<T>::k_Type.targetName};
};

inline std::string ArgumentText() {
    return {};
}

template <class First, class... Rest>
std::string ArgumentText(const First& first, const Rest&...) {
    if constexpr (std::is_arithmetic_v<First> || std::is_same_v<First, std::string>) return fmt::to_string(first);
    if constexpr (std::is_same_v<First, Vec2>) return fmt::format("{},{}", first.x, first.y);
    return {};
}

template <class... Args>
struct FieldTraits<Event<Args...>> {
    static void Fill(void* event, std::string_view text, Binder& binder) {
        for (const std::string_view call : SplitWords(text, ";")) {
            const Handler<std::string_view> action = binder.FindAction(call);
            static_cast<Event<Args...>*>(event)->Add(action.Owner(),
                                                     [action](const Args&... args) { action(ArgumentText(args...)); });
        }
    }

    static constexpr FieldType k_Type{.id = &typeid(Event<Args...>*), .parse = &Fill};
};

template <class Owner, class Class, class Result>
void RunOperation(Owner& owner, Result (Class::*operation)(), std::string_view) {
    (owner.*operation)();
}

template <class Owner, class Class, class Result>
void RunOperation(Owner& owner, Result (Class::*operation)() const, std::string_view) {
    (owner.*operation)();
}

template <class Owner, class Class, class Result, class Parameter>
void RunOperation(Owner& owner, Result (Class::*operation)(Parameter), std::string_view argument) {
    std::remove_cvref_t<Parameter> value{};
    if constexpr (std::is_same_v<decltype(value), std::string_view>) {
        value = argument;
    } else if (!argument.empty()) {
        ParseValue(argument, value);
    }
    (owner.*operation)(value);
}

/// Collects what a COMPONENT or RECORD line lists. `Root` is the type that field addresses are taken from.
template <class T, class Root>
struct TypeBuilder {
    using Class = T;

    template <auto Member>
    void AddField(std::string_view name, bool isOptional) {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
        const auto address = [](void* owner) -> void* {
            return &(static_cast<T*>(static_cast<Root*>(owner))->*Member);
        };
        type.fields.push_back({name, address, &FieldTraits<Value>::k_Type, isOptional});
    }

    template <auto Operation>
    void AddAction(std::string_view name) {
        type.actions.push_back({name, [](Root& component, std::string_view argument) {
                                    RunOperation(static_cast<T&>(component), Operation, argument);
                                }});
    }

    template <class Needed>
    void AddNeed() {
        type.needs.push_back(&Needed::StaticType);
    }

    TypeInfo type;
};

template <class T>
const TypeInfo& RecordType() {
    static const TypeInfo type = [] {
        TypeBuilder<T, T> builder{{.name = TypeName<T>()}};
        T::Describe(builder);
        return builder.type;
    }();
    return type;
}

template <class T>
TypeInfo DescribeComponent() {
    const TypeInfo& base = T::Super::StaticType();
    TypeBuilder<T, Component> builder{
        {.name = TypeName<T>(), .base = &base, .fields = base.fields, .actions = base.actions, .needs = base.needs}};
    if constexpr (!std::is_abstract_v<T>) builder.type.create = []() -> Component* { return new T(); };
    T::Describe(builder);
    return builder.type;
}
}  // namespace detail

// clang-format off
#define REFLECT_PARENS ()
#define REFLECT_EXPAND(...) REFLECT_EXPAND2(REFLECT_EXPAND2(REFLECT_EXPAND2(REFLECT_EXPAND2(REFLECT_EXPAND2(__VA_ARGS__)))))
#define REFLECT_EXPAND2(...) REFLECT_EXPAND3(REFLECT_EXPAND3(REFLECT_EXPAND3(REFLECT_EXPAND3(__VA_ARGS__))))
#define REFLECT_EXPAND3(...) REFLECT_EXPAND4(REFLECT_EXPAND4(REFLECT_EXPAND4(__VA_ARGS__)))
#define REFLECT_EXPAND4(...) __VA_ARGS__
#define REFLECT_EACH(apply, ...) __VA_OPT__(REFLECT_EXPAND(REFLECT_FIRST(apply, __VA_ARGS__))) void()
#define REFLECT_FIRST(apply, first, ...) apply(first), __VA_OPT__(REFLECT_AGAIN REFLECT_PARENS(apply, __VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_FIRST

#define REFLECT_FIELD(name) builder.template AddField<&Described::name>(#name, false)
#define REFLECT_OPTIONAL(name) builder.template AddField<&Described::name>(#name, true)
#define REFLECT_ACTION(name) builder.template AddAction<&Described::name>(#name)
#define REFLECT_NEED(name) builder.template AddNeed<name>()
// A class that leaves a callback as Component has it is kept off that callback's list.
#define REFLECT_OVERRIDES(name) !requires { { &Described::name } -> std::same_as<void (Component::*)()>; }

#define FIELDS(...) REFLECT_EACH(REFLECT_FIELD, __VA_ARGS__)
#define OPTIONAL(...) REFLECT_EACH(REFLECT_OPTIONAL, __VA_ARGS__)
#define ACTIONS(...) REFLECT_EACH(REFLECT_ACTION, __VA_ARGS__)
#define NEEDS(...) REFLECT_EACH(REFLECT_NEED, __VA_ARGS__)

// Describe is a template so that only the class's own source file pays for compiling it.
#define COMPONENT(Name, Base, ...)                                          \
    using Self = Name;                                                      \
    using Super = Base;                                                     \
    static const TypeInfo& StaticType();                                    \
    const TypeInfo& Type() const override;                                  \
    template <class Builder, class Described = typename Builder::Class>     \
    static void Describe(Builder& builder) {                                \
        builder.type.wantsFrame = REFLECT_OVERRIDES(OnFrame);               \
        builder.type.wantsLateFrame = REFLECT_OVERRIDES(OnLateFrame);       \
        builder.type.wantsFixedStep = REFLECT_OVERRIDES(OnFixedStep);       \
        __VA_ARGS__;                                                        \
    }

#define DEFINE_COMPONENT(Name)                                              \
    const TypeInfo& Name::StaticType() {                                    \
        static const TypeInfo type = detail::DescribeComponent<Name>();     \
        return type;                                                        \
    }                                                                       \
    const TypeInfo& Name::Type() const { return StaticType(); }             \
    [[maybe_unused]] static const bool k_Is##Name##Registered = TypeInfo::Register(Name::StaticType());

#define RECORD(Name, ...)                                                   \
    using RecordSelf = Name;                                                \
    template <class Builder, class Described = typename Builder::Class>     \
    static void Describe(Builder& builder) { __VA_ARGS__; }
// clang-format on
