/*
 * Plays the game at random: PlayFor makes weighted moves until enough ticks have passed, and each
 * move works through the input feed, the devices or the game's own focus and background state.
 * Game time passes only through Tick, which counts the ticks and relaunches a game that has quit.
 * All choices come from one seeded generator, so adding, dropping or reordering a draw changes
 * what every later move does for the same seed. The network has a generator of its own, and the
 * number of requests does not disturb the moves.
 */
#include "playtest/monkey/Monkey.h"

#include "autoplay/SavedFamily.h"
#include "autoplay/SavedGame.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "standins/HostOverlay.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"

#include <cmath>
#include <fmt/core.h>

using namespace engine;

namespace playtest {
namespace {

constexpr int TICKS_PER_DRAW_LIST = 7; // often enough to meet a renderer's faults, at a fraction of the cost
constexpr int LATEST_LEVEL = 45;       // past the last, where the endless one begins
constexpr int MOST_EGGS = 8;
constexpr int SECOND_FINGER = 1;

// The middles of the buttons that a touch would reach.
std::vector<Vector2> ButtonsOnScreen() {
    std::vector<Vector2> places;
    // While a dialog is up, only its buttons are offered, and none of the game's items behind it.
    if (const standins::Dialog* dialog = standins::HostOverlay::Instance().VisibleDialog()) {
        for (const standins::Dialog::Button& button : dialog->buttons)
            if (const std::optional<Vector2> place = ImmediateGui::FindControl(button.label))
                places.push_back(*place);
        return places;
    }
    for (const Ref<spxUIItem>& item : Scene::Current().FindAll<spxUIItem>()) {
        const Ref<BoxCollider> box = item->GetComponent<BoxCollider>();
        const Ref<Camera> camera = Camera::ForLayer(item->Owner()->GetLayer());
        if (!box || !camera)
            continue;
        const Vector2 place = camera->WorldToScreenPoint(box->GetTransform()->TransformPoint(box->center)).XY();
        const bool isOnScreen = Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(place);
        // The ray must come back with this very item. One that is covered at its middle by another
        // is left out.
        if (isOnScreen && spxUIManager::Instance()->RaycastForUIItem(place) == item)
            places.push_back(place);
    }
    return places;
}

} // namespace

Monkey::Monkey(Stage& stage, int seed)
    : stage(stage), random(static_cast<std::uint64_t>(seed) << 32), network(stage.Devices().http, random.NextBits()) {}

void Monkey::InventProgress() {
    // The upper end is left out, so levels run from 1 to 44. The other ranges grow with the level,
    // to keep the saved game plausible for it.
    const int level = random.RangeInt(1, LATEST_LEVEL);
    const autoplay::SavedGame game{.level = level,
                                   .upgradeLevel = random.RangeInt(level, 3 * level),
                                   .matches = random.RangeInt(level, 6 * level),
                                   .freeRevives = random.RangeInt(0, 3),
                                   .coins = std::round(std::pow(10.0f, random.Range(1, 9))),
                                   .isLevelNew = Chance(0.5f)};
    game.Store();
    // Whole-number division keeps early levels without hatched eggs: level 5 gives 40 / 45 = 0,
    // while level 44 gives 352 / 45 = 7 and so 0 to 6 eggs.
    const autoplay::SavedFamily family{.hatched = random.RangeInt(0, MOST_EGGS * level / LATEST_LEVEL),
                                       .pending = random.RangeInt(0, 2),
                                       .secondsIncubated = random.Range(0, 20'000),
                                       .isHungry = Chance(0.3f)};
    family.Store();
}

void Monkey::PlayFor(float seconds) {
    // The end is tested between moves, so the last one may run past it. Moves that do not tick,
    // such as moving the clock, take nothing from the time.
    for (const int end = ticks + RoundToInt(seconds / World::TICK); ticks < end;)
        MakeMove();
}

void Monkey::Leave() {
    InputFeed::CancelTouches();
    stage.Devices().http.isHoldingAnswers = false;
    stage.Devices().platform.reachability = Reachability::LocalNetwork;
    network.SetFaultRate(0);
    // The ticks come after the mending, so that the game runs on with the network restored and no
    // touches left.
    Tick(3);
}

void Monkey::MakeMove() {
    static constexpr struct {
        const char* name;
        float weight;
        void (Monkey::*make)();
    } MOVES[] = {{"taps a button", 25, &Monkey::TapButton},
                 {"taps two buttons", 5, &Monkey::TapTwoButtons},
                 {"taps", 15, &Monkey::TapAnywhere},
                 {"hammers", 4, &Monkey::Hammer},
                 {"swipes", 6, &Monkey::Swipe},
                 {"kicks", 15, &Monkey::Kick},
                 {"presses back", 6, &Monkey::PressBack},
                 {"waits", 20, &Monkey::Wait},
                 {"looks away", 1, &Monkey::LoseFocus},
                 {"suspends", 1.3f, &Monkey::Suspend},
                 {"moves the clock", 0.5f, &Monkey::MoveClock},
                 {"changes the network", 1, &Monkey::ChangeNetwork},
                 {"restarts", 0.2f, &Monkey::Restart}}; // the weights add up to 100
    // Each weight is taken off until the pick falls below zero: 27 less 25 leaves 2, and 2 less 5
    // is below zero, so the monkey taps two buttons. Should rounding leave no move chosen, nothing
    // happens and PlayFor draws again.
    float pick = random.Range(0, 100);
    for (const auto& move : MOVES) {
        pick -= move.weight;
        if (pick < 0) {
            LogInfo(fmt::format("Tick {}: the monkey {}", ticks, move.name));
            return (this->*move.make)();
        }
    }
}

void Monkey::TapButton() {
    Tap(AnyButton());
}

// Both are found before either is pressed, so the second may land on a screen that is already leaving.
void Monkey::TapTwoButtons() {
    const Vector2 first = AnyButton();
    const Vector2 second = AnyButton();
    // The second finger is down for the whole of the first tap, so the two presses overlap. The
    // same spot is then tapped once more, alone.
    InputFeed::Press(second, SECOND_FINGER);
    Tap(first);
    InputFeed::Release(second, SECOND_FINGER);
    Tap(second);
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::Hammer() {
    // The place is looked up once, so the later taps of the 2 to 19 may hit whatever the first
    // ones brought up.
    const Vector2 position = AnyButton();
    for (int left = random.RangeInt(2, 20); left > 0; --left)
        Tap(position);
}

void Monkey::Swipe() {
    const Vector2 from = Chance(0.5f) ? AnyButton() : AnyPoint();
    Drag(from, AnyPoint());
}

// A pull that sends the penguin more or less the right way, so that levels are won too.
void Monkey::Kick() {
    const Vector2 from = Screen::Size() * Vector2(0.5f, 0.6f);
    const Vector2 direction = Direction(random.Range(-60, 0));
    Drag(from, from + direction * random.Range(100, 700));
}

void Monkey::PressBack() {
    InputFeed::TapKey(Key::Escape);
    Tick(2);
}

void Monkey::Wait() {
    // One wait in five may last up to 399 ticks, and the others at most 39.
    Tick(random.RangeInt(1, Chance(0.2f) ? 400 : 40));
}

void Monkey::LoseFocus() {
    InputFeed::CancelTouches();
    stage.GetGame().SetFocus(false);
    Tick(random.RangeInt(0, 30));
    // Tick may have relaunched the game meanwhile, so it is asked for again rather than kept from
    // before.
    stage.GetGame().SetFocus(true);
}

// For anything from a second to a few days.
void Monkey::Suspend() {
    InputFeed::CancelTouches();
    stage.GetGame().SetFocus(false);
    stage.GetGame().SetInBackground(true);
    // The clock moves while the game is in the background and no tick runs, so the game meets the
    // whole gap at once on its return. Half of the gaps are shorter than 10^2.75 seconds, about
    // nine minutes.
    stage.Devices().clock.Advance(TimeSpan::FromSeconds(std::pow(10.0f, random.Range(0, 5.5f))));
    stage.GetGame().SetInBackground(false);
    stage.GetGame().SetFocus(true);
}

// By up to a year, either way.
void Monkey::MoveClock() {
    ManualClock& clock = stage.Devices().clock;
    const float direction = Chance(0.3f) ? -1 : 1;
    // From 100 seconds to 10^7.5, which is about 366 days. Unlike a suspend, this happens to a
    // game that is in front and told nothing.
    clock.Advance(TimeSpan::FromSeconds(direction * std::pow(10.0f, random.Range(2, 7.5f))));
    if (Chance(0.3f))
        clock.SetZoneOffset(TimeSpan::FromHours(random.RangeInt(-12, 15)));
}

void Monkey::ChangeNetwork() {
    HeadlessDevices& devices = stage.Devices();
    // All three conditions are drawn afresh each time, so this move mends as well as breaks. They
    // hold until the next such move or Leave.
    devices.platform.reachability = Chance(0.2f) ? Reachability::NotReachable : Reachability::LocalNetwork;
    devices.http.isHoldingAnswers = Chance(0.2f);
    network.SetFaultRate(Chance(0.5f) ? random.Value() : 0);
}

void Monkey::Restart() {
    stage.Devices().platform.SetQuitRequested(true);
    // The quit is only a request until Tick sees it and relaunches.
    Tick();
}

void Monkey::Tick(int count) {
    for (int left = count; left > 0; --left) {
        // The count goes on across relaunches, so every seventh tick builds a draw list whatever
        // game is running.
        if (++ticks % TICKS_PER_DRAW_LIST == 0)
            stage.TickWithDrawList();
        else
            stage.Tick();
        if (stage.Devices().platform.IsQuitRequested())
            stage.Relaunch();
    }
}

void Monkey::Tap(Vector2 position) {
    LogInfo(fmt::format("  at {:.0f}, {:.0f}", position.x, position.y));
    InputFeed::Press(position);
    // Held for 1 to 3 ticks, so that the game sees the press before the release. The ticks after
    // it let the game respond before the next move.
    Tick(random.RangeInt(1, 4));
    InputFeed::Release(position);
    Tick(random.RangeInt(1, 4));
}

// Now and then the finger stays down, and the next move finds it there.
void Monkey::Drag(Vector2 from, Vector2 to) {
    InputFeed::Press(from);
    const int steps = random.RangeInt(1, 20);
    for (int step = 1; step <= steps; ++step) {
        Tick();
        // At the last step the fraction is exactly 1, so the finger ends on the target. The tick
        // after the loop lets the game see it there before any release.
        InputFeed::Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    Tick();
    if (Chance(0.9f))
        InputFeed::Release(to);
    Tick();
}

Vector2 Monkey::AnyPoint() {
    // The braces fix the order of the two draws, x and then y. Parentheses would leave it to the
    // compiler, and one seed could then play out in two ways.
    return Screen::Size() * Vector2{random.Value(), random.Value()};
}

Vector2 Monkey::AnyButton() {
    const std::vector<Vector2> places = ButtonsOnScreen();
    return places.empty() ? AnyPoint() : places[random.RangeInt(0, static_cast<int>(places.size()))];
}

} // namespace playtest
