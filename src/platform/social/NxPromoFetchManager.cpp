/*
 * Asks the Java half for the link to promote at a placement and tells it what the player did with
 * it. Initialize passes on the server address and token from the settings; units are then fetched
 * and visited by placement name.
 */
#include "platform/social/NxPromoFetchManager.h"

#include "core/json/JsonConvert.h"
#include "engine/net/Http.h"
#include "platform/bridge/NxAndroidJavaSingletone.h"
#include "platform/social/NxPromoFetchSettings.h"

using namespace engine;

namespace {

using Java = NxAndroidJavaSingletone<NxPromoFetchManager>;

constexpr auto METHOD_LINKS_REQUEST = "NxPromoFetcherLinksRequest";
constexpr auto METHOD_ACTIVE_UNIT = "NxPromoFetcherActiveUnit";
constexpr auto METHOD_VISIT_ACTIVE_UNIT = "NxPromoFetcherVisitActiveUnit";

WorldLocal<bool> isInitialized;

} // namespace

void NxPromoFetcherUnit::Describe(Fields<NxPromoFetcherUnit>& fields) {
    fields.Add("promoURL", &NxPromoFetcherUnit::promoURL);
    fields.Add("promoType", &NxPromoFetcherUnit::promoType);
}

void NxPromoFetchManager::Initialize() {
    if (*isInitialized)
        return;
    const Ref<NxPromoFetchSettings> settings = NxPromoFetchSettings::Instance();
    Java::CallStatic(METHOD_LINKS_REQUEST, {settings->ServerUri(), settings->AuthorizationToken()});
    *isInitialized = true;
}

NxPromoFetcherUnit NxPromoFetchManager::PromoFetcherActiveUnit(const std::string& placement) {
    const auto json = Java::CallStatic<std::string>(METHOD_ACTIVE_UNIT, {placement});
    // An answer that does not parse becomes a default unit, whose empty URL means no offer.
    auto unit = JsonConvert::TryDeserializeObject<NxPromoFetcherUnit>(json).value_or(NxPromoFetcherUnit());
    // Only the link is dropped; promoType keeps its parsed value.
    if (!IsWebUrl(unit.promoURL))
        unit.promoURL.clear();
    return unit;
}

void NxPromoFetchManager::VisitActiveUnit(NxPromoVisitType visitType, const std::string& placement) {
    // The enum crosses as its number, so Opened is sent as 0 and Skipped as 1.
    Java::CallStatic(METHOD_VISIT_ACTIVE_UNIT, {static_cast<int>(visitType), placement});
}
