#pragma once

#include <string>

#include "engine/render/Look.h"
#include "engine/scene/Component.h"
#include "game/tables/Table.h"

class Button;
class Image;
class Text;
struct MonsterData;

/// A monster's tile in the codex: its picture and name, a lock until it is collected, and a mark while it is new.
/// Only a collected tile opens the monster's detail.
class CollectionItem : public Component {
public:
    Ref<Image> thumbnailImage;
    Ref<SceneObject> newObject, lockObject;
    Ref<Text> nameText;
    /// A monster still to find shows only its shape.
    Look collectedLook, lockedLook;

    const std::string& monsterID() const { return m_MonsterID; }
    bool isCollected() const { return m_IsCollected; }

    void Init(const std::string& monsterID);
    void Reload();
    void OnClick();

    COMPONENT(CollectionItem, Component,
              FIELDS(thumbnailImage, newObject, lockObject, nameText, collectedLook, lockedLook), ACTIONS(OnClick))

protected:
    void OnCreated() override;

private:
    void OnCollectionChanged();
    void UpdateNewMark();

    std::string m_MonsterID;
    Ref<Button> m_Button;
    RowPtr<MonsterData> m_Data;
    bool m_IsCollected = false;
};
