/*
 * Registers the fields of the effect records, each under its own name; the two derived records
 * pull in those of EffectInfo through Base, right after the name of the event or animation they
 * belong to.
 */
#include "core/effects/EffectInfo.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void EffectInfo::Describe(Fields<EffectInfo>& fields) {
    fields.Add("effectName", &EffectInfo::effectName).Names("effects");
    fields.Add("parent", &EffectInfo::parent);
}

void EffectByEvent::Describe(Fields<EffectByEvent>& fields) {
    fields.Add("eventName", &EffectByEvent::eventName);
    fields.Base<EffectInfo>();
    fields.Add("rotation", &EffectByEvent::rotation);
    fields.Add("scale", &EffectByEvent::scale);
    fields.Add("isNeedScale", &EffectByEvent::isNeedScale);
}

void EffectByAnimation::Describe(Fields<EffectByAnimation>& fields) {
    fields.Add("animationName", &EffectByAnimation::animationName);
    fields.Base<EffectInfo>();
    fields.Add("rotation", &EffectByAnimation::rotation);
}
