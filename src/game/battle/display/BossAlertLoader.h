#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The banner that introduces a boss by its picture and titles. It must be authored active, and its animation hides it.
class BossAlertLoader : public Component {
public:
    Ref<Image> monsterTitleUIImage;
    Ref<Text> titleJapanese;
    Ref<Text> titleJapaneseShadow;
    Ref<Text> titleEnglish;
    Ref<Text> titleEnglishShadow;

    void Load();

    COMPONENT(BossAlertLoader, Component,
              FIELDS(monsterTitleUIImage, titleJapanese, titleJapaneseShadow, titleEnglish, titleEnglishShadow))

protected:
    void OnCreated() override;
};
