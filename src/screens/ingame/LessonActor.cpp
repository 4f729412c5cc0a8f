/*
 * Listens to the events of the lesson's skeleton, looks each name up in the cue list and plays the
 * matching clip on this object's own skeleton.
 */
#include "screens/ingame/LessonActor.h"

#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void LessonActor::Cue::Describe(Fields<Cue>& fields) {
    fields.Add("eventName", &Cue::eventName);
    fields.Add("clip", &Cue::clip);
    fields.Add("loop", &Cue::loop);
}

void LessonActor::Describe(Fields<LessonActor>& fields) {
    fields.Add("lesson", &LessonActor::lesson).Required();
    fields.Add("cues", &LessonActor::cues);
}

void LessonActor::Validate(ContentCheck& check) const {
    check.Require(static_cast<bool>(GetComponent<Skeleton>()), "an actor needs a skeleton of its own");
    // Each cue spans two skeletons: the event must exist on the lesson's and the clip on the
    // actor's.
    for (const Cue& cue : cues) {
        RigCheck::RequireEvent(check, lesson, cue.eventName);
        RigCheck::RequireClip(check, GetComponent<Skeleton>(), cue.clip);
    }
}

void LessonActor::OnEnable() {
    Listen(lesson->OnEvent, [this](const TrackEntry&, const ClipEvent& event) {
        // An event without a cue is ignored, and the actor's present clip plays on.
        if (const Cue* cue = ArrayExtention::FindBy(cues, &Cue::eventName, event.name))
            GetComponent<Skeleton>()->SetAnimation(0, cue->clip, cue->loop);
    });
}
