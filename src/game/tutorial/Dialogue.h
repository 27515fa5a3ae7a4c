#pragma once

#include "game/tutorial/DialogueManager.h"

class Animator;
class Button;
class Image;
class OperatorFigure;
class Text;

/// One dialogue box. It pages through a line, speaks each page, and tells the manager when it has closed.
/// Its timers run on real time. It skips whichever part it lacks.
class Dialogue : public Component {
public:
    Ref<Text> msgText;
    /// Covers the box.
    Ref<Button> button;
    Ref<SceneObject> tapToContinueObject;
    Ref<Image> faceImage;
    Ref<OperatorFigure> faceSkeletonGraphic;
    Ref<Text> talkerNameText;
    Ref<Image> backgroundImage;
    Color backgroundDefaultColor;
    Ref<Button> skipButton;
    /// Its "Disappear" state must end with `AnimEvent_DisappearComplete`.
    Ref<Animator> animator;
    /// Cleared after every close.
    Event<> onClose;

    void Open(const DialogueManager::Job& line, SpritePtr background = nullptr, Callback onCloseCallback = {});
    /// Turns the page, or closes after the last.
    void Close();
    void OnClick();
    void OnClickSkip();
    void AnimEvent_DisappearComplete() { OnCloseComplete(); }

    /// Pages are parted by a backslash and an r; empty ones are dropped.
    static std::vector<std::string> SplitPages(std::string_view msg);

    COMPONENT(Dialogue, Component, FIELDS(backgroundDefaultColor, animator),
              OPTIONAL(msgText, button, tapToContinueObject, faceImage, faceSkeletonGraphic, talkerNameText,
                       backgroundImage, skipButton),
              ACTIONS(OnClick, OnClickSkip, AnimEvent_DisappearComplete))

protected:
    void OnCreated() override;

private:
    void SetPortrait(const std::string& talkerImage, const SpritePtr& face);
    void SetFace(const SpritePtr& face);
    void ShowNextPage();
    void SetForceOpen(bool isForced);
    Routine ForceOpenCoro(float seconds);
    Routine AutoCloseCoro();
    void OnCloseComplete();

    SpritePtr m_PlainBackground;
    std::string m_DialogueID;
    std::vector<std::string> m_Msgs;
    size_t m_MsgsIndex = 0;
    float m_AutoCloseSec = 0;
    bool m_ForceOpen = false;
    RoutineHandle m_AutoClose;
};
