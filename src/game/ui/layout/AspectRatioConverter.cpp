/*
 * Fits a layout to the shape of the screen by moving listed values between their original, kept on
 * tall screens, and a minimum, used on wide ones. A table of getters and setters lets one loop
 * serve all the widget properties, while grid cells are handled apart. `OnCreated` reads the
 * originals and `OnStarted` writes the results; the reading must come first, or a converted value
 * would pass for an original.
 */
#include "game/ui/layout/AspectRatioConverter.h"

#include "engine/render/View.h"
#include "game/core/MathUtils.h"

DEFINE_COMPONENT(AspectRatioConverter)

namespace {
// Both are width over height: 720 x 1280 gives 0.5625, 768 x 1024 gives 0.75.
constexpr float k_TallAspect = 0.5625f;
constexpr float k_WideAspect = 0.75f;

// A template because widget entries and grid entries are both passed in; it needs only
// `originalValue` and `minValue`.
template <class Info>
float Converted(const Info& info) {
    // At the tall aspect the result is the original, at the wide one the minimum, and in between a
    // mix of the two.
    return MathUtils::Remap(View::width() / View::height(), k_TallAspect, k_WideAspect, info.originalValue,
                            info.minValue);
}

template <int Axis>
float ScaleOf(Widget& widget) {
    return widget.Object().LocalScale()[Axis];
}

template <int Axis>
void SetScale(Widget& widget, float value) {
    // The whole scale is read back and one axis replaced, so the other axis keeps its value.
    Vec2 scale = widget.Object().LocalScale();
    scale[Axis] = value;
    widget.Object().SetLocalScale(scale);
}

// Taking the side as a template argument makes each instance a plain function, which fits the
// pointers in `Property`.
template <float Insets::* Side>
float MarginOf(Widget& widget) {
    return widget.Margin().*Side;
}

template <float Insets::* Side>
void SetMargin(Widget& widget, float value) {
    Insets margin = widget.Margin();
    margin.*Side = value;
    widget.SetMargin(margin);
}
}  // namespace

/// One of the lists, and how its value is read and written.
struct AspectRatioConverter::Property {
    // A pointer to member, not to a list, so one static table serves every instance through
    // `this->*list`.
    std::vector<ConvertRectTransformInfo> AspectRatioConverter::* list;
    float (*get)(Widget&);
    void (*set)(Widget&, float);
};

std::span<const AspectRatioConverter::Property> AspectRatioConverter::Properties() {
    // The loops follow this order. `scale` is read from the y axis alone and stands before
    // `scaleX` and `scaleY`, so those win for a widget listed in both.
    static constexpr Property k_Properties[] = {
        {&Self::scale, ScaleOf<1>, [](Widget& w, float value) { w.Object().SetLocalScale(value); }},
        {&Self::scaleX, ScaleOf<0>, SetScale<0>},
        {&Self::scaleY, ScaleOf<1>, SetScale<1>},
        {&Self::posY, [](Widget& w) { return w.At().y; }, [](Widget& w, float value) { w.SetAt({w.At().x, value}); }},
        {&Self::height, [](Widget& w) { return w.Size().y; }, [](Widget& w, float value) { w.SetHeight(value); }},
        {&Self::top, MarginOf<&Insets::top>, SetMargin<&Insets::top>},
        {&Self::bottom, MarginOf<&Insets::bottom>, SetMargin<&Insets::bottom>},
        {&Self::left, MarginOf<&Insets::left>, SetMargin<&Insets::left>},
        {&Self::right, MarginOf<&Insets::right>, SetMargin<&Insets::right>},
    };
    return k_Properties;
}

void AspectRatioConverter::OnCreated() {
    for (const Property& property : Properties()) {
        for (auto& info : this->*property.list) info.originalValue = property.get(*info.targetRectTransform);
    }
    // Only the cell height is kept as the original.
    for (auto& info : gridCell) info.originalValue = info.targetGridLayoutGroup->CellSize().y;
}

void AspectRatioConverter::OnStarted() {
    for (const Property& property : Properties()) {
        for (const auto& info : this->*property.list) property.set(*info.targetRectTransform, Converted(info));
    }
    // One converted number makes the whole cell size; the original width plays no part.
    for (const auto& info : gridCell) info.targetGridLayoutGroup->SetCellSize(Vec2(Converted(info)));
}
