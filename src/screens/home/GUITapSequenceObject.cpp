/*
 * Drives an object that is tapped through a fixed list of steps until it bursts. Each tap moves
 * currentTapCount on by one, and that count alone picks the clip: a step, then the final clip,
 * then nothing more. The end of the final clip, heard through the skeleton's OnComplete, calls the
 * subclass's OnBurst. Alongside, a timer plays a random help sound when no tap has come for a
 * while, and a tap silences it and restarts the wait.
 */
#include "screens/home/GUITapSequenceObject.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/utility/ArrayExtention.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"

using namespace engine;

void PinataAnimatioSequenceInfo::Describe(Fields<PinataAnimatioSequenceInfo>& fields) {
    fields.Add("idleAnimation", &PinataAnimatioSequenceInfo::idleAnimation).Required();
    fields.Add("tapAnimation", &PinataAnimatioSequenceInfo::tapAnimation);
}

void GUITapSequenceObject::Describe(Fields<GUITapSequenceObject>& fields) {
    fields.Base<GUICrashableObject>();
    fields.Add("appearAnimation", &GUITapSequenceObject::appearAnimation);
    fields.Add("idleAnimation", &GUITapSequenceObject::idleAnimation).Required();
    fields.Add("animationSequence", &GUITapSequenceObject::animationSequence);
    fields.Add("finalTapAnimation", &GUITapSequenceObject::finalTapAnimation).Required();
    fields.Add("helpAudioKeys", &GUITapSequenceObject::helpAudioKeys).Names("sounds");
    fields.Add("timeToWaitHelpAudio", &GUITapSequenceObject::timeToWaitHelpAudio);
}

void GUITapSequenceObject::Validate(ContentCheck& check) const {
    std::vector<std::string> clips{appearAnimation, idleAnimation, finalTapAnimation};
    for (const PinataAnimatioSequenceInfo& step : animationSequence)
        clips.insert(clips.end(), {step.tapAnimation, step.idleAnimation});
    // Empty names are passed over, since appearAnimation and tapAnimation may be left out.
    for (const std::string& clip : clips)
        if (!clip.empty())
            RigCheck::RequireClip(check, skeleton, clip);
}

void GUITapSequenceObject::OnEnable() {
    Listen(skeleton->OnComplete, [this](const TrackEntry& entry) {
        if (entry.clip->Name() == finalTapAnimation)
            OnBurst();
    });
}

void GUITapSequenceObject::Initialize() {
    CallForHelp();
    PlayThenLoop(appearAnimation, idleAnimation);
}

void GUITapSequenceObject::Update() {
    // With three steps the count is 3 while the final tap is awaited and 4 after it, so the calls
    // stop once the final clip has begun.
    if (timer >= timeToWaitHelpAudio && currentTapCount <= StepCount())
        CallForHelp();
    timer += Time::DeltaTime();
}

void GUITapSequenceObject::ProcessTap(Vector3 tapPosition) {
    if (currentTapCount < StepCount()) {
        const PinataAnimatioSequenceInfo& step = animationSequence[currentTapCount];
        PlayThenLoop(step.tapAnimation, step.idleAnimation);
    } else if (currentTapCount == StepCount()) {
        skeleton->SetAnimation(0, finalTapAnimation, false);
        OnFinalTap();
    }
    // Taps beyond the final one start no clip, but they still vibrate and reach the base.
    VibrationManager::Instance()->PlayVibration(VibrationType::ImpactHeavy);
    helpSoundsGuids.StopAll();
    timer = 0;
    ++currentTapCount;
    GUICrashableObject::ProcessTap(tapPosition);
}

void GUITapSequenceObject::PlayBurstEffect(std::string_view effectName) const {
    // The effect gets no parent, so it isn't tied to this object's own life.
    if (const Ref<ParticleSystemHandler> effect = ParticleSystemManager::Instance()->CreateSystem(
            effectName, false, GetTransform()->Position(), {}, {}, TransformMode::World))
        effect->GetTransform()->SetLocalScale(FXScale());
}

void GUITapSequenceObject::PlayThenLoop(const std::string& once, const std::string& loop) {
    // Without a first clip the loop starts at once; otherwise it is queued behind the first on the
    // same track.
    if (once.empty()) {
        skeleton->SetAnimation(0, loop, true);
        return;
    }
    skeleton->SetAnimation(0, once, false);
    skeleton->AddAnimation(0, loop, true);
}

void GUITapSequenceObject::CallForHelp() {
    timer = 0;
    helpSoundsGuids.Play(ArrayExtention::RandomObject(helpAudioKeys, CosmeticRandom()));
}
