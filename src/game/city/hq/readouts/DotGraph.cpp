/*
 * Turns clock-driven noise into a count of lit dots each frame, over the images gathered once in
 * OnStarted.
 */
#include "game/city/hq/readouts/DotGraph.h"

#include "engine/ui/Image.h"
#include "game/city/hq/readouts/GlobeReading.h"

DEFINE_COMPONENT(DotGraph)

void DotGraph::OnStarted() {
    m_Dots = Object().GetAllInChildren<Image>(Search::All);
    // An image on the graph's own object is its frame, not a dot.
    std::erase_if(m_Dots, [this](const Ref<Image>& dot) { return &dot->Object() == &Object(); });
}

void DotGraph::OnFrame() {
    const float noise = GlobeReading::Noise(noiseOffset + static_cast<float>(Time::Now()) * noiseScale);
    // The cast rounds down: with 10 dots, noise of 0.58 lights 5.
    Light(static_cast<int>(noise * static_cast<float>(m_Dots.size())));
}

void DotGraph::Light(int count) {
    value = count;
    const auto size = static_cast<int>(m_Dots.size());
    for (int index = 0; index < size; ++index) {
        // With 10 dots and a count of 3, indices 7, 8 and 9 light.
        m_Dots[static_cast<std::size_t>(index)]->color = index >= size - count ? onColor : offColor;
    }
}
