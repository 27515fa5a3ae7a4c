#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetPack.h"

/// A fault in content. Its text starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An element of an XML content file, which remembers where it stands.
struct MarkupNode {
    struct Attribute {
        std::string name, value;
    };

    /// Throws a ContentError when the text is malformed.
    static std::shared_ptr<const MarkupNode> ParseText(std::string_view text, const std::string& fileName);
    /// The entry's element: the root of its file or, under <Templates> or <Animations>, the child of its name.
    static std::shared_ptr<const MarkupNode> Of(const AssetEntry& entry);

    /// Null when the attribute is absent.
    const std::string* Find(std::string_view name) const;
    std::string_view Get(std::string_view name, std::string_view fallback = {}) const;

    /// "file:line".
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs the function, giving any exception that has no place yet this element's.
    template <class Function>
    decltype(auto) Blame(Function&& function) const {
        try {
            return function();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& exception) {
            Fail(exception.what());
        }
    }

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<MarkupNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
