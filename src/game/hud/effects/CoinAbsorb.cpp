#include "game/hud/effects/CoinAbsorb.h"

#include "game/audio/CommonSoundManager.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(CoinAbsorb)

void CoinAbsorb::OnCreated() {
    m_ParticleSystem = Get<Particles>();
    m_ParticleSystem->onFirstHit.Add(this, &Self::OnArrive);
}

void CoinAbsorb::Init(ParticlePlane* collisionPlane, ParticleAttractor* forceField, int64_t count, Callback callback) {
    // Taken from a pool on a page that is closed, such as the headquarters behind the battle, the icons could never
    // fly, and what waits for them to land would wait for good: they land at once.
    if (!IsActiveInHierarchy()) return callback();
    m_ParticleSystem->plane = collisionPlane;
    m_ParticleSystem->attractor = forceField;
    if (count > 0) m_ParticleSystem->bursts = {{.count = static_cast<int>(std::min<int64_t>(count, k_MaxIcons))}};
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_UI_CoinAppear);
    m_Callback = std::move(callback);
}

void CoinAbsorb::OnArrive() {
    std::exchange(m_Callback, nullptr)();
}
