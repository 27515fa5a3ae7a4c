/*
 * Keeps the slot table behind every Ref: a new Tracked takes a free slot, and its destructor
 * returns the slot under a new generation, which makes older handles read as absent.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
constexpr std::uint32_t k_NoSlot = UINT32_MAX;
std::uint32_t g_FirstFree = k_NoSlot;
}  // namespace

Tracked::Tracked() {
    // Never freed: statics that are Tracked may die after any other static.
    static auto* slots = new std::vector<WeakHandle::Slot>();
    if (g_FirstFree == k_NoSlot) {
        g_FirstFree = static_cast<std::uint32_t>(slots->size());
        // Generations start at 1, since 0 marks a handle that was never set.
        slots->push_back({nullptr, 1, k_NoSlot});
        // The push_back may have moved the table.
        WeakHandle::s_Slots = slots->data();
    }
    WeakHandle::Slot& slot = (*slots)[g_FirstFree];
    slot.target = this;
    m_Handle.m_Slot = g_FirstFree;
    m_Handle.m_Generation = slot.generation;
    g_FirstFree = slot.nextFree;
}

Tracked::~Tracked() {
    WeakHandle::Slot& slot = WeakHandle::s_Slots[m_Handle.m_Slot];
    // The generation wraps to 1, skipping 0.
    slot = {nullptr, slot.generation == UINT32_MAX ? 1 : slot.generation + 1, g_FirstFree};
    g_FirstFree = m_Handle.m_Slot;
}

void WeakHandle::ThrowAbsent(const char* where) {
    const std::string signature = where;
    // A signature ending in "[T = Popup]" gives "Popup"; the last character dropped is the
    // bracket.
    const size_t type = signature.rfind("T = ") + 4;
    throw std::logic_error("used an absent " + signature.substr(type, signature.size() - type - 1));
}
