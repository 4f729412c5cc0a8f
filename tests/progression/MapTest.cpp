/*
 * Plays the map, its scrolling, its landscape titles and the story scenes in a simulated world and
 * checks where they come to rest. LevelMap prepares a save in which a level was just won, spawns a
 * small map from YAML and notes the map's events in one list, so that a test can check their
 * order. A test then calls Initialize, lets time run with RunFor or RunUntil, and looks at
 * positions, colours, scales and events. The scroll view and story tests build their own world and
 * spawn just the component they need.
 */
#include "ProgressionWorld.h"

#include "core/tweens/TransformTweens.h"
#include "engine/assets/ContentCheck.h"
#include "engine/particles/ParticleEmitter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "progression/map/Map.h"
#include "progression/map/MapActivityObject.h"
#include "progression/map/MapGolfcart.h"
#include "progression/map/MapRegionTitle.h"
#include "progression/map/MapScrollView.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/story/HistoryAnimation.h"
#include "ui/controls/GUIControl.h"
#include "ui/sprites/spxBaseSprite.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Four points in one landscape, numbered from 0 and running from x 60 down to -60. A row of
// mapLevels names the point, its landscape and its lock, and P0 has no lock. The two colours of
// Savanna are those of an open and a closed point: white and black, so the red channel alone tells
// them apart as 1 or 0.
constexpr const char* MAP = R"(
layer: Interface
Map:
  cahcedMapTransform: Root
  cahcedMapChildrensTransform: Content
  cachedFadeTransform: Fade
  maskRootObjectTransform: Mask
  mapShowHideTweenScale: Zoom
  fadeShowHideTweenColor: Fade
  startSprite: Picture
  backgroundSpritesList: Picture
  mapLevels: [[P0, ~, ~, Savanna], [P1, ~, ~, Savanna, P1/Lock], [P2, ~, ~, Savanna, P2/Lock],
              [P3, ~, ~, Savanna, P3/Lock]]
  mapLevelColorsInfos: [[Savanna, "#FFFFFF", "#000000"]]
  scrollDuration: 1
  scrollAfterEggShowDuration: 1
  carTemplate: map/Cart
  giftTemplate: map/Pinata
  eggTemplate: map/Item
  fruitTemplate: map/Item
/Fade: {spxSprite: {sprite: ui/white}, TweenColor: {}}
/Root:
  /Zoom:
    TweenScale: {duration: 0.3}
    /Mask: {}
    /Content:
      /Picture: {spxSprite: {sprite: ui/panel}}
      /P0: {extends: map/Point, position: [60, 0]}
      /P1: {extends: map/Point, position: [20, 10]}
      /P2: {extends: map/Point, position: [-20, 20]}
      /P3: {extends: map/Point, position: [-60, 30]}
)";

// The second level has just been won, and with it the egg and the piñata of point 2.
class LevelMap : public testing::Test {
protected:
    // The templates are defined first because MAP refers to them by name when it is spawned at the
    // end. The map is spawned but not initialized, so that a test can still change the statistics.
    LevelMap() {
        world.Define("map/Point", R"({spxSprite: {sprite: ui/circle}, TweenColor: {}, TweenScale: {beginScale: 1},
                                      /Lock: {TweenScale: {beginScale: 1, endScale: [0, 0, 1]}}})");
        world.Define("map/Pinata", "{}");
        world.Define("map/Item", R"({MapActivityObject: {hideTweenScale: ., hideTweenColor: .},
                                     spxSprite: {sprite: ui/coin}, TweenScale: {}, TweenColor: {}})");
        world.Define("map/Cart", R"(
MapGolfcart: {animationSkeleton: ., idleAnimation: DriveIn, beginMoveAnimation: DriveOut, endMoveAnimation: DriveIn,
              beginMoveEvent: Start}
Skeleton: {rig: rigs/golfcart}
TweenPosition: {}
)");
        // The three events go into one list, which keeps their order among each other.
        // OnNewLevelOpening is raised twice for a level, with true as it begins to open and with
        // false on arrival.
        Map::OnNewLevelOpening.Add([this](bool isOpening) { events.push_back(isOpening ? "opening" : "arrived"); });
        Map::OnGiftPickedUp.Add([this](BitType bat) { events.push_back(EnumName(bat)); });
        Map::OnMapReadyToClose.Add([this] { events.push_back("closed"); });
        // Levels count from 0, so 1 is the second. It must be set before the event is raised, as
        // winning it is what puts point 2 next.
        StatsManager::GameStats().SetCurrentGenerationLevel(1);
        FlyingCharacter::OnReachedLevel.Raise();
        map = world.Spawn<Map>(MAP);
    }

    // The state that a finished opening must leave behind, whether it ran undisturbed or the map
    // was asked to close on the way: view and car within one unit of point 2, its colour open,
    // point 3 still closed, and level 2 stored as the one last shown.
    void ExpectOpenAtPointTwo() {
        const Ref<spxBaseSprite> point = map->MapLevelByIndex(2).point;
        const Vector3 position = point->GetTransform()->Position();
        EXPECT_NEAR(position.x, map->NeededFocus().x, 1);
        EXPECT_NEAR((map->GetComponentInChildren<MapGolfcart>()->GetTransform()->Position() - position).Length(), 0, 1);
        EXPECT_EQ(point->GetColor().r, 1);
        EXPECT_EQ(map->MapLevelByIndex(3).point->GetColor().r, 0);
        EXPECT_THAT(LockScales(), ElementsAre(0, 0, 1)) << "only the closed level keeps its lock";
        EXPECT_EQ(map->PreviousLevelIndex(), 2);
        // Point 2's egg is gone once collected, so the one left belongs to point 3. The piñata
        // cannot disturb the count, because its template here has no MapActivityObject.
        EXPECT_EQ(map->GetComponentsInChildren<MapActivityObject>().size(), 1u) << "the next egg stays";
    }

    std::vector<float> LockScales() const {
        std::vector<float> scales;
        // Starts at 1 because point 0 has no lock to dereference. An opened lock has shrunk to an
        // x scale of 0, a closed one stands at 1.
        for (int index = 1; index <= 3; ++index)
            scales.push_back(map->MapLevelByIndex(index).lock->GetTransform()->LocalScale().x);
        return scales;
    }

    // Declared ahead of events and map, so it is built before them and destroyed after them. Its
    // content puts an egg and a piñata at level 2 and a further egg at level 3.
    ProgressionWorld world{Overrides{
        {"EggManager", "EggManager: {eggs: [[2, 1, PenguinGirl], [3, 1, PenguinLian]], levelShowsNextEgg: 2}"},
        {"PinataManager", "PinataManager: {pinatas: [[2, Toucan]]}"},
        {"ObstacleGenerator", "ObstacleGenerator: {levelsInfos: [levels/Level01, levels/Level02, levels/Level03]}"}}};
    std::vector<std::string> events;
    Ref<Map> map;
};

TEST_F(LevelMap, OpensTheNextLevelAndCollectsWhatStandsThere) {
    // Runs the same opening with no egg shown before and with index 2 already noted as shown: the
    // outcome must be the same.
    for (const int previewedAt : {-1, 2}) {
        SCOPED_TRACE(previewedAt);
        StatsManager::GameStats().LastShowedEggIndex.Set(previewedAt);
        // The first round leaves level 2 stored as seen, so it has to be set back, or the second
        // round would have nothing to open.
        StatsManager::GameStats().PreviousMapLevel.Set(0);
        Destroy(map->Owner());
        map = world.Spawn<Map>(MAP);
        events.clear();
        map->Initialize();
        // From 0 the stored level moves to 1 at once, without animation, and only the step to 2 is
        // played. So lock 1 is already gone while lock 2 and the closed colour of point 2 still
        // stand.
        EXPECT_EQ(StatsManager::GameStats().PreviousMapLevel(), 1) << "the levels won unseen count as seen, but one";
        EXPECT_EQ(map->MapLevelByIndex(2).point->GetColor().r, 0);
        EXPECT_THAT(LockScales(), ElementsAre(0, 1, 1));
        world.RunFor(10);
        EXPECT_THAT(events, ElementsAre("opening", "Toucan", "arrived"));
        ExpectOpenAtPointTwo();
    }

    // An available piñata pick holds the map open, as the next test shows. With the flag cleared
    // TryHide can finish and raise the event.
    PinataManager::Instance()->SetIsPinataPickAvailable(false);
    map->TryHide();
    world.RunFor(1);
    EXPECT_EQ(events.back(), "closed");

    events.clear();
    // The stored level is now 2, so a fresh map has nothing left to open and must stay silent.
    world.Spawn<Map>(MAP)->Initialize();
    world.RunFor(10);
    EXPECT_THAT(events, ElementsAre()) << "a level opens once";
}

TEST_F(LevelMap, ClosedEarlyItStillCollectsAndWaitsForThePinata) {
    map->Initialize();
    // Asks the map to close while the opening is still under way. The collecting and the arrival
    // must still happen, and no "closed" may follow in the ten seconds, as the piñata is still to
    // be picked.
    world.RunFor(3.2f);
    map->TryHide();
    world.RunFor(10);
    EXPECT_THAT(events, ElementsAre("opening", "Toucan", "arrived"));
    ExpectOpenAtPointTwo();
}

TEST_F(LevelMap, TakesTheCarsDustAwayAsItBeginsToClose) {
    // Counts the live particles of those emitters whose parent's name begins with FX_Mapcar_dust,
    // so other effects on the map do not matter.
    const auto dust = [&] {
        int particles = 0;
        for (const Ref<ParticleEmitter>& emitter : map->Owner()->GetComponentsInChildren<ParticleEmitter>())
            if (emitter->GetTransform()->Parent()->Owner()->Name().starts_with("FX_Mapcar_dust"))
                particles += emitter->ParticleCount();
        return particles;
    };
    StatsManager::GameStats().PreviousMapLevel.Set(0); // to drive to the new level again
    Destroy(map->Owner());
    map = world.Spawn<Map>(MAP);
    map->Initialize();
    // Without dust in the air at this point, finding none after closing would prove nothing.
    ASSERT_TRUE(world.RunUntil([&] { return dust() > 0; }, 5)) << "the car is on its way";
    PinataManager::Instance()->SetIsPinataPickAvailable(false);
    map->TryHide();
    // Shorter than the map's scale tween of 0.3 seconds, so the dust has to be gone while the map
    // is still shrinking.
    world.RunFor(0.2f);
    EXPECT_EQ(dust(), 0) << "dust hangs at its own size, and would stand over the shrinking map";
}

TEST(MapScrollView, GivesPastItsSoftBordersAndSpringsBack) {
    ProgressionWorld world;
    world.ClosePopups();
    const auto view = world.Spawn<MapScrollView>(R"(
layer: Interface
MapScrollView: {contentContainer: Content, backgroundBtn: ., scrollDirection: Horizontal, leftBufferSpace: 50,
                rightBufferSpace: 50}
spxUIItem: {}
BoxCollider: {size: [3000, 2000, 1]}
/Content: {}
)");
    // Before Initialize the view knows no sizes, and a drag must not move the content.
    world.Drag({1800, 600}, {200, 600});
    EXPECT_EQ(view->ContentOffsetValue(), 0);

    // Content 1000 wide behind a mask 200 wide can move (1000 - 200) / 2 = 400 either way. The
    // buffers of 50 put the soft border at 350.
    view->Initialize({{}, {1000, 1, 0}}, {{}, {200, 1, 0}});
    world.Press({1800, 600});
    // Ends at 200, so the pointer has travelled 1600, far more than the content may follow. It
    // stops at -400 while held and settles at -350 after the release.
    for (float x = 1700; x > 100; x -= 100)
        world.Move({x, 600});
    EXPECT_EQ(view->ContentOffsetValue(), -400);
    world.Release({200, 600});
    world.RunFor(2);
    EXPECT_EQ(view->ContentOffsetValue(), -350);
}

TEST(MapScrollView, HoldsTheMapWithinItsHardBordersAlsoAtRest) {
    // Without buffers the limit is 400 for the wide map, and an offset within it, such as 100, is
    // left as it is. A map of 120 is narrower than the mask of 200 and has no room to move, so it
    // goes back to 0.
    const struct {
        float mapWidth;
        float placedAt;
        float heldAt;
    } cases[] = {{1000, 600, 400}, {1000, -700, -400}, {1000, 100, 100}, {120, 300, 0}, {120, -20, 0}};
    for (const auto& c : cases) {
        ProgressionWorld world;
        world.ClosePopups();
        const auto view = world.Spawn<MapScrollView>(R"(
layer: Interface
MapScrollView: {contentContainer: Content, backgroundBtn: ., scrollDirection: Horizontal}
spxUIItem: {}
BoxCollider: {size: [3000, 2000, 1]}
/Content: {}
)");
        view->Initialize({{}, {c.mapWidth, 1, 0}}, {{}, {200, 1, 0}});
        view->SetContentOffsetValue(c.placedAt); // as the map does when it shows a level
        // Several frames, because the limit must be in force on the first one and the content must
        // not drift or spring away afterwards.
        for (int frame = 0; frame < 3; ++frame) {
            world.Tick();
            EXPECT_EQ(view->ContentOffsetValue(), c.heldAt) << c.mapWidth << " " << c.placedAt << " " << frame;
        }
    }
}

TEST_F(LevelMap, NamesTheLandscapeAtTheMiddleOfTheScreen) {
    // The names begin at scale 0 and take 0.3 seconds to grow, so the one second that the test
    // waits after a move is enough for the switch.
    world.Define("map/Name", R"({GUIControl: {tweensData: .},
                                 TweenScale: {beginScale: [0, 0, 1], duration: 0.3, shouldSetBeginStateAtStart: true}})");
    const auto twoLandscapes = world.Spawn<Map>(R"(
layer: Interface
Map:
  cahcedMapTransform: Root
  cahcedMapChildrensTransform: Content
  cachedFadeTransform: Root
  maskRootObjectTransform: Root
  mapShowHideTweenScale: Root
  fadeShowHideTweenColor: Root
  startSprite: Picture
  backgroundSpritesList: Picture
  mapLevels: [[P0, ~, ~, Savanna], [P1, ~, ~, Savanna], [P2, ~, ~, Egypt], [P3, ~, ~, Egypt]]
  mapLevelColorsInfos: [[Savanna, "#FFFFFF", "#000000"], [Egypt, "#FFFFFF", "#000000"]]
  carTemplate: map/Cart
  giftTemplate: map/Pinata
  eggTemplate: map/Item
  fruitTemplate: map/Item
/Root:
  TweenScale: {}
  TweenColor: {}
  /Title:
    MapRegionTitle: {map: /, names: {Savanna: Savanna, Egypt: Egypt}}
    /Savanna: {extends: map/Name}
    /Egypt: {extends: map/Name}
  /Content:
    /Picture: {spxSprite: {sprite: ui/panel}}
    /P0: {extends: map/Point, position: [-300, 0]}
    /P1: {extends: map/Point, position: [-100, 0]}
    /P2: {extends: map/Point, position: [100, 0]}
    /P3: {extends: map/Point, position: [300, 0]}
)");
    const auto title = twoLandscapes->GetComponentInChildren<MapRegionTitle>();
    const auto name = [&](const char* landscape) {
        return twoLandscapes->GetTransform()->Find(std::string("Root/Title/") + landscape)->GetComponent<GUIControl>();
    };
    // The content slides under a title that stays where it is.
    for (const auto& [contentX, shown, hidden] :
         {std::tuple{150.0f, "Savanna", "Egypt"}, {-150.0f, "Egypt", "Savanna"}, {150.0f, "Savanna", "Egypt"}}) {
        // At 150, P1 stands 50 from the middle and P2 250, so Savanna is named. At -150, P2 stands
        // 50 away and P1 250, so it is Egypt. The third step goes back, to show that a name once
        // hidden can return.
        twoLandscapes->CahcedMapChildrensTransform()->SetLocalPosition({contentX, 0, 0});
        world.RunFor(1);
        EXPECT_EQ(EnumName(title->Shown()), shown) << contentX;
        EXPECT_TRUE(name(shown)->IsShown()) << contentX;
        EXPECT_TRUE(name(hidden)->IsHidden()) << contentX;
    }
}

TEST(Story, ASceneReportsItsEndEventAndThenItsEnd) {
    ProgressionWorld world;
    // Ends with an open key, so that whoever appends to it supplies the animation type.
    const std::string clip = "sceneAnimation: ., idleAnimationName: DriveIn, historyAnimationType: ";
    const std::string rig = "Skeleton: {rig: rigs/golfcart}\n";
    world.Define("story/Along", rig + "AdditionalHistoryAnimation: {" + clip + "Simultainious}");
    world.Define("story/Idle", rig + "AdditionalHistoryAnimation: {" + clip + "None}");
    const auto scene = world.Spawn<HistoryAnimation>(rig + "HistoryAnimation: {" + clip +
                                                     "First, isEndByEvent: true, historyEndEventName: Stop, "
                                                     "additionalAnimationsTemplates: [story/Along, story/Idle]}");
    int changes = 0;
    HistoryAnimation::OnStateChanged.Add([&](Ref<HistoryAnimation>) { ++changes; });

    scene->Initialize();
    scene->PlayScene();
    // Two additional templates are listed, but only the one of type Simultainious is created when
    // the scene plays. The one of type None is left out.
    EXPECT_EQ(scene->GetComponentsInChildren<AdditionalHistoryAnimation>().size(), 1u);
    world.RunFor(1.2f);
    // The Stop event completes the scene while it is still active and its animation runs on. Only
    // when the animation is over does the scene switch itself off, and these two moments are the
    // two changes counted below.
    EXPECT_TRUE(scene->IsComplete() && scene->IsActiveAndEnabled());
    world.RunFor(1);
    EXPECT_FALSE(scene->IsActiveAndEnabled());
    EXPECT_EQ(changes, 2);

    // A story needs exactly one scene of type First. None is an error, and so is the same scene
    // listed twice. The check is created anew for each count, so that errors of one round do not
    // reach the next.
    for (const std::size_t count : {0, 1, 2}) {
        ContentCheck check;
        HistoryAnimation::ValidateStory(std::vector(count, scene), check);
        EXPECT_EQ(check.Errors().empty(), count == 1);
    }
}

} // namespace
