#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class SpriteDictionary;
class Text;
struct MailItem;

/// One row of the mailbox: a mail, or the offerwall balance, with its Get button.
class MailboxPopupMailItem : public Component {
public:
    Ref<Text> titleText, dateText, rewardText;
    Ref<Image> iconImage;
    Ref<Button> getButton;
    /// Shown once the row has been collected.
    Ref<SceneObject> getDisabledImage;
    /// By reward type; "Coin" stands for any other.
    Ref<SpriteDictionary> icons;

    /// The balance row, which has no date.
    void Init(std::string title, std::string type, int value, Callback updateUi, bool isBalance);
    void Init(std::shared_ptr<MailItem> mail, Callback updateUi);
    void GetReward();

    /// The icon, and the text that names it, of a reward type; an unknown type stands for coins.
    static SpritePtr IconOf(const SpriteDictionary& icons, std::string_view type);
    static std::string NameOf(std::string_view type);

    COMPONENT(MailboxPopupMailItem, Component,
              FIELDS(titleText, dateText, rewardText, iconImage, getButton, getDisabledImage, icons),
              ACTIONS(GetReward))

protected:
    void OnCreated() override;

private:
    void Draw(const std::string& title, const std::string& type, int value, std::string date);

    std::shared_ptr<MailItem> m_MailItem;
    bool m_IsOldBalance = false;
    Callback m_UpdateUi;
};
