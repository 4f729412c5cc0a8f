/*
 * Joins the lists of the folders into one, in the order of the table; a folder that is not in the
 * table does not appear.
 */
#include "playtest/views/Views.h"

namespace playtest {
namespace {

constexpr std::vector<View> (*FOLDERS[])() = {
    &EngineViews, &BatCardsViews, &TournamentViews, &HostViews,  &PopupViews, &FlightViews,    &ObstacleViews,
    &HomeViews,   &RewardsViews,  &IngameViews,     &LevelViews, MenuViews,   &InterfaceViews,
};

} // namespace

std::vector<View> AllViews() {
    std::vector<View> all;
    for (const auto viewsOfFolder : FOLDERS)
        for (View& view : viewsOfFolder())
            all.push_back(std::move(view));
    return all;
}

} // namespace playtest
