#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class ImageProgressBar;
class ScrollRectHorizontalSnap;
class ScrollView;
class Text;
class Widget;

/// A collected monster's page in the codex: its pictures, turned by a swipe, its name and what the library knows of
/// it. Opening it takes the monster's new mark away. The headquarters and the card collection each have one.
class HQCollectionDetailPanel : public Component {
public:
    /// In the order of the pictures' numbers, from 1. A monster with fewer pictures leaves the rest hidden.
    std::vector<Ref<Image>> images;
    Ref<Text> nameText, infoText;
    /// A dot for each picture.
    Ref<ImageProgressBar> pages;
    Color pageHighlightColor, pageDefaultColor;
    Ref<Button> closeButton;
    Ref<ScrollView> verticalScrollRect, horizontalScrollRect;
    Ref<Widget> layoutGroupRectTransform;
    Ref<ScrollRectHorizontalSnap> horizontalSnap;

    void Init(const std::string& monsterID);
    void OnClose();
    void HighlightPage(int index);
    int pageCount() const { return m_PageCount; }
    int highlightedPage() const { return m_HighlightedPage; }

    COMPONENT(HQCollectionDetailPanel, Component,
              FIELDS(images, nameText, infoText, pages, pageHighlightColor, pageDefaultColor, verticalScrollRect,
                     horizontalScrollRect, layoutGroupRectTransform, horizontalSnap),
              OPTIONAL(closeButton), ACTIONS(OnClose, HighlightPage))

protected:
    void OnCreated() override;

private:
    void ShowPages(const std::string& monsterID);
    Routine RebuildLayoutCoro();

    int m_PageCount = 0;
    int m_HighlightedPage = 0;
};
