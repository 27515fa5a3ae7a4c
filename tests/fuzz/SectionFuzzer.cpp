// Reads one text as every section. Whatever was read must be written in a form that reads back whole and unchanged.

#include "game/state/storage/SaveSections.h"
#include "tests/fuzz/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzedGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveSections sections(Save());
    for (const SaveSections::Section& section : sections.all()) {
        if (DeserializeObject(section.value, text) == ReadOutcome::Unreadable) continue;
        const std::string written = SerializeObject(section.value);
        Require(DeserializeObject(section.value, written) == ReadOutcome::Whole);
        Require(SerializeObject(section.value) == written);
    }
    return 0;
}
