#pragma once

#include "engine/scene/Component.h"
#include "progression/bats/BitType.h"
#include "progression/missions/MissionType.h"

namespace engine {
class SpriteAtlas;
}

// A daily task with a reward. Its state, progress and reward are saved under its type.
class MissionBase : public engine::Component {
public:
    static void Describe(engine::Fields<MissionBase>& fields);
    void Validate(engine::ContentCheck& check) const override;

    engine::Event<engine::Ref<MissionBase>, MissionProgressType> OnMissionStateChanged;

    MissionType GetMissionType() const { return missionType; }
    MissionRewardType GetMissionRewardType() const { return missionRewardType; }
    MissionDifficultyType GetMissionDifficultyType() const { return missionDifficultyType; }
    // Its progress starts over with every match.
    bool IsOneMatchMission() const { return isOneMatchMission; }

    engine::Ref<engine::SpriteAtlas> SpriteCollectionData() const { return spriteCollectionData; }
    // The icons for a claimed mission, for any other, and for the banner.
    const std::string& MissionLockedSpriteName() const { return missionLockedSpriteName; }
    const std::string& MissionUnlockedSpriteName() const { return missionUnlockedSpriteName; }
    const std::string& MissionNotificationSpriteName() const { return missionNotificationSpriteName; }
    std::string MissionDescription() const;
    virtual std::string CurrentProgressText() const;

    MissionProgressType MissionProgressState() const;
    void SetMissionProgressState(MissionProgressType state);
    virtual bool IsReached() const { return MissionProgressState() == MissionProgressType::Reached; }

    // From 0 to 1. It changes only while the mission is in progress.
    float Progress() const;
    void SetProgress(float value);
    // The best since it became active.
    float MaxProgress() const;
    void SetMaxProgress(float value);
    // The raw amount that completes it; -1 when there is none.
    virtual float NeededValue() const { return neededValue; }
    virtual void SetRawProgress(float /*rawProgress*/) {}

    // Coins, fixed when it became active.
    float RewardValue() const;
    void SetRewardValue(float coins);
    // What it would pay if it became active now.
    float CheckRewardValue() const;

    virtual void MarkActive();
    virtual void MarkInactive();
    // Pays, unless it has been claimed already.
    virtual void Claim();

protected:
    static constexpr float NOT_SET = -1;

private:
    std::string Key(const char* prefix) const { return prefix + engine::EnumName(missionType); }

    MissionType missionType = MissionType::None;
    MissionRewardType missionRewardType = MissionRewardType::Coin;
    bool isOneMatchMission = false;
    engine::Ref<engine::SpriteAtlas> spriteCollectionData;
    std::string missionLockedSpriteName;
    std::string missionUnlockedSpriteName;
    std::string missionNotificationSpriteName;
    std::string missionDescriptionKey;
    MissionDifficultyType missionDifficultyType = MissionDifficultyType::None;
    float neededValue = NOT_SET;
};

// A mission that is told how far it has come, and shows no count.
class MissionConditional : public MissionBase {
public:
    void SetRawProgress(float rawProgress) override { SetProgress(rawProgress / NeededValue()); }
};

// A mission that counts up to a goal.
class MissionQuantitative : public MissionBase {
public:
    static void Describe(engine::Fields<MissionQuantitative>& fields);

    MissionValueType NeededValueType() const { return neededValueType; }
    float NeededFixedValue() const { return neededFixedValue; }

    float NeededValue() const override;
    std::string CurrentProgressText() const override;
    void SetRawProgress(float rawProgress) override { SetProgress(rawProgress / NeededValue()); }
    void AddRawProgress(float increment) { SetRawProgress(ToCount(Progress()) + increment); }

private:
    float ToCount(float fraction) const;

    MissionValueType neededValueType = MissionValueType::CalculatedValue;
    float neededFixedValue = 0;
};

// Counts the matches played with one bat.
class MissionCountGamesWithBit : public MissionQuantitative {
public:
    static void Describe(engine::Fields<MissionCountGamesWithBit>& fields);

    BitType NeededType() const { return neededType; }

private:
    BitType neededType = BitType::None;
};
