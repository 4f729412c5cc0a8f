#pragma once

// Makes the game's components and resources known to content. Calling it again does no harm.
void RegisterGameClasses();

// One for each folder of the game, in <Folder>Classes.cpp.
void RegisterFlightClasses();
void RegisterBatCardsClasses();
void RegisterTournamentClasses();
void RegisterCoreClasses();
void RegisterHomeClasses();
void RegisterIngameClasses();
void RegisterLandscapeClasses();
void RegisterLevelClasses();
void RegisterRewardsClasses();
void RegisterProgressionClasses();
void RegisterPlatformClasses();
void RegisterPopupsClasses();
void RegisterObstaclesClasses();
void RegisterInterfaceClasses();
void RegisterMenuClasses();
