#pragma once

#include <memory>

#include "engine/render/Look.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/tables/Table.h"

class Image;
class ImageProgressBar;
class Slider;
class Text;
struct KaijuCardData;
struct KaijuCardSave;

/// How the cards of one grade look when owned, when ground down and when not yet found: the face, and the small images.
struct CardGradeMaterial {
    SpritePtr frame;
    Look cardOwn, cardNotOwn, cardNotFound;
    Look imageOwn, imageNotOwn, imageNotFound;

    RECORD(CardGradeMaterial, FIELDS(frame, cardOwn, cardNotOwn, cardNotFound, imageOwn, imageNotOwn, imageNotFound))
};

/// The face of a card, on whichever screen. A view may leave out any of its elements.
class CardUI : public Component {
public:
    /// One for each grade, in the order of their table.
    std::vector<CardGradeMaterial> materials;
    Ref<Image> frontImage, frameImage;
    /// Holds the frame and every mark on it: all that a picture which is no card goes without.
    Ref<SceneObject> trimObject;
    Ref<SceneObject> newImage, newCodexObject;
    Ref<Text> costText, levelText, expText;
    Ref<Slider> expSlider;
    Color enableColor, disableColor;
    /// The city whose deck holds the card.
    Ref<SceneObject> cityObject;
    Ref<Image> flagImage;
    Ref<Text> cityCodeText;
    Ref<ImageProgressBar> stars;
    Ref<Image> targetImage1, targetImage2;
    Ref<SceneObject> notFoundImage;
    /// Says that the player can afford an enchant.
    Ref<SceneObject> arrow;
    Ref<ImageProgressBar> evolutionMarkOff, evolutionMarkOn;

    const std::string& cardId() const { return m_CardID; }

    /// Binds the view. An id that is no card, such as a pack's coins, only shows its picture.
    void Init(const std::string& cardID, Handler<std::string> onClick, bool showExp);
    void UpdateUI();
    void Activate();
    void Deactivate();
    void SetEvolutionCard();
    void UpdateMaterials();

    /// Shows another level or another progress than the card's own, until the next update.
    void ShowLevel(int level);
    void ShowExp(float exp, int maxExp, std::string_view text);

    /// The material of a grade, from a list in the order of the grades' table.
    static const CardGradeMaterial& MaterialOf(const std::vector<CardGradeMaterial>& materials,
                                               std::string_view gradeID);

    /// Shows the icon of whom a buff is for, or hides the image when it is for nobody.
    static void ShowBuffTarget(const Ref<Image>& image, const std::string& target);

    COMPONENT(CardUI, Component, FIELDS(materials, enableColor, disableColor),
              OPTIONAL(frontImage, frameImage, trimObject, newImage, newCodexObject, costText, levelText, expText,
                       expSlider, cityObject, flagImage, cityCodeText, stars, targetImage1, targetImage2, notFoundImage,
                       arrow, evolutionMarkOff, evolutionMarkOn))

protected:
    void OnEnabled() override { UpdateUI(); }

private:
    void ShowPictureOnly(const std::string& spriteID);
    void ShowCardParts(bool show);
    void UpdateCity();
    void SetUsable(bool isUsable);
    /// The stars, the evolution marks and the target icons.
    std::vector<Ref<Image>> SmallImages() const;

    std::string m_CardID;
    RowPtr<KaijuCardData> m_Data;
    std::shared_ptr<KaijuCardSave> m_Save;
    bool m_ShowExp = false;
};
