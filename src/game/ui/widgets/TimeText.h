#pragma once

#include "engine/scene/Component.h"

class Text;

/// A digital clock for a city's local time.
class TimeText : public Component {
public:
    Ref<Text> targetText;
    float updatePeriod = 0;
    /// In hours.
    double utcOffset = 0;

    void SetUtcOffset(float offset);
    /// Makes the next frame refresh the text.
    void UpdateData() { m_ElapsedTime = updatePeriod; }
    bool isTimeToUpdate() const { return m_ElapsedTime > updatePeriod; }

    COMPONENT(TimeText, Component, FIELDS(targetText, updatePeriod, utcOffset))

protected:
    void OnStarted() override { UpdateData(); }
    void OnFrame() override;

private:
    float m_ElapsedTime = 0;
};
