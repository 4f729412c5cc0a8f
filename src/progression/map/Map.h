#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "progression/bats/BitType.h"

class MapActivityObject;
class MapGolfcart;
class MeshSizeSetter;
class ParticleSystemHandler;
class spxBaseSprite;
class spxSlicedSprite;
class spxSprite;
class spxTextMesh;

ENGINE_ENUM(LevelBackgroundType, None = 0, Savanna = 1, Wakanda = 2, Egypt = 3, Jungle = 4, Forest = 5);

// One point of the map. The point's object carries a TweenColor, and a TweenScale that is played when it opens; the
// road that leads to it carries a TweenColor. The lock marks a closed level without the help of colour: its TweenScale
// goes from the lock's size to nothing as the level opens. The road, the label and the lock may be left out.
struct MapLevel {
    static void Describe(engine::Fields<MapLevel>& fields);

    engine::Ref<spxBaseSprite> point;
    engine::Ref<spxBaseSprite> road;
    engine::Ref<spxTextMesh> textLabel;
    LevelBackgroundType backgroundType = LevelBackgroundType::None;
    engine::Ref<TweenScale> lock;
};

// A point and its road take one of the two colours, and its label the other.
struct MapLevelColorInfo {
    static void Describe(engine::Fields<MapLevelColorInfo>& fields);

    LevelBackgroundType backgroundType = LevelBackgroundType::None;
    engine::Color enableLevelColor{0, 0, 0, 0};
    engine::Color disableLevelColor{0, 0, 0, 0};
};

// A piñata that stands on the map.
struct MapGiftInfo {
    int levelNumber = 0;
    BitType rewardType = BitType::None;
    engine::Ref<engine::SceneObject> giftObject;
};

// The picture of all the levels. After a win it opens the next point and drives the cart there, collecting what stands
// on it. Point 0 is the start, and the level of index k is on point k + 1. Its template is laid out so:
//     Map
//       /Fade              cachedFadeTransform, fadeShowHideTweenColor, sceneFade (one unit square, or left out)
//       /Root              cahcedMapTransform: scaled until the picture is as high as the screen
//         /Zoom            mapShowHideTweenScale
//           /Mask          maskRootObjectTransform, and showingMask and maskBound if it has a window
//           /Content       cahcedMapChildrensTransform: the pictures side by side about its origin, and the points
class Map : public engine::Component {
public:
    static void Describe(engine::Fields<Map>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // When it has finished showing, and hiding.
    static inline engine::Event<> OnMapInitialized;
    static inline engine::Event<> OnMapReadyToClose;
    // True when a level is about to open, false when the cart has arrived.
    static inline engine::Event<bool> OnNewLevelOpening;
    // The level that is about to open has a piñata; and the cart has collected it.
    static inline engine::Event<> OnGiftAvailableOnLevel;
    static inline engine::Event<BitType> OnGiftPickedUp;

    // Builds it and shows it.
    void Initialize();
    // Ends all motion, and hides it unless a piñata waits to be burst.
    void TryHide();

    engine::Vector2 MapSize() const;
    engine::Vector3 MaskSize() const { return maskSize; }
    engine::Ref<engine::Transform> CahcedMapChildrensTransform() const { return cahcedMapChildrensTransform; }
    engine::Ref<engine::Transform> ShowingMaskRootTransform() const { return maskRootObjectTransform; }
    // The middle of the screen.
    engine::Vector3 NeededFocus() const;

    // The point of the level that is played next, as it was when the map was first asked.
    int CurrentLevelIndex() const;
    // The last point shown as open. It is never more than one behind, so one level opens at a time.
    int PreviousLevelIndex() const;
    void SetPreviousLevelIndex(int index);
    bool IsUnopenedLevelsRemains() const { return CurrentLevelIndex() < std::ssize(mapLevels); }
    bool IsNeedToShowEgg() const;
    int LevelsCount() const { return static_cast<int>(mapLevels.size()); }
    // The first or the last for an index beyond them.
    const MapLevel& MapLevelByIndex(int index) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Scroll {
        float startPositionX = 0;
        float finishPositionX = 0;
        float duration = 0;
        float progress = 0;
    };

    bool IsLevelOpening() const { return PreviousLevelIndex() < CurrentLevelIndex(); }
    // Where the cart stands until it drives on.
    int StartingIndex() const { return CurrentLevelIndex() - (IsLevelOpening() ? 1 : 0); }
    engine::Ref<engine::Transform> PointOf(int index) const;
    MapLevelColorInfo ColorsOf(const MapLevel& level) const;

    void FitToScreen();
    void CreateCar();
    void PlaceEggs();
    void PlacePinatas();
    void PlaceFruitBaskets();
    void PaintLevels();

    // These two return what is to be done once the map has finished showing.
    engine::Action<> BeginWithEggPreview();
    engine::Action<> BeginAtCar();
    void Focus(int index);
    void MoveTo(int from, int to, float duration);
    void CenterMask();

    void ScheduleOpening(float delay);
    void OpenCurrentLevel();
    void CelebrateOpening();
    std::vector<engine::Ref<TweenColor>> PrepareColorTweens(const MapLevel& level) const;
    void FinishOpeningAtOnce();
    void MoveCar(bool isImmediately);
    void RaiseDust();
    void Arrive();
    void PickUpGift(int levelNumber);

    void MapActivityObject_OnObjectInteracted(engine::Ref<MapActivityObject> object);

    engine::Ref<engine::Transform> cahcedMapTransform;
    engine::Ref<engine::Transform> cahcedMapChildrensTransform;
    engine::Ref<engine::Transform> cachedFadeTransform;
    engine::Ref<TweenScale> mapShowHideTweenScale;
    engine::Ref<TweenColor> fadeShowHideTweenColor;
    engine::Vector2 mapNativeResolution{2208, 1242}; // the screen that the next is measured on
    engine::Vector2 mapMaskSize{2208, 1242};
    engine::Ref<engine::Transform> maskRootObjectTransform;
    engine::Ref<spxSlicedSprite> sceneFade;
    engine::Ref<MeshSizeSetter> showingMask;
    engine::Ref<MeshSizeSetter> maskBound;
    float maskBorderWidth = 10;
    float maskYOffset = 0;                                         // in screen heights
    engine::Ref<spxSprite> startSprite;                            // gives the map its height
    std::vector<engine::Ref<spxBaseSprite>> backgroundSpritesList; // and these its width
    std::vector<MapLevel> mapLevels;
    std::vector<MapLevelColorInfo> mapLevelColorsInfos;
    float openLevelDelay = 1; // seconds, like the next four
    float carMoveDelay = 1;
    float scrollDuration = 5;
    float scrollAfterEggShowDuration = 5;
    float showEggDelay = 1.5f;
    engine::Curve scrollDynamicCurve = engine::Curve::Linear();
    engine::Ref<MapGolfcart> carTemplate;
    engine::Vector3 carDustEffectPosition;
    engine::Ref<engine::SceneObject> giftTemplate; // it and the basket become children of their points
    engine::Ref<MapActivityObject> eggTemplate;
    engine::Ref<MapActivityObject> fruitTemplate;

    mutable std::optional<int> currentLevel;
    engine::Vector2 screenresolutionInWorld;
    engine::Vector3 maskSize;
    std::optional<Scroll> scroll;
    engine::Ref<MapGolfcart> carObject;
    engine::Ref<ParticleSystemHandler> dustEffectHandler;
    std::vector<MapGiftInfo> giftObjects;
    std::vector<engine::Ref<MapActivityObject>> eggsList;
};
