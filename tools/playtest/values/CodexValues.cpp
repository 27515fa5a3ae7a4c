#include <algorithm>

#include "game/collections/codex/HQCollectionDetailPanel.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

/// The monster's entry on screen: the headquarters' own, or the one over the card collection.
const HQCollectionDetailPanel& ShownEntry() {
    for (SceneObject* object : Objects::All()) {
        const Ref<HQCollectionDetailPanel> entry = object->Get<HQCollectionDetailPanel>();
        if (entry && entry->IsActiveInHierarchy()) return *entry;
    }
    throw Value::Unavailable("no monster's entry is shown");
}

const Value k_Page("codex.page", [] { return ShownEntry().highlightedPage(); });
const Value k_Pages("codex.pages", [] { return ShownEntry().pageCount(); });
const Value k_Collected("codex.collected", [] { return LoadedSave().CollectionCount(); });
/// The monsters that carry the new mark, oldest first.
const Value k_New("codex.new", [] {
    std::string list;
    for (const std::string& id : LoadedSave().GetCollectionNewIDs()) list += (list.empty() ? "" : " ") + id;
    return list;
});

}  // namespace
