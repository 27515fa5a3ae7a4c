/*
 * Declares the state and steps of a card picker for one dungeon's deck. A card is named by its id
 * throughout: ShowDetail takes the id, and the selected card is held both as an id and as a shared
 * record. Placing it has two forms, AssignToEmptySlot, which takes no position and answers with a
 * bool, and ChangeCard, which is told an index. Loading is a routine that takes a batch size, with
 * its handle kept as a member.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/render/Sprite.h"
#include "game/collections/CardDeckLists.h"
#include "game/telemetry/VQlogObject_ChangeEquip.h"
#include "game/ui/BasePopup.h"

// Names are enough here, since the types used below stand behind Ref, a raw pointer or shared_ptr.
// A source file that calls into them has to include their headers itself.
class Button;
class CardUI;
class DungeonAssignedKaijuCardToggle;
class Image;
class ScrollView;
class Text;
class Widget;
struct DungeonSave;
struct KaijuCardSave;

/// A movie dungeon's own deck of three, picked from the cards owned. A card may sit in a city's deck and a dungeon's
/// at once; within the dungeon's, it fills one slot at most. The deck is saved when the popup closes.
/// Parameter: the dungeon id.
class DungeonKaijuCardSelectPopup : public BasePopup {
public:
    Ref<Text> currentCountText, totalCountText, sortText;
    Ref<ScrollView> scrollRect;
    Asset<Template> kaijuCardItemPrefab;
    Ref<SceneObject> ownCardGridTransform;
    Ref<Button> sortButton;
    Ref<SceneObject> assignedCardsToggleRoot;
    Ref<SceneObject> selectedCardPanel;
    Ref<CardUI> selectCardUi;
    Ref<Text> selectedCardNameText, selectedCardSkillText;
    Ref<Image> selectedCardBuffTargetImage1, selectedCardBuffTargetImage2;
    Ref<Widget> selectedCardSkillLayoutGroup;
    Ref<Button> assignButton;
    Ref<Image> assignButtonImage;
    SpritePtr onSprite, offSprite;
    Ref<Text> assignButtonText;
    Ref<SceneObject> assignButtonCanvasGruop;
    Ref<SceneObject> decisionPanel;
    Ref<CardUI> decisionCardUi;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;
    void Load(int batchSize);
    void ShowDetail(const std::string& cardID);
    void HideDetail();
    void OnAssignButton();
    bool AssignToEmptySlot();
    void SelectOne();
    void ChangeCard(int index);
    void OnClickSort();

    // The lists repeat the member names by hand, so a field or action renamed above must be
    // renamed here too, down to its exact spelling.
    COMPONENT(DungeonKaijuCardSelectPopup, BasePopup,
              FIELDS(currentCountText, totalCountText, sortText, scrollRect, kaijuCardItemPrefab, ownCardGridTransform,
                     sortButton, assignedCardsToggleRoot, selectedCardPanel, selectCardUi, selectedCardNameText,
                     selectedCardSkillText, selectedCardBuffTargetImage1, selectedCardBuffTargetImage2,
                     selectedCardSkillLayoutGroup, assignButton, assignButtonImage, onSprite, offSprite,
                     assignButtonText, assignButtonCanvasGruop, decisionPanel, decisionCardUi),
              ACTIONS(HideDetail))

protected:
    void OnCreated() override;

private:
    Routine LoadCoro(int batchSize);
    // Hands out a mutable reference from a const method: whoever writes through it changes the
    // list itself and not a copy.
    std::vector<std::string>& deck() const;
    void SendEquipLog();

    std::string m_DungeonID;
    std::string m_SelectedKaijuCardId;
    std::shared_ptr<KaijuCardSave> m_SelectedCard;
    CardViews m_CardUIs;
    int m_ComparerIndex = 0;
    // Keeps hold of the loading routine, so that it can be stopped from outside while it is
    // suspended.
    RoutineHandle m_LoadCoro;
    VQlogObject_ChangeEquip currentCityEquip;
    // Raw pointers do not keep the toggles alive, so they must not be used after the toggles are
    // destroyed.
    std::vector<DungeonAssignedKaijuCardToggle*> m_AssignedKaijuCardToggleArray;
};
