#pragma once

#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"
#include "game/core/OrderedMap.h"

/// The templates of active skills, each named by its skill id.
class ActiveSkillInventory : public Component {
public:
    std::vector<Asset<Template>> activeSkillInfoList;

    /// Builds the lookup, once. Two templates of one name throw.
    void Init();
    /// Null for an unknown skill.
    Asset<Template> Find(std::string_view skillID);

    COMPONENT(ActiveSkillInventory, Component, FIELDS(activeSkillInfoList))

protected:
    void OnCreated() override { Init(); }

private:
    OrderedMap<std::string, Asset<Template>> m_ActiveSkillInfoDict;
};
