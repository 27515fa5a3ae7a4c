#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

/// A callback that knows its owner. Calling one that is empty, or whose owner has died, does nothing.
///
///     Callback a{this, &Popup::Close};             // comparable: equal to any other of this owner and operation
///     Callback b{this, [this, id] { Show(id); }};  // dropped with its owner, so capturing `this` is safe
///     Callback c = [] { ResumeBattle(); };         // always runs, so it must not capture `this`
///
/// The operation may take the handler's arguments or none.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Handler> &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Handler(Function function) : m_Body(std::make_shared<Body<Function>>(std::move(function))) {}

    template <class Owner, class Function>
    Handler(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            *this = Handler([owner, function]([[maybe_unused]] const Args&... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, const Args&...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            });
            std::memcpy(m_Body->operation.data(), &function, sizeof function);
            m_Body->isComparable = true;
        } else {
            *this = Handler(std::move(function));
        }
        if constexpr (std::is_base_of_v<Tracked, Owner>) {
            m_Body->owner = WeakHandle(owner);
        } else {
            m_Body->plainOwner = owner;
        }
    }

    template <class Owner, class Function>
    Handler(const Ref<Owner>& owner, Function function) : Handler(&*owner, std::move(function)) {}

    void operator()(const Args&... args) const {
        if (!*this) return;
        const auto body = m_Body;  // The call may replace this very handler.
        body->Call(args...);
    }

    explicit operator bool() const { return m_Body && (!m_Body->owner.WasSet() || m_Body->owner.Target()); }
    const Tracked* Owner() const { return m_Body ? m_Body->owner.Target() : nullptr; }

    bool operator==(const Handler& other) const {
        if (m_Body == other.m_Body) return true;
        return m_Body && other.m_Body && m_Body->isComparable && other.m_Body->isComparable &&
               m_Body->owner.SameAs(other.m_Body->owner) && m_Body->plainOwner == other.m_Body->plainOwner &&
               m_Body->operation == other.m_Body->operation;
    }

private:
    struct BodyBase {
        virtual ~BodyBase() = default;
        virtual void Call(const Args&... args) = 0;

        WeakHandle owner;
        const void* plainOwner = nullptr;
        std::array<char, 2 * sizeof(void*)> operation{};
        bool isComparable = false;
    };

    template <class Function>
    struct Body final : BodyBase {
        explicit Body(Function body) : function(std::move(body)) {}

        void Call([[maybe_unused]] const Args&... args) override {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                function(args...);
            } else {
                function();
            }
        }

        Function function;
    };

    std::shared_ptr<BodyBase> m_Body;
};

using Callback = Handler<>;
