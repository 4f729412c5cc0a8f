/*
 * Describes the sound records to the content reader and draws one key from a weighted list. The
 * records for clips and for clip events both draw through the same Pick.
 */
#include "core/audio/SoundRecords.h"

#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"

using namespace engine;

void SoundByAnimationWeights::Describe(Fields<SoundByAnimationWeights>& fields) {
    fields.Add("audioKey", &SoundByAnimationWeights::audioKey).Names("sounds");
    fields.Base<RandomWeightable>();
}

// Takes a bare scalar as the key and leaves the weight at its default. For any other node it
// returns false with the value untouched.
bool SoundByAnimationWeights::ReadShortForm(const DataNode& node, SoundByAnimationWeights& value) {
    if (node.IsScalar())
        value.audioKey = node.Text();
    return node.IsScalar();
}

std::string SoundByAnimationWeights::Pick(const std::vector<SoundByAnimationWeights>& choices) {
    const SoundByAnimationWeights* choice = Weightable<SoundByAnimationWeights>::Random(choices, CosmeticRandom());
    // A null draw becomes an empty key, which SoundManager::PlaySound takes as nothing to play.
    return choice ? choice->audioKey : "";
}

void SoundByAnimation::Describe(Fields<SoundByAnimation>& fields) {
    fields.Add("animationName", &SoundByAnimation::animationName);
    fields.Add("audioKeys", &SoundByAnimation::audioKeys);
}

void SoundByAnimationEvent::Describe(Fields<SoundByAnimationEvent>& fields) {
    fields.Add("eventName", &SoundByAnimationEvent::eventName);
    fields.Add("audioKeys", &SoundByAnimationEvent::audioKeys);
}

void SoundByEvent::Describe(Fields<SoundByEvent>& fields) {
    fields.Add("animationEvent", &SoundByEvent::animationEvent);
    fields.Add("soundKey", &SoundByEvent::soundKey).Names("sounds");
}
