#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <fmt/format.h>

/// Something that `expect`, `until` and `print` can read by name. Define one at namespace scope, in any file of this
/// program. The reader gives anything that fmt can print; a name that ends in a point starts a family of values, whose
/// reader gets the rest of the name:
///
///     const Value k_Stage("save.stage", [] { return LoadedSave().stage(); });
///     const Value k_Preference("preference.", [](const std::string& key) { ... });
class Value {
public:
    /// A reader throws this when there is nothing to read yet. `until` then keeps waiting, and `expect` fails.
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Reader = std::function<std::string(const std::string& rest)>;

    template <class Function>
    Value(std::string name, Function read) {
        Register(std::move(name), [read]([[maybe_unused]] const std::string& rest) {
            if constexpr (std::is_invocable_v<Function>) {
                return fmt::format("{}", read());
            } else {
                return fmt::format("{}", read(rest));
            }
        });
    }

    static const std::map<std::string, Reader>& All();
    static bool Exists(const std::string& name);
    /// A registered value, or "Object.field" for a field that markup could set.
    static std::string Read(const std::string& name);

private:
    static void Register(std::string name, Reader read);
};
