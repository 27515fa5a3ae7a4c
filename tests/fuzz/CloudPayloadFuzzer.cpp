// A cloud payload either changes nothing or leaves a game that can be played and loaded again.

#include "game/state/storage/Scrambler.h"
#include "tests/fuzz/FuzzedGame.h"

namespace {

constexpr std::string_view k_Key = "fuzz";

void Load(std::string_view payload) {
    const std::string before = Save().GetUnitedData(k_Key);
    Save().ReadGameInfoFromUnitedData(payload, k_Key);
    if (Save().LoadAllFromUnitedData(payload, k_Key)) {
        Require(Save().currentCity() != nullptr);
        Require(Save().LoadAllFromUnitedData(Save().GetUnitedData(k_Key), k_Key));
        Save().AfterLoadData();
    } else {
        Save().SaveAll();
        Require(Save().GetUnitedData(k_Key) == before);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzedGame();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Load(bytes);
    // Random bytes never pass the checksum, so they also go in as the text behind it.
    Load(Scramble(bytes, k_Key));
    return 0;
}
