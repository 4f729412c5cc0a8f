#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/bats/BitType.h"

struct PinataInfo {
    static void Describe(engine::Fields<PinataInfo>& fields);

    int LevelNumber() const { return levelNumber; }
    BitType RewardType() const { return rewardType; }

    int levelNumber = 0; // a map point
    BitType rewardType = BitType::None;
};

// The piñatas on the map. Winning the level before one's point gives its bat.
class PinataManager : public SingletonComponent<PinataManager> {
public:
    static void Describe(engine::Fields<PinataManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    const std::vector<PinataInfo>& Pinatas() const { return pinatas; }
    // How many have been handed out.
    int PinataIndex() const;
    void GiveReward();

    // A piñata waits to be burst. Its popup clears this.
    bool IsPinataPickAvailable() const { return isPinataPickAvailable; }
    void SetIsPinataPickAvailable(bool isAvailable) { isPinataPickAvailable = isAvailable; }

protected:
    void OnEnable() override;

private:
    void FlyingCharacter_OnReachedLevel();

    std::vector<PinataInfo> pinatas; // in the order of their points

    bool isPinataPickAvailable = false;
};
