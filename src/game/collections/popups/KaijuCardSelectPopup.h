#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/markup/Template.h"
#include "game/collections/CardDeckLists.h"
#include "game/hud/popups/PausingPopup.h"
#include "game/telemetry/VQlogObject_ChangeEquip.h"
#include "game/ui/controls/ButtonLook.h"

class Animator;
class AssignedKaijuCardToggle;
class Button;
class CardUI;
class Group;
class HQCollectionDetailPanel;
class Image;
class ScrollView;
class Text;
class Widget;
struct KaijuCardSave;

/// The card collection of the battle: the city's deck of three, the cards owned and those still to find. A card's
/// detail assigns it, takes it out or puts it in place of another, enchants or evolves it for powder, and grinds it.
/// It holds the battle still from its opening to its first cancel.
class KaijuCardSelectPopup : public PausingPopup {
public:
    // The header
    Ref<Image> flagImage;
    Ref<Text> cityNameText, currentPowderText, currentCountText, totalCountText, sortText;
    Ref<Button> sortButton, shopButton;
    Ref<ScrollView> scrollRect;
    /// Points at the first card while a tutorial runs.
    Ref<SceneObject> tutorialObject;

    // The deck, and the card that waits for a slot
    Ref<SceneObject> assignedCardsToggleRoot;
    Ref<SceneObject> decisionPanel;
    Ref<CardUI> decisionCardUi;

    // The lists
    Asset<Template> kaijuCardItemPrefab;
    Ref<SceneObject> ownCardGridTransform, otherCardGridTransform;

    // The detail
    Ref<SceneObject> selectedCardPanel;
    Ref<CardUI> selectCardUi;
    Ref<Text> selectedCardNameText, selectedCardSkillText, selectedCardCurrentPowderText;
    Ref<Image> selectedCardBuffTargetImage1, selectedCardBuffTargetImage2;
    Ref<Widget> selectedCardSkillLayoutGroup;
    Ref<Button> assignButton;
    Ref<Text> assignButtonText;
    Ref<SceneObject> assignOnObject, assignOffObject;
    Ref<Button> enchantButton;
    Ref<Text> enchantButtonText;
    Ref<Image> enchantButtonArrowImage;
    /// An evolution is a bigger step than a level: the button takes another colour and arrow for it.
    ButtonLook enchantButtonSprite, evolutionButtonSprite;
    SpritePtr enchantArrowSprite, evolutionArrowSprite;
    Ref<Text> enchantButtonCostText;
    Color enchantButtonCostTextOnColor, enchantButtonCostTextOffColor;
    Ref<Button> grindButton;
    Ref<Text> enchantResultBeforeLevelText, enchantResultAfterLevelText;
    Ref<Animator> cardDetailAnimator;
    Ref<Group> assignButtonCanvasGruop, grindButtonCanvasGruop, enchantButtonCanvasGruop;
    Ref<Button> showCodexButton;
    /// The codex's page of the card's monster, over the collection.
    Ref<HQCollectionDetailPanel> codexDetailPanel;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;

    /// Binds this many card views a frame.
    void Load(int batchSize);
    void ShowDetail(const std::string& cardID);
    void HideDetail();
    void OnAssignButton();
    bool AssignToEmptySlot();
    void SelectOne();
    void ChangeCard(int index);
    void OnClickEnchantButton();
    void OnClickGrindButton();
    void OnClickSort();
    void OnClickShowCodex();
    void OnShopButton();
    void OnEnchantComplete();
    void OnUpdatePowerText();
    void OnGrindComplete();

    const std::string& selectedCardID() const { return m_SelectedKaijuCardId; }
    int comparerIndex() const { return m_ComparerIndex; }

    COMPONENT(KaijuCardSelectPopup, PausingPopup,
              FIELDS(flagImage, cityNameText, currentPowderText, currentCountText, totalCountText, sortText, sortButton,
                     shopButton, scrollRect, tutorialObject),
              FIELDS(assignedCardsToggleRoot, decisionPanel, decisionCardUi, kaijuCardItemPrefab, ownCardGridTransform,
                     otherCardGridTransform),
              FIELDS(selectedCardPanel, selectCardUi, selectedCardNameText, selectedCardSkillText,
                     selectedCardCurrentPowderText, selectedCardBuffTargetImage1, selectedCardBuffTargetImage2,
                     selectedCardSkillLayoutGroup, assignButton, assignButtonText, assignOnObject, assignOffObject,
                     enchantButton, enchantButtonText, enchantButtonArrowImage, enchantButtonSprite,
                     evolutionButtonSprite, enchantArrowSprite, evolutionArrowSprite, enchantButtonCostText,
                     enchantButtonCostTextOnColor, enchantButtonCostTextOffColor, grindButton,
                     enchantResultBeforeLevelText, enchantResultAfterLevelText, cardDetailAnimator,
                     assignButtonCanvasGruop, grindButtonCanvasGruop, enchantButtonCanvasGruop, showCodexButton,
                     codexDetailPanel),
              ACTIONS(OnAssignButton, OnClickEnchantButton, OnClickGrindButton, OnClickSort, OnClickShowCodex,
                      OnShopButton, OnEnchantComplete, OnUpdatePowerText, OnGrindComplete, HideDetail))

protected:
    void OnCreated() override;

private:
    Routine LoadCoro(int batchSize);
    void ShowEnchantButton(const KaijuCardSave& card);
    /// Pays for one level, if the card can still take it and the powder is there. False when nothing happened.
    bool ProcessCardLevelUp();
    void AskGrindAgain();
    void CardGrind();
    /// Deck edits change both the cards and the cities: saved apart, a kill in between would split them.
    static void SaveDeck();
    /// The card that an animation is finishing, if any: closing during it must not leave the work half done.
    void FinishPendingAnimation();

    std::vector<AssignedKaijuCardToggle*> m_AssignedKaijuCardToggleArray;
    std::string m_SelectedKaijuCardId;
    std::shared_ptr<KaijuCardSave> m_SelectedCard;
    int64_t m_GrindResult = 0;
    CardViews m_CardUIs;
    int m_ComparerIndex = 0;
    RoutineHandle m_LoadCoro;
    bool m_Animating = false;
    VQlogObject_ChangeEquip currentCityEquip, anotherCityEquip;
};
