#pragma once

#include "core/audio/SoundRecords.h"
#include "engine/scene/Component.h"
#include "screens/home/SoundGroup.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine

// The father, who drops by with an egg or a basket of food. The events of his clips drive the rest of the family.
class GUIPenguinDad : public engine::Component {
public:
    static void Describe(engine::Fields<GUIPenguinDad>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<> OnEggDrop;
    // The last clip of bringing an egg has ended.
    static inline engine::Event<> OnDadDisappear;
    // The screen's basket takes over from the one he carried.
    static inline engine::Event<> OnNeedChangeScreenBasket;

    void Initialize();
    // Either replaces whatever he is doing, and calls back when its first clip ends.
    void BringEgg(engine::Action<> callBack) { Bring(animationQueue, std::move(callBack)); }
    void BringBasket(engine::Action<> callBack) { Bring(animationsWithBasket, std::move(callBack)); }
    void StopAllSounds() { soundsByAnimationsGUIDs.StopAll(); }

protected:
    void OnEnable() override;

private:
    void Bring(const std::vector<std::string>& clips, engine::Action<> callBack);
    void DadAnimation_State_Start(const engine::TrackEntry& trackEntry);
    void DadAnimation_State_Complete(const engine::TrackEntry& trackEntry);
    void DadAnimation_State_Event(const engine::TrackEntry& trackEntry, const engine::ClipEvent& event);

    engine::Ref<engine::Skeleton> dadAnimation;
    std::vector<std::string> animationQueue; // the clips of bringing an egg
    std::vector<std::string> animationsWithBasket;
    std::string notifyAnimationName; // the only clip in which startFamilyJoyEvent counts
    std::vector<SoundByAnimation> soundsByAnimationInfos;
    std::string startFamilyJoyEvent;
    std::string changeBasketEvantName;
    std::string putDownBasketEventName;

    SoundGroup soundsByAnimationsGUIDs;
    engine::Action<> OnBringEnded;
};
