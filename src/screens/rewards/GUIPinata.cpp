/*
 * Adds sound and effects to the tap sequence of its base class, from the shine that follows
 * Initialize to the burst, where OnPinataCrashed tells GUIPinataPopup that the bat can be
 * revealed.
 */
#include "screens/rewards/GUIPinata.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void GUIPinata::Describe(Fields<GUIPinata>& fields) {
    fields.Base<GUITapSequenceObject>();
    fields.Add("pinataAnimation", &GUIPinata::skeleton).Required();
}

void GUIPinata::Initialize() {
    SoundManager::Instance()->PlaySound("pinata_appear");
    GUITapSequenceObject::Initialize();
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIPinata::StartShine}, 0);
}

void GUIPinata::StartShine() {
    // The effect may not be created, and the piñata then goes without its shine.
    if (const Ref<ParticleSystemHandler> idleEffect =
            ParticleSystemManager::Instance()->CreateSystem("FX_Peniata_idle_shine", true, {}, {}, GetTransform())) {
        idleEffect->GetTransform()->SetLocalScale(Vector3::One());
        idleEffect->Play();
    }
}

void GUIPinata::OnFinalTap() {
    SoundManager::Instance()->PlaySound("pinata_blow");
}

void GUIPinata::OnBurst() {
    PlayBurstEffect("FX_Peniata_bigboom");
    OnPinataCrashed.Raise();
}
