/*
 * Sizes the level map to the screen and sets out what stands on it: the cart, eggs, piñatas, fruit
 * baskets and the points' colours and locks. Point 0 is the start and point n belongs to level n,
 * which is entry n - 1 of the generator's list. The current point is worked out once and cached,
 * and the placing methods measure what lies ahead or behind against it. FitToScreen sets the world
 * size of the screen that CenterMask depends on.
 */
#include "progression/map/Map.h"

#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "core/utility/ArrayExtention.h"
#include "engine/assets/ContentCheck.h"
#include "engine/host/Screen.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/ManagerTemplates.h"
#include "progression/map/MapActivityObject.h"
#include "progression/map/MapGolfcart.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/PinataManager.h"
#include "progression/stats/StatsManager.h"
#include "ui/GUIManager.h"
#include "ui/sizing/MeshSizeSetter.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

// Only the point is required. The road, the label and the lock may be left out, and PaintLevels
// tests each before using it.
void MapLevel::Describe(Fields<MapLevel>& fields) {
    fields.Add("point", &MapLevel::point).Required();
    fields.Add("road", &MapLevel::road);
    fields.Add("textLabel", &MapLevel::textLabel);
    fields.Add("backgroundType", &MapLevel::backgroundType);
    fields.Add("lock", &MapLevel::lock);
}

void MapLevelColorInfo::Describe(Fields<MapLevelColorInfo>& fields) {
    fields.Add("backgroundType", &MapLevelColorInfo::backgroundType);
    fields.Add("enableLevelColor", &MapLevelColorInfo::enableLevelColor);
    fields.Add("disableLevelColor", &MapLevelColorInfo::disableLevelColor);
}

void Map::Describe(Fields<Map>& fields) {
    fields.Add("cahcedMapTransform", &Map::cahcedMapTransform).Required();
    fields.Add("cahcedMapChildrensTransform", &Map::cahcedMapChildrensTransform).Required();
    fields.Add("cachedFadeTransform", &Map::cachedFadeTransform).Required();
    fields.Add("mapShowHideTweenScale", &Map::mapShowHideTweenScale).Required();
    fields.Add("fadeShowHideTweenColor", &Map::fadeShowHideTweenColor).Required();
    fields.Add("mapNativeResolution", &Map::mapNativeResolution);
    fields.Add("mapMaskSize", &Map::mapMaskSize);
    fields.Add("maskRootObjectTransform", &Map::maskRootObjectTransform).Required();
    fields.Add("sceneFade", &Map::sceneFade);
    fields.Add("showingMask", &Map::showingMask);
    fields.Add("maskBound", &Map::maskBound);
    fields.Add("maskBorderWidth", &Map::maskBorderWidth);
    fields.Add("maskYOffset", &Map::maskYOffset);
    fields.Add("startSprite", &Map::startSprite).Required();
    fields.Add("backgroundSpritesList", &Map::backgroundSpritesList);
    fields.Add("mapLevels", &Map::mapLevels);
    fields.Add("mapLevelColorsInfos", &Map::mapLevelColorsInfos);
    fields.Add("openLevelDelay", &Map::openLevelDelay);
    fields.Add("carMoveDelay", &Map::carMoveDelay);
    fields.Add("scrollDuration", &Map::scrollDuration);
    fields.Add("scrollAfterEggShowDuration", &Map::scrollAfterEggShowDuration);
    fields.Add("showEggDelay", &Map::showEggDelay);
    fields.Add("scrollDynamicCurve", &Map::scrollDynamicCurve);
    fields.Add("carTemplate", &Map::carTemplate).Required();
    fields.Add("carDustEffectPosition", &Map::carDustEffectPosition);
    fields.Add("giftTemplate", &Map::giftTemplate).Required();
    fields.Add("eggTemplate", &Map::eggTemplate).Required();
    fields.Add("fruitTemplate", &Map::fruitTemplate).Required();
}

void Map::Validate(ContentCheck& check) const {
    // The generator belongs to another manager, so its template is consulted; without one the
    // count goes unchecked. With 30 levels the map needs 31 points, as the start has no level.
    if (const Ref<ObstacleGenerator> generator = FindManagerTemplate<ObstacleGenerator>())
        check.Require(mapLevels.size() == generator->LevelsInfos().size() + 1,
                      "the map needs its starting point and one for every level");
    for (const MapLevel& level : mapLevels) {
        // An empty point passes here, because Describe already marks that field as required.
        check.Require(!level.point ||
                          (level.point->GetComponent<TweenColor>() && level.point->GetComponent<TweenScale>()),
                      "a point needs a TweenColor and a TweenScale");
        check.Require(!level.road || level.road->GetComponent<TweenColor>(), "a road needs a TweenColor");
        check.Require(
            ArrayExtention::FindBy(mapLevelColorsInfos, &MapLevelColorInfo::backgroundType, level.backgroundType),
            "there are no colours for " + EnumName(level.backgroundType));
    }
}

// The backgrounds are taken to lie side by side, so their widths add up, while the height is that
// of the start sprite alone: widths of 300 and 200 make 500.
Vector2 Map::MapSize() const {
    float width = 0;
    for (const Ref<spxBaseSprite>& sprite : backgroundSpritesList) {
        const Ref<spxSlicedSprite> sliced = sprite.As<spxSlicedSprite>();
        // A sliced sprite is measured by the dimensions set on it, the others by their untrimmed
        // bounds.
        width += sliced ? sliced->Dimensions().x : sprite->GetUntrimmedBounds().size.x;
    }
    return {width, startSprite->GetUntrimmedBounds().size.y};
}

// The middle of the screen in the world, at this object's own depth. Callers that move something
// else put that object's z in place of this one.
Vector3 Map::NeededFocus() const {
    return GUIManager::ScreenToWorldPoint(Screen::Size() / 2).WithZ(GetTransform()->Position().z);
}

int Map::CurrentLevelIndex() const {
    if (!currentLevel)
        currentLevel = StatsManager::GameStats().CurrentGenerationLevel() + 1;
    return *currentLevel;
}

int Map::PreviousLevelIndex() const {
    const int stored = StatsManager::GameStats().PreviousMapLevel();
    // With the current point at 6, a stored 5 or 6 is returned as it is, while a stored 3 is
    // raised to 5 and saved. The getter can thus write to the player's stats.
    if (stored >= CurrentLevelIndex() - 1)
        return stored;
    // Levels won while the map was not shown are counted as seen, but for the last.
    StatsManager::GameStats().PreviousMapLevel.Set(CurrentLevelIndex() - 1);
    return CurrentLevelIndex() - 1;
}

void Map::SetPreviousLevelIndex(int index) {
    StatsManager::GameStats().PreviousMapLevel.Set(index);
}

bool Map::IsNeedToShowEgg() const {
    return EggManager::Instance()->IsEggAvailableToShowOnMap(CurrentLevelIndex());
}

// An index outside the list is moved to the nearest end: with 31 points, 40 gives point 30 and -1
// gives point 0. The list must not be empty.
const MapLevel& Map::MapLevelByIndex(int index) const {
    return mapLevels.at(ClampInt(index, 0, static_cast<int>(mapLevels.size()) - 1));
}

Ref<Transform> Map::PointOf(int index) const {
    return MapLevelByIndex(index).point->GetTransform();
}

MapLevelColorInfo Map::ColorsOf(const MapLevel& level) const {
    const auto* colors =
        ArrayExtention::FindBy(mapLevelColorsInfos, &MapLevelColorInfo::backgroundType, level.backgroundType);
    // A background type without an entry gets a default-made one, so callers need no test of their
    // own.
    return colors ? *colors : MapLevelColorInfo{};
}

void Map::FitToScreen() {
    // The distance between two opposite corners of the screen, in world units. It comes first
    // because the map's scale, the masks and the fade are all derived from it.
    screenresolutionInWorld =
        (GUIManager::ScreenToWorldPoint(Screen::Size()) - GUIManager::ScreenToWorldPoint({})).XY();
    // How many times taller the map is than the screen: a map 20 high on a screen 10 high gives 2,
    // and the scale of 0.5 makes it fit. The width plays no part, so a long map still runs past
    // the sides.
    const float oversize = MapSize().y / screenresolutionInWorld.y;
    cahcedMapTransform->SetLocalScale(Vector3::One() / oversize);
    // Each object keeps its own z, so centring doesn't disturb which one is drawn in front.
    for (const Ref<Transform>& centered : {GetTransform(), cahcedMapTransform, cachedFadeTransform})
        centered->SetPosition(NeededFocus().WithZ(centered->Position().z));

    // The mask's size is given for the native resolution and scaled by height alone, which keeps
    // its proportions on any screen: 600 by 800 at a native height of 1000 becomes 6 by 8 on a
    // screen 10 units high.
    maskSize = {mapMaskSize * (screenresolutionInWorld.y / mapNativeResolution.y), 1};
    if (showingMask)
        showingMask->SetBounds(maskSize.XY(), oversize);
    if (maskBound)
        maskBound->SetBounds(maskSize.XY() + Vector2::One() * 2 * maskBorderWidth, oversize);
    if (sceneFade)
        sceneFade->GetTransform()->SetLocalScale({screenresolutionInWorld, 1});
    CenterMask();
}

// The vertical offset is a share of the screen's height, so 0.1 on a screen 10 units high lifts
// the mask by 1. FitToScreen must have measured the screen beforehand.
void Map::CenterMask() {
    const Vector3 focus = NeededFocus();
    maskRootObjectTransform->SetPosition(
        {focus.x, focus.y + screenresolutionInWorld.y * maskYOffset, maskRootObjectTransform->Position().z});
}

void Map::CreateCar() {
    // A cart that already exists is kept where it stands, so calling again neither doubles nor
    // moves it.
    if (carObject)
        return;
    carObject = Instantiate(carTemplate, cahcedMapChildrensTransform);
    const Ref<Transform> car = carObject->GetTransform();
    // Only x and y come from the point; the cart keeps the depth it was created with.
    car->SetPosition(PointOf(StartingIndex())->Position().WithZ(car->Position().z));
}

// What the last level has just earned still stands on the map, for the cart to collect.
void Map::PlaceEggs() {
    const Ref<EggManager> manager = EggManager::Instance();
    // Steps back to an egg that is already counted as picked up but still has to be collected on
    // the map: with 3 picked up and one pending, the start is index 2 instead of 3. The lower
    // bound of 0 below covers a pending egg with none counted.
    const int first = manager->PickedUpEggNumber() - (manager->IsEggAvailableToPickedInLevel() ? 1 : 0);
    for (int index = std::max(first, 0); index < std::ssize(manager->EggList()); ++index) {
        const int point = manager->EggList()[index].levelNumber;
        // Eggs at points already behind the player are left out.
        if (point >= CurrentLevelIndex())
            eggsList.emplace_back(Instantiate(eggTemplate, cahcedMapChildrensTransform))
                ->Initialize(point, cahcedMapChildrensTransform, PointOf(point)->Position());
    }
    // Cleared only after the start index has used it. The next placing then begins at the first
    // egg not yet picked up.
    manager->SetIsEggAvailableToPickedInLevel(false);
}

void Map::PlacePinatas() {
    const Ref<PinataManager> manager = PinataManager::Instance();
    // The same step back as for the eggs, but the manager's pending flag is only read here and
    // stays set.
    const int first = manager->PinataIndex() - (manager->IsPinataPickAvailable() ? 1 : 0);
    for (int index = std::max(first, 0); index < std::ssize(manager->Pinatas()); ++index) {
        const auto [point, bat] = manager->Pinatas()[index];
        // The point and the bat are kept with the object, so a piñata can later be matched to its
        // level and its prize. Its parent is the point itself, so it needs no position of its own.
        if (point >= CurrentLevelIndex())
            giftObjects.push_back({point, bat, Instantiate(giftTemplate, PointOf(point))});
    }
}

void Map::PlaceFruitBaskets() {
    const std::vector<Ref<BaseLevelInfo>>& levels = ObstacleGenerator::Instance()->LevelsInfos();
    // Starts at 1 at the earliest, because point 0 has no level and would read entry -1 below.
    for (int point = std::max(StartingIndex(), 1); point <= std::ssize(levels); ++point) {
        if (levels[point - 1]->CurrentLevelType() != LevelType::Fruits)
            continue;
        const Ref<MapActivityObject> basket = Instantiate(fruitTemplate, PointOf(point));
        // The starting point can lie behind the current one, so a basket there is created and then
        // hidden at once.
        if (point < CurrentLevelIndex())
            basket->Hide();
    }
}

void Map::PaintLevels() {
    const int lastOpen = StartingIndex();
    for (int index = 0; index < std::ssize(mapLevels); ++index) {
        const MapLevel& level = mapLevels[index];
        // A copy, so the swap below leaves the configured colours as they are.
        auto [type, ground, lettering] = ColorsOf(level);
        // Points past the last open one trade the two colours: the ground takes the lettering's
        // and the lettering the ground's. With 4 as the last open point, 0 to 4 keep theirs and 5
        // onwards are swapped.
        if (index > lastOpen)
            std::swap(ground, lettering);
        level.point->SetColor(ground);
        if (level.road)
            level.road->SetColor(ground);
        if (level.textLabel)
            level.textLabel->SetColor(lettering);
        if (!level.lock)
            continue;
        // Locks take their state at once, without playing the change: the begin state is the
        // locked one and the end state the open one.
        if (index > lastOpen)
            level.lock->SetBeginStateImmediately();
        else
            level.lock->SetEndStateImmediately();
    }
}
