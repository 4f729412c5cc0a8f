#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"
#include "flight/aiming/KickController.h"

class TutorialTrajectoryDrawer;
class spxSprite;

// The slingshot: a drag gives the angle and the force, and a row of dots shows the flight that they would give.
class TrajectoryDrawer : public KickController {
public:
    struct TimeIntervalByMaxSpeed {
        static void Describe(engine::Fields<TimeIntervalByMaxSpeed>& fields);

        float dotsTimeInterval = 0; // seconds of flight between two dots
        float maxSpeed = 0;
    };

    static void Describe(engine::Fields<TrajectoryDrawer>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Init() override;
    void SetTrajectoryActive(bool active) override;
    BeatParams UpdateTrajectory(engine::Vector3 controllerPosition, engine::Vector2 beginPouchPosition,
                                engine::Vector2 currentPosition) override;
    void CustomUpdate(float deltaTime, bool show) override;

    using Dots = std::vector<engine::Ref<spxSprite>>;
    virtual const Dots& CurrentDots() const { return dots; }
    engine::Ref<TutorialTrajectoryDrawer> TutorialDrawer() const { return tutorialTrajectoryDrawer; }

protected:
    void SetIdealInfo(const IdealAngleContainer& angleInfo) override;
    BeatParams ParamsByTouchVector(engine::Vector2 touchStrench, float minStretch, float maxStretch) override;
    virtual void HideNotCurrentDots() {}
    Dots CreateDots(engine::Ref<spxSprite> original) const;

    Dots dots;

private:
    BeatParams DrawnAim() const;
    void DrawDots(const BeatParams& aim, bool isVisible);
    void PlaceDot(spxSprite& dot, engine::Vector3 offset, float share, bool isVisible) const;

    bool isIdealTrajectory = false;
    TimeIntervalByMaxSpeed minDotsTimeInterval;
    TimeIntervalByMaxSpeed maxDotsTimeInterval;
    int minDotsCount = 0;
    int maxDotsCount = 0;
    int prevdots = 4;
    engine::Ref<spxSprite> dotTemplate;
    engine::Vector2 dotOffset; // from the penguin's origin, under its belly, to its middle
    float dotScale = 1.1f;
    float distanceToChangeLayer = 80;
    engine::Curve sizeCurve;
    engine::Curve fadeCurve;
    engine::Curve speedCurve;
    engine::Color dotColors;
    engine::Ref<TutorialTrajectoryDrawer> tutorialTrajectoryDrawer;

    engine::SortingLayer nearLayer;
    engine::SortingLayer farLayer;
    float moveTimeOffset = 0; // from 0 to 1: the dots march along the path
};

// Draws the ideal flight, in dots of another kind while the player's aim lies on it.
class TutorialTrajectoryDrawer : public TrajectoryDrawer {
public:
    static void Describe(engine::Fields<TutorialTrajectoryDrawer>& fields);

    void Init() override;
    const Dots& CurrentDots() const override { return isActiveDots ? activatedDots : dots; }

    void SetIdealParams(float newIdealAngle, float idealForceFactor, float force);
    bool IsActiveDots() const { return isActiveDots; }
    void SetIsActiveDots(bool isActive) { isActiveDots = isActive; }

protected:
    void HideNotCurrentDots() override;

private:
    engine::Ref<spxSprite> activatedDotTemplate;

    Dots activatedDots;
    bool isActiveDots = false;
};
