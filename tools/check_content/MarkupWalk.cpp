/*
 * Goes through the asset packs one after another, mounts what a pack's markup may refer to, builds
 * its scenes and templates, and feeds the results to the registered checks. Within one build,
 * attributes are checked as the builder reports them, while objects are gathered and checked once
 * the whole tree stands. The walk changes which packs are mounted and leaves its last choice in
 * place for the caller.
 */
#include "tools/check_content/MarkupWalk.h"

#include "engine/markup/Markup.h"
#include "engine/markup/Template.h"
#include "tools/check_content/Check.h"

namespace {
using Builder = std::function<std::vector<SceneObject*>(Markup::Inspection&)>;

void Inspect(const Content& content, Findings& findings, const Builder& build) {
    std::vector<std::pair<std::string, Ref<SceneObject>>> objects;
    Markup::Inspection inspection;
    // Objects are only noted here, since a parent may be reported before its children exist, and
    // some object checks search below the object they are given.
    inspection.onObject = [&](const std::string& location, SceneObject& object) {
        objects.emplace_back(location, object);
    };
    inspection.onAttribute = [&](const std::string& location, std::string_view field, std::string_view value) {
        AttributeCheck::RunAll(location, content, findings, location, field, value);
    };

    const std::vector<SceneObject*> roots = build(inspection);
    for (const std::string& fault : inspection.faults) findings.AddLocated(fault);
    for (const auto& [location, object] : objects) ObjectCheck::RunAll(location, content, findings, location, *object);
    // The roots go last: the object checks above still read the trees, and a check may look
    // anywhere below its object.
    for (SceneObject* root : roots) Markup::Discard(*root);
}

void WalkPack(AssetPack& pack, const Content& content, Findings& findings) {
    for (const AssetEntry* entry : pack.Entries(SceneFile::k_Kind)) {
        findings.Attempt(entry->source + ":1", [&] {
            const auto scene = pack.Find<SceneFile>(entry->name);
            Inspect(content, findings,
                    [&](Markup::Inspection& inspection) { return Markup::Build(*scene, &inspection); });
        });
    }
    for (const AssetEntry* entry : pack.Entries(Template::k_Kind)) {
        findings.Attempt(entry->source + ":1", [&] {
            const auto prefab = pack.Find<Template>(entry->name);
            // One that needs arguments is checked wherever it is used.
            if (Markup::NeedsArguments(*prefab)) return;
            Inspect(content, findings, [&](Markup::Inspection& inspection) {
                return std::vector{&Markup::Build(*prefab, nullptr, &inspection)};
            });
        });
    }
}
}  // namespace

void WalkAllMarkup(const Content& content, Findings& findings) {
    // Markup may lean on its own pack, on what is built in, and on the one bundle that stays loaded from start-up on.
    const auto walk = [&](const std::shared_ptr<AssetPack>& pack) {
        // The pack under test joins the two shared ones for the length of its own walk, so a
        // reference into some other bundle is not hidden by what an earlier turn had mounted.
        Content::MountOnly({content.builtIn, content.bundles.at("sprites"), pack});
        WalkPack(*pack, content, findings);
    };
    walk(content.builtIn);
    walk(content.testOnly);
    for (const auto& [name, bundle] : content.bundles) walk(bundle);
}
