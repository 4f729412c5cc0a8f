#pragma once

#include "engine/assets/Resources.h"
#include "level/LevelType.h"

// What a level is built from. The lengths of every definition are in feet.
class BaseLevelInfo : public engine::Resource {
public:
    static void Describe(engine::Fields<BaseLevelInfo>& fields);
    void Validate(engine::ContentCheck& check) const override;

    int DistanceToFinish() const { return distanceToFinish; }
    virtual LevelType CurrentLevelType() const = 0;

private:
    int distanceToFinish = 0;
};
