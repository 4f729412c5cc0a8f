/*
 * Looks up named curves by scanning a list, with a straight line as the fallback for the id
 * "default". AddCurve tests names through GetCurve, so the built-in name counts as taken even in
 * an empty list.
 */
#include "core/tweens/TweensCurves.h"

#include "core/utility/ArrayExtention.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {
namespace {
constexpr const char* DEFAULT_ID = "default";
}

void CurvesData::Describe(Fields<CurvesData>& fields) {
    fields.Add("id", &CurvesData::id);
    fields.Add("curve", &CurvesData::curve);
}

void TweensCurves::Describe(Fields<TweensCurves>& fields) {
    fields.Add("curves", &TweensCurves::curves);
}

// The pointer goes into the vector, so a later AddCurve may leave it dangling.
const CurvesData* TweensCurves::FindCurve(std::string_view id) const {
    return ArrayExtention::FindBy(curves, &CurvesData::id, id);
}

std::optional<Curve> TweensCurves::GetCurve(std::string_view id) const {
    // A stored curve called "default" comes before the built-in line.
    if (const CurvesData* data = FindCurve(id))
        return data->curve;
    return id == DEFAULT_ID ? std::optional(Curve::Linear()) : std::nullopt;
}

void TweensCurves::AddCurve(std::string id, Curve curve) {
    // On an empty list, "default" is stored as "default_new", and a second one as
    // "default_new_new".
    while (GetCurve(id))
        id += "_new";
    curves.push_back({std::move(id), std::move(curve)});
}

std::vector<std::string> TweensCurves::IdList() const {
    std::vector<std::string> ids{DEFAULT_ID};
    for (const CurvesData& data : curves)
        ids.push_back(data.id);
    return ids;
}

} // namespace Norvastel::Legacy::Tweens
