/*
 * Holds the owned kaiju cards, their new marks and the collection of monsters obtained so far. A
 * first copy of a card creates its record, marks it and may enter a monster in the collection;
 * later copies become experience. City decks refer to cards by ID in fixed slots, separately from
 * the city stored on the card, so removing cards has to blank those slots too.
 */
#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {

// One limit serves both the card marks and the list of new collection entries.
constexpr size_t k_MaxNewMarks = MetaData::k_MaxCollectionNewMarkCount;

}  // namespace

bool SaveData::ContainsKaijuCard(std::string_view cardID) const {
    return m_KaijuCards.contains(cardID);
}

std::shared_ptr<KaijuCardSave> SaveData::GetKaijuCard(std::string_view cardID) const {
    return m_KaijuCards.GetOrDefault(cardID);
}

int SaveData::GetKaijuExp(std::string_view cardID) const {
    const auto card = GetKaijuCard(cardID);
    return card ? card->exp : 0;
}

int SaveData::GetKaijuLevel(std::string_view cardID) const {
    const auto card = GetKaijuCard(cardID);
    // A card that is not owned reads as level 1 with no experience.
    return card ? card->level : 1;
}

void SaveData::AddKaijuCard(std::string_view cardID, std::string_view getType) {
    const auto data = GameData::Instance().kaijuCards.GetOrDefault(cardID);
    if (!data) return;

    auto card = GetKaijuCard(cardID);
    if (card) {
        // A repeat copy adds no mark or collection entry and raises no card event here, but it is
        // still logged below.
        card->IncreaseExp();
    } else {
        card = std::make_shared<KaijuCardSave>(cardID);
        m_KaijuCards.Add(cardID, card);
        AddKaijuCardNewMark(cardID);
        if (!data->monsterType.empty()) {
            // When the card has an evolution row, that row's monster is entered instead of the
            // type from the card table.
            const KaijuCardEvolutionData* step = card->evolutionData();
            AddKaijuCollection(step ? step->codexMonsterID : data->monsterType);
        }
        Events().onCardGet.Raise();
    }
    RulesHost::Instance().LogItemGet({"card", card->cardID, std::to_string(card->grade().star), card->level, getType});
}

void SaveData::GrindKaijuCard(std::string_view cardID) {
    const auto card = GetKaijuCard(cardID);
    if (!card) return;
    card->Grind();
    for (const auto& [id, saved] : m_Cities) {
        const auto slot = std::ranges::find(saved->kaijuCardIDList, card->cardID);
        // The slot is emptied, not erased, so the other cards keep their positions in the deck.
        if (slot != saved->kaijuCardIDList.end()) slot->clear();
    }
}

void SaveData::ChangeKaijuCardCity(std::string_view cardID, std::string_view cityID) {
    // Only the card's own record changes; the deck lists of the cities are left as they are.
    if (const auto card = GetKaijuCard(cardID)) card->cityID = cityID;
}

void SaveData::UnsetAllCardCity() {
    for (const auto& [id, card] : m_KaijuCards) card->UnsetCity();
}

bool SaveData::ContainsKaijuCardNewMark(std::string_view cardID) const {
    return m_KaijuCardNewMarks.contains(cardID);
}

void SaveData::AddKaijuCardNewMark(std::string_view cardID) {
    if (ContainsKaijuCardNewMark(cardID)) return;
    // Checked before adding, so a full set gives up its oldest mark and stays at the limit.
    if (m_KaijuCardNewMarks.size() >= k_MaxNewMarks) {
        const auto earliest =
            std::ranges::min_element(m_KaijuCardNewMarks, {}, [](const auto& mark) { return mark.second; });
        m_KaijuCardNewMarks.erase(earliest->first);
    }
    m_KaijuCardNewMarks.Add(cardID, DateTime::Now());
}

void SaveData::RemoveKaijuCardNewMarks() {
    m_KaijuCardNewMarks.clear();
}

bool SaveData::ExistKaijuCardNewMarks() const {
    return !m_KaijuCardNewMarks.empty();
}

void SaveData::AddKaijuCollection(std::string_view monsterID) {
    if (!AddOnce(m_KaijuCollectionIDs, monsterID)) return;
    m_KaijuCollectionNewIDs.push_back(m_KaijuCollectionIDs.back());
    // Only the list of new entries is trimmed, oldest first; the collection itself keeps every
    // monster.
    if (m_KaijuCollectionNewIDs.size() > k_MaxNewMarks) m_KaijuCollectionNewIDs.erase(m_KaijuCollectionNewIDs.begin());
    Events().onCollectionChanged.Raise();
}

void SaveData::RemoveKaijuCollection(std::string_view monsterID) {
    // This clears the new entry only, so IsCollected still answers true for the monster.
    if (RemoveFirst(m_KaijuCollectionNewIDs, monsterID)) Events().onCollectionChanged.Raise();
}

bool SaveData::IsCollected(std::string_view monsterID) const {
    return Contains(m_KaijuCollectionIDs, monsterID);
}

int SaveData::CollectionCount() const {
    return static_cast<int>(m_KaijuCollectionIDs.size());
}

void SaveData::RemoveAllKaijuCards() {
    m_KaijuCards.clear();
    m_KaijuCardNewMarks.clear();
    // Filling with empty strings keeps each deck's slot count.
    for (const auto& [id, city] : m_Cities) std::ranges::fill(city->kaijuCardIDList, std::string());
    for (const auto& [id, dungeon] : m_Dungeons) std::ranges::fill(dungeon->kaijuCardIDList, std::string());
}
