#pragma once

#include "core/singletons/SingletonComponent.h"

// The baby penguin that hatches.
ENGINE_ENUM(EggType, None = 0, PenguinWithCap = 1, PenguinWithGlasses = 2, PenguinWithFlamingo = 3, PenguinGirl = 4,
            PenguinLian = 5);

struct Egg {
    static void Describe(engine::Fields<Egg>& fields);

    int LevelNumber() const { return levelNumber; }
    int SecondsToOpen() const { return secondsToOpen; }
    EggType Type() const { return type; }

    int levelNumber = 0; // a map point
    int secondsToOpen = 0;
    EggType type = EggType::None;
};

// The eggs on the map: picked up by winning the level before their point, and hatched one after another at home.
class EggManager : public SingletonComponent<EggManager> {
public:
    static void Describe(engine::Fields<EggManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    const std::vector<Egg>& EggList() const { return eggs; }
    // The first one beyond that point, or null.
    const Egg* NextEgg(int level) const;
    bool IsEggAvailableToShowInLevel(int levelNumber) const;

    // Whether the map, shown at that point, is to preview the next egg; and that it has.
    bool IsEggAvailableToShowOnMap(int levelNumber) const;
    void ShowEgg(int levelNumber);
    int LastShowedEggLevelIndex() const;

    // Picks up the next egg, and queues the home screen.
    void OpenEgg();
    // One has been picked up since the map was last built.
    bool IsEggAvailableToPickedInLevel() const { return isEggPickedInLevel; }
    void SetIsEggAvailableToPickedInLevel(bool isPicked) { isEggPickedInLevel = isPicked; }

    int PickedUpEggNumber() const;
    void SetPickedUpEggNumber(int number);
    // Picked up, and not yet hatched.
    int PendingEggsCount() const;
    void SetPendingEggsCount(int count);
    int HatchedEggsCount() const;
    // The oldest pending one, or null.
    const Egg* IncubatingEgg() const;
    // Of the egg that is next to hatch; 0 when all have.
    int CurrentEggSecondsToOpen() const;
    bool IsNextEggAvalible() const;
    bool IsWaitingEggReady() const;

protected:
    void OnEnable() override;

private:
    void FlyingCharacter_OnReachedLevel();

    std::vector<Egg> eggs; // in the order of their points
    std::vector<int> levelShowsNextEgg;

    bool isEggPickedInLevel = false;
};
