/*
 * Answers which kick suits a penguin's horizontal position and speed, from a list of markers that
 * each carry their own list of kicks. The nested Describe functions bind these lists to data, and
 * both queries walk them in the order given, marker by marker and then kick by kick. The queries
 * change nothing.
 */
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"

#include <cmath>

// Chooses the kick, if any, for a penguin among an animal's legs.
template <class Animation>
class LegsChecker : public engine::Component {
public:
    struct AnimationsSettings {
        static void Describe(engine::Fields<AnimationsSettings>& fields) {
            fields.Add("animationType", &AnimationsSettings::animationType);
            fields.Add("absMaxSpeed", &AnimationsSettings::absMaxSpeed);
        }

        Animation animationType = Animation::None;
        float absMaxSpeed = 0;
    };

    // The kicks for a penguin to the left of a marker.
    struct AnimationByType {
        static void Describe(engine::Fields<AnimationByType>& fields) {
            fields.Add("dot", &AnimationByType::dot).Required();
            fields.Add("animationsSettings", &AnimationByType::animationsSettings);
        }

        engine::Ref<engine::Transform> dot;
        std::vector<AnimationsSettings> animationsSettings;
    };

    static void Describe(engine::Fields<LegsChecker>& fields) {
        fields.Add("legsAnimations", &LegsChecker::legsAnimations);
    }

    // The first kick listed that he is placed, and slow enough, for.
    std::optional<Animation> AnimationTypeByPenguinSettings(float xPosition, float inVelocity) const {
        for (const AnimationByType& marker : legsAnimations)
            for (const AnimationsSettings& kick : marker.animationsSettings)
                if (xPosition < marker.dot->Position().x && std::abs(inVelocity) < kick.absMaxSpeed)
                    return kick.animationType;
        // Differs from None, which an entry that matched can still return.
        return std::nullopt;
    }

    // Keeps the listed order, with duplicates and None left in.
    std::vector<Animation> Kicks() const {
        std::vector<Animation> kicks;
        for (const AnimationByType& marker : legsAnimations)
            for (const AnimationsSettings& kick : marker.animationsSettings)
                kicks.push_back(kick.animationType);
        return kicks;
    }

private:
    std::vector<AnimationByType> legsAnimations;
};
