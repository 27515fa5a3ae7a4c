#pragma once

#include <memory>
#include <string_view>

#include "game/core/Buff.h"

struct KaijuCardSave;

/// The wait until a played card can be played again. It does not outlast the scene.
class BuffCardCoolTime : public Buff {
public:
    explicit BuffCardCoolTime(std::string_view cardID);
    BuffCardCoolTime(const BuffCardCoolTime&) = delete;
    BuffCardCoolTime& operator=(const BuffCardCoolTime&) = delete;
    ~BuffCardCoolTime() override;

    void OnStartBuff() override;
    void OnFinishBuff() override {}
    void OnUpdate() override;

private:
    std::shared_ptr<KaijuCardSave> m_Save;
};
