#pragma once

#include "core/random/Weightable.h"
#include "engine/math/Curve.h"
#include "level/definitions/BaseLevelInfo.h"
#include "level/fruits/FruitType.h"

// A ring of fruits to cut. Its distance to the finish places the palm behind the ring.
class FruitLevelInfo : public BaseLevelInfo {
public:
    // One step of the ring's turning.
    struct CurveSettings {
        static void Describe(engine::Fields<CurveSettings>& fields);

        engine::Vector3 delta; // degrees
        float duration = 0;    // seconds
        engine::Curve animationCurve = engine::Curve::Linear();
    };

    // One form of the ring.
    struct RoundLevelElements : RandomWeightable {
        static void Describe(engine::Fields<RoundLevelElements>& fields);

        const std::vector<FruitType>& Elements() const { return elements; }
        float Radius() const { return distance; }

        std::vector<FruitType> elements;
        float distance = 0;
        engine::Vector2 axisPostion;
        engine::Vector3 scale = engine::Vector3::One();
        std::vector<CurveSettings> tweenSettings; // played in a cycle
    };

    static void Describe(engine::Fields<FruitLevelInfo>& fields);
    void Validate(engine::ContentCheck& check) const override;

    LevelType CurrentLevelType() const override { return LevelType::Fruits; }
    const std::vector<RoundLevelElements>& ElementsList() const { return elementsList; }
    // The feet that one fruit counts for.
    int EquivalentDistance() const { return equivalentDistance; }

private:
    std::vector<RoundLevelElements> elementsList;
    int equivalentDistance = 0;
};
