#pragma once

#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "game/ui/BasePopup.h"

class Button;
class DungeonHeroItem;
class Image;
class ScrollView;
class Text;

/// A movie dungeon's supporter hero, or none. Heroes sold in the shop show only once owned, and then first.
/// Either way of closing keeps the choice. Parameter: the dungeon id.
class DungeonHeroSelectPopup : public BasePopup {
public:
    Ref<SceneObject> selectedHeroObject;
    Ref<Image> heroImage;
    Ref<Text> nameText, descriptionText, levelText, dpsText, effectText;
    Ref<SceneObject> selectHeroText;
    Asset<Template> heroItemPrefab;
    Ref<SceneObject> contentTransform;
    Ref<ScrollView> contentScrollRect;
    Ref<Button> noHeroItemButton;
    Ref<SceneObject> noHeroSelectedObject;

    void Init(const PopupInfo& popupInfo) override;
    void OkEvent() override;
    void CancelEvent() override;
    void Load();
    void Refresh();
    void SelectHero(const std::string& heroID);
    void DeselectHero();
    void SaveDungeon();

    COMPONENT(DungeonHeroSelectPopup, BasePopup,
              FIELDS(selectedHeroObject, heroImage, nameText, descriptionText, levelText, dpsText, effectText,
                     selectHeroText, heroItemPrefab, contentTransform, contentScrollRect, noHeroItemButton,
                     noHeroSelectedObject),
              ACTIONS(DeselectHero))

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    std::string m_DungeonID;
    std::string m_HeroID;
    std::vector<Ref<DungeonHeroItem>> m_HeroItemList;
};
