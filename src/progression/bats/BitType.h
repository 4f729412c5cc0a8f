#pragma once

#include "engine/data/Enum.h"

ENGINE_ENUM(BitType, None = 0, Crocodildo = 2, Flamingo = 3, Ostrich = 4, Shark = 5, Snake = 6, Surakat = 7, Toucan = 8,
            Pelican = 10, Parrot = 11, Chameleon = 12, Seal = 13, Monkey = 14, Zebra = 15, Lemur = 16, Rooster = 17);

// A Video bat is bought for coins too; a Bonus bat can be used from the start without being owned.
ENGINE_ENUM(BitUnlockType, None = 0, Default = 1, Coins = 2, Video = 3, InstagramSubscribe = 5, Bonus = 6, Pinata = 9);

// Velocity is only shown on the card.
ENGINE_ENUM(BitBoosterType, None = 0, BitForce = 1, Velocity = 2, Sliding = 3, IngameCoins = 4, OfflineCoins = 5,
            RouletteChance = 6, IdealQueue = 7);
