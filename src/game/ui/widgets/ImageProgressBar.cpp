#include "game/ui/widgets/ImageProgressBar.h"

#include "engine/ui/Image.h"

DEFINE_COMPONENT(ImageProgressBar)

void ImageProgressBar::OnCreated() {
    m_Images = Object().GetAllInChildren<Image>();
    // A row that only lines the pips up is not one of them.
    std::erase_if(m_Images, [](const Ref<Image>& image) { return !image->sprite; });
    SetValue(value);
}

void ImageProgressBar::SetValue(int newValue) {
    value = newValue;
    for (int index = 0; index < Length(); ++index) At(index)->SetEnabled(index < value);
}
