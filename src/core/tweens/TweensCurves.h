#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "core/tweens/Forward.h"
#include "engine/math/Curve.h"

namespace Norvastel::Legacy::Tweens {

struct CurvesData {
    static void Describe(engine::Fields<CurvesData>& fields);

    std::string id = "<enter id>";
    engine::Curve curve = engine::Curve::Linear();
};

// A library of named curves. The name "default" is always there, and is a straight line.
class TweensCurves : public ScriptableSingleton<TweensCurves> {
public:
    static void Describe(engine::Fields<TweensCurves>& fields);

    bool IsCurveExists(std::string_view id) const { return FindCurve(id) != nullptr; }
    const CurvesData* FindCurve(std::string_view id) const;
    std::optional<engine::Curve> GetCurve(std::string_view id) const;
    // A name that is taken gets "_new" added until it is not.
    void AddCurve(std::string id, engine::Curve curve);
    std::vector<std::string> IdList() const;

private:
    std::vector<CurvesData> curves;
};

} // namespace Norvastel::Legacy::Tweens
