/*
 * Turns a drag into a kick and shows the flight as a row of dots marching along the path. Init
 * makes the dots once; drawing then only switches, moves and colours them. UpdateTrajectory stores
 * the aim, and CustomUpdate draws it and then drives the nested tutorial drawer, which shares this
 * drawing code but shows the ideal kick. The nested drawer gets its angle and force through
 * SetIdealInfo and is told on each update which of its two sets of dots to show.
 */
#include "flight/aiming/TrajectoryDrawer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "ui/GUIManager.h"
#include "ui/sprites/spxSprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Multiplied by GUIMultiplier before use, like the stretch limits.
constexpr float DEAD_ZONE = 5; // pixels of a small screen

} // namespace

void TrajectoryDrawer::TimeIntervalByMaxSpeed::Describe(Fields<TimeIntervalByMaxSpeed>& fields) {
    fields.Add("dotsTimeInterval", &TimeIntervalByMaxSpeed::dotsTimeInterval);
    fields.Add("maxSpeed", &TimeIntervalByMaxSpeed::maxSpeed);
}

void TrajectoryDrawer::Describe(Fields<TrajectoryDrawer>& fields) {
    fields.Base<KickController>();
    fields.Add("isIdealTrajectory", &TrajectoryDrawer::isIdealTrajectory);
    fields.Add("minDotsTimeInterval", &TrajectoryDrawer::minDotsTimeInterval);
    fields.Add("maxDotsTimeInterval", &TrajectoryDrawer::maxDotsTimeInterval);
    fields.Add("minDotsCount", &TrajectoryDrawer::minDotsCount);
    fields.Add("maxDotsCount", &TrajectoryDrawer::maxDotsCount);
    fields.Add("prevdots", &TrajectoryDrawer::prevdots);
    fields.Add("dotTemplate", &TrajectoryDrawer::dotTemplate).Required();
    fields.Add("dotOffset", &TrajectoryDrawer::dotOffset);
    fields.Add("dotScale", &TrajectoryDrawer::dotScale);
    fields.Add("distanceToChangeLayer", &TrajectoryDrawer::distanceToChangeLayer);
    fields.Add("sizeCurve", &TrajectoryDrawer::sizeCurve);
    fields.Add("fadeCurve", &TrajectoryDrawer::fadeCurve);
    fields.Add("speedCurve", &TrajectoryDrawer::speedCurve);
    fields.Add("dotColors", &TrajectoryDrawer::dotColors);
    fields.Add("tutorialTrajectoryDrawer", &TrajectoryDrawer::tutorialTrajectoryDrawer);
}

void TrajectoryDrawer::Validate(ContentCheck& check) const {
    check.Require(isIdealTrajectory || IsEndedAfterTouchUp(), "a slingshot is let go at the end of the touch");
    check.Require(isIdealTrajectory || tutorialTrajectoryDrawer, "a slingshot needs a tutorialTrajectoryDrawer");
    // DrawDots uses these speeds as the two ends of an InverseLerp, which needs a range that is
    // not empty.
    check.Require(minDotsTimeInterval.maxSpeed != maxDotsTimeInterval.maxSpeed,
                  "the speeds of the two dot intervals must differ");
    // A zero interval would put the whole row on one spot.
    check.Require(minDotsTimeInterval.dotsTimeInterval > 0 && maxDotsTimeInterval.dotsTimeInterval > 0,
                  "both dot intervals must be positive");
    check.Require(0 <= minDotsCount && minDotsCount <= maxDotsCount && prevdots >= 0,
                  "the dot counts are out of order");
}

void TrajectoryDrawer::Init() {
    nearLayer = SortingLayer::Find("FlyingCharacterUnder").value();
    farLayer = SortingLayer::Find("BeatingCharacter").value();
    dots = CreateDots(dotTemplate);
    if (tutorialTrajectoryDrawer)
        tutorialTrajectoryDrawer->Init();
}

TrajectoryDrawer::Dots TrajectoryDrawer::CreateDots(Ref<spxSprite> original) const {
    // This is the most that DrawDots can use: with a maximum of 20 and 4 prevdots, the indexes run
    // from -4 to 19, which takes 24 dots.
    Dots created(static_cast<std::size_t>(maxDotsCount + prevdots));
    for (Ref<spxSprite>& dot : created) {
        dot = Instantiate(original, GetTransform());
        dot->Owner()->SetActive(false);
    }
    return created;
}

void TrajectoryDrawer::SetTrajectoryActive(bool active) {
    KickController::SetTrajectoryActive(active);
    HideNotCurrentDots();
    // The nested drawer goes off even when this one goes on, and does so last, because the
    // CustomUpdate inside the base call can switch it on. It returns once an ideal is known.
    if (tutorialTrajectoryDrawer)
        tutorialTrajectoryDrawer->SetTrajectoryActive(false);
}

void TrajectoryDrawer::SetIdealInfo(const IdealAngleContainer& angleInfo) {
    KickController::SetIdealInfo(angleInfo);
    if (!tutorialTrajectoryDrawer)
        return;
    // Activation must come before SetIdealParams, whose CustomUpdate does nothing on an inactive
    // owner.
    tutorialTrajectoryDrawer->Owner()->SetActive(angleInfo.isAllowedSpeed);
    if (angleInfo.isAllowedSpeed)
        tutorialTrajectoryDrawer->SetIdealParams(idealAngle, idealFactor, MaxForce());
}

KickController::BeatParams TrajectoryDrawer::UpdateTrajectory(Vector3 controllerPosition, Vector2 beginPouchPosition,
                                                              Vector2 currentPosition) {
    const BeatParams params = KickController::UpdateTrajectory(controllerPosition, beginPouchPosition, currentPosition);
    // The nested drawer needs this call for its start position; the parameters it returns are not
    // used.
    if (tutorialTrajectoryDrawer)
        tutorialTrajectoryDrawer->UpdateTrajectory(controllerPosition, beginPouchPosition, currentPosition);
    return params;
}

// The stretch points the way of the kick. Outside the quarter up and to the left, the aim sticks to the nearer edge
// and only the pull along that edge counts.
KickController::BeatParams TrajectoryDrawer::ParamsByTouchVector(Vector2 touchStrench, float minStretch,
                                                                 float maxStretch) {
    const float deadZone = DEAD_ZONE * GUIManager::GUIMultiplier();
    if (touchStrench.Length() <= deadZone) {
        isInIdeal = false;
        return BeatParams::Zero();
    }
    // A stretch of (-63, 84) rises 53.1 degrees from level, which gives a kick at 126.9. Stretches
    // below level count as 0, and those up and to the right as 90.
    const float elevation = touchStrench.y < 0 ? 0 : std::min(AngleBetween(touchStrench, {-1, 0}), 90.0f);
    // A pull down and to the right leaves this negative. The force factor then falls below zero,
    // and DrawDots shows no dots for it.
    float length = -touchStrench.x;
    if (touchStrench.y > 0)
        length = touchStrench.x < 0 ? touchStrench.Length() : touchStrench.y;
    // Taking the dead zone off lets the force grow from zero at its edge. At a scale of 1 the
    // stretch of (-63, 84) is 105 long, which leaves 100 of 200, a factor of 0.5.
    const float stretch = std::min(length - deadZone, maxStretch);

    // The angle and ratio read here are those of the previous update, since UpdateTrajectory
    // stores the new ones after this returns.
    isInIdeal = !isIdealTrajectory && IsAngleInIdeal() && std::abs(ratio - idealFactor) < DeltaForceFactor();
    return {180 - elevation, stretch / maxStretch, stretch >= minStretch, MaxForce()};
}

KickController::BeatParams TrajectoryDrawer::DrawnAim() const {
    return isIdealTrajectory ? IdealParams() : BeatParams{angle * RADIANS_TO_DEGREES, ratio, true, strength};
}

// While the aim is ideal the player's dots give way to the lit ones of the ideal path.
void TrajectoryDrawer::CustomUpdate(float deltaTime, bool show) {
    if (!Owner()->IsActiveSelf())
        return;
    const BeatParams aim = DrawnAim();
    // One whole unit is the gap between two dots, so at the wrap each dot takes the place that its
    // neighbour has just left and the row seems to flow on.
    moveTimeOffset = Repeat(moveTimeOffset + speedCurve.Evaluate(aim.forceFactor) * deltaTime, 1);
    DrawDots(aim, show && !isInIdeal);
    HideNotCurrentDots();
    if (IsShowedIdeal() && tutorialTrajectoryDrawer) {
        // The set must be chosen and the owner active before the nested CustomUpdate, which draws
        // CurrentDots and returns early when inactive.
        tutorialTrajectoryDrawer->SetIsActiveDots(isInIdeal);
        tutorialTrajectoryDrawer->Owner()->SetActive(true);
        tutorialTrajectoryDrawer->CustomUpdate(deltaTime, true);
    }
}

void TrajectoryDrawer::DrawDots(const BeatParams& aim, bool isVisible) {
    // The part of a dot that is left over pushes the whole row on, so that it grows smoothly with the force.
    const float extraDots = aim.forceFactor * static_cast<float>(maxDotsCount - minDotsCount);
    // With 5 to 15 dots, a factor of 0.57 gives 5.7 extra: 10 dots, and a row pushed on by 0.7. At
    // 0.6 there are 11 dots and no push, so the far end moves from 10.7 to 11 steps without a
    // jump.
    const int dotsCount = aim.forceFactor > 0 ? minDotsCount + TruncateToInt(extraDots) : 0;
    const float timeOffset = Repeat(extraDots, 1);
    const float interval =
        Lerp(minDotsTimeInterval.dotsTimeInterval, maxDotsTimeInterval.dotsTimeInterval,
             InverseLerp(minDotsTimeInterval.maxSpeed, maxDotsTimeInterval.maxSpeed, aim.maxForce * aim.forceFactor));
    const Vector2 velocity = aim.Velocity();
    const float gravity = -Gravity();

    // Dots with negative indexes start behind the launch point and fill the gap there as the
    // offsets push the row on.
    int index = -prevdots;
    for (const Ref<spxSprite>& dot : CurrentDots()) {
        const bool isUsed = dotsCount > 0 && index < dotsCount;
        const float steps = static_cast<float>(index++) + timeOffset + moveTimeOffset + 1;
        dot->Owner()->SetActive(isUsed);
        // The share stays below 1 because moveTimeOffset does, so the last dot nears the end of
        // the curves just as the march wraps.
        if (isUsed)
            PlaceDot(*dot, FlyingChracterUtility::CalculateFlyingOffset(velocity, interval * steps, gravity),
                     steps / (static_cast<float>(dotsCount) + timeOffset + 1), isVisible);
    }
}

void TrajectoryDrawer::PlaceDot(spxSprite& dot, Vector3 offset, float share, bool isVisible) const {
    const Ref<Transform> transform = dot.GetTransform();
    transform->SetLocalPosition(GetTransform()->InverseTransformPoint(startPosition + dotOffset + offset).WithZ(0));
    transform->SetLocalScale({Vector2::One() * sizeCurve.Evaluate(share) * dotScale, 1});
    dot.SetSortingLayer(offset.Length() < distanceToChangeLayer ? nearLayer : farLayer);
    // A dot with a negative share would lie before the launch, so it is placed but left
    // transparent.
    dot.SetColor(Color::White().WithAlpha(isVisible && share >= 0 ? dotColors.a * fadeCurve.Evaluate(share) : 0));
}

void TutorialTrajectoryDrawer::Describe(Fields<TutorialTrajectoryDrawer>& fields) {
    fields.Base<TrajectoryDrawer>();
    fields.Add("activatedDotTemplate", &TutorialTrajectoryDrawer::activatedDotTemplate).Required();
}

void TutorialTrajectoryDrawer::Init() {
    TrajectoryDrawer::Init();
    activatedDots = CreateDots(activatedDotTemplate);
}

void TutorialTrajectoryDrawer::SetIdealParams(float newIdealAngle, float idealForceFactor, float force) {
    idealAngle = newIdealAngle;
    idealFactor = idealForceFactor;
    SetMaxForce(force);
    // The ideal may be shown before any touch has set a start position, so the drawer's own place
    // is used.
    startPosition = GetTransform()->Position();
    CustomUpdate(0, true);
}

void TutorialTrajectoryDrawer::HideNotCurrentDots() {
    // The idle set is hidden by alpha alone; PlaceDot gives its dots their colour back when that
    // set is drawn again.
    for (const Ref<spxSprite>& dot : isActiveDots ? dots : activatedDots)
        dot->SetColor(dot->GetColor().WithAlpha(0));
}
