#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "game/ui/BasePopup.h"

class HeroCityItem;
class HeroSave;
class ScrollView;
struct HeroData;

/// Sends a hero to one of the open cities, or takes it out of its city. During the lesson only the city being played
/// can be chosen, and the popup points at it.
class SelectHeroCityPopup : public BasePopup {
public:
    Asset<Template> heroCityItemPrefab;
    Ref<Button> deallocateButton;
    Ref<SceneObject> contentTransform;
    Ref<ScrollView> scrollRect;
    Ref<Widget> tutorialObject;

    /// Parameter 0 is the hero.
    void Init(const PopupInfo& popupInfo) override;
    void SelectCity(std::string cityID);
    void OnDeallocateButtonClickEvent() { SelectCity({}); }

    COMPONENT(SelectHeroCityPopup, BasePopup,
              FIELDS(heroCityItemPrefab, deallocateButton, contentTransform, scrollRect, tutorialObject),
              ACTIONS(OnDeallocateButtonClickEvent))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    void Load();
    void Refresh();
    void PointAtTutorialCity() const;

    std::vector<Ref<HeroCityItem>> m_HeroCityItemList;
    bool m_IsLoaded = false;
    std::string m_HeroID;
    std::shared_ptr<const HeroData> m_Data;
    std::shared_ptr<HeroSave> m_Save;
    size_t m_TutorialCityIndex = 0;
};
