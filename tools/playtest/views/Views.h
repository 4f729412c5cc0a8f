#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

class Stage;

// A moment of the game that can be looked at: it brings an empty stage to that moment.
struct View {
    std::string name;
    std::function<void(Stage&)> setUp;
};

std::vector<View> AllViews();

// One for each folder of the game, in <Folder>Views.cpp.
std::vector<View> EngineViews();
std::vector<View> BatCardsViews();
std::vector<View> TournamentViews();
std::vector<View> HostViews();
std::vector<View> PopupViews();
std::vector<View> FlightViews();
std::vector<View> ObstacleViews();
std::vector<View> HomeViews();
std::vector<View> RewardsViews();
std::vector<View> IngameViews();
std::vector<View> LevelViews();
std::vector<View> MenuViews();
std::vector<View> InterfaceViews();

} // namespace playtest
