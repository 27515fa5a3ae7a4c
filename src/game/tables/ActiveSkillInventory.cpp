/*
 * Fills a dictionary from the markup list on first use and answers lookups from it; Find repeats
 * the Init call, so it also works before OnCreated has run.
 */
#include "game/tables/ActiveSkillInventory.h"

#include <stdexcept>

DEFINE_COMPONENT(ActiveSkillInventory)

void ActiveSkillInventory::Init() {
    if (!m_ActiveSkillInfoDict.empty()) return;
    for (const Asset<Template>& skill : activeSkillInfoList) {
        if (!m_ActiveSkillInfoDict.Add(skill->name, skill)) {
            throw std::invalid_argument(fmt::format("The skill {} is listed twice", skill->name));
        }
    }
}

Asset<Template> ActiveSkillInventory::Find(std::string_view skillID) {
    Init();
    return m_ActiveSkillInfoDict.GetOrDefault(skillID);
}
