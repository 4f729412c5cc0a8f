#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Skeleton;
}

// Lets a character act in a lesson: the events of the lesson's clip start the clips of this object's skeleton.
class LessonActor : public engine::Component {
public:
    struct Cue {
        static void Describe(engine::Fields<Cue>& fields);

        std::string eventName;
        std::string clip;
        bool loop = false;
    };

    static void Describe(engine::Fields<LessonActor>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Skeleton> lesson;
    std::vector<Cue> cues;
};
