/*
 * Reads XML into plain nodes that each carry their file and line, so a fault found long after the
 * parser's document is gone can still name its place. Entries of the same file share one parsed
 * tree.
 */
#include "engine/markup/MarkupNode.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Parse.h"

namespace {
constexpr int k_MaxNesting = 100;

/// Turns the parser's tree into ours, counting lines as it goes.
class TreeReader {
public:
    TreeReader(std::string_view text, const std::string& fileName)
        : m_Text(text), m_File(std::make_shared<std::string>(fileName)) {}

    MarkupNode At(std::ptrdiff_t offset) {
        const size_t end =
            std::clamp(static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)), m_Counted, m_Text.size());
        m_Line += static_cast<int>(std::ranges::count(m_Text.substr(m_Counted, end - m_Counted), '\n'));
        m_Counted = end;
        return {.file = m_File, .line = m_Line};
    }

    MarkupNode Read(const pugi::xml_node& element, int depth) {
        MarkupNode node = At(element.offset_debug());
        if (element.type() != pugi::node_element) node.Fail(fmt::format("stray text \"{}\"", Trimmed(element.value())));
        if (depth > k_MaxNesting) node.Fail("elements are nested too deeply");
        node.tag = element.name();
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // Find returns the first of two equal names, so the second would go unnoticed without
            // this check.
            if (node.Find(attribute.name())) node.Fail(fmt::format("\"{}\" is set twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : element.children()) node.children.push_back(Read(child, depth + 1));
        return node;
    }

private:
    std::string_view m_Text;
    std::shared_ptr<const std::string> m_File;
    size_t m_Counted = 0;
    int m_Line = 1;
};
}  // namespace

std::shared_ptr<const MarkupNode> MarkupNode::ParseText(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    TreeReader reader(text, fileName);
    if (!result) reader.At(result.offset).Fail(result.description());
    return std::make_shared<MarkupNode>(reader.Read(document.document_element(), 0));
}

std::shared_ptr<const MarkupNode> MarkupNode::Of(const AssetEntry& entry) {
    std::shared_ptr<const void>& parsed = entry.pack->ParsedFile(entry.path);
    // The reference is the pack's own slot, so this fills it for later entries; text that fails to
    // parse leaves it null and is parsed again next time.
    if (!parsed) parsed = ParseText(entry.Read(), entry.source);
    auto root = std::static_pointer_cast<const MarkupNode>(parsed);
    if (root->tag != "Templates" && root->tag != "Animations") return root;
    for (const MarkupNode& child : root->children) {
        // The pointer leads to the child but shares ownership of the root, so the whole tree lives
        // as long as any part of it is held.
        if (child.Get("name") == entry.name) return {root, &child};
    }
    root->Fail(fmt::format("nothing here is named \"{}\"", entry.name));
}

const std::string* MarkupNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string_view MarkupNode::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : fallback;
}

std::string MarkupNode::Location() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void MarkupNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Location(), message));
}
