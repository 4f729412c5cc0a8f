#pragma once

#include "engine/data/Enum.h"
#include "engine/data/Forward.h"

ENGINE_ENUM(NxPromoType, Like = 0, Comment = 1, Follow = 2);
ENGINE_ENUM(NxPromoVisitType, Opened = 0, Skipped = 1);

struct NxPromoFetcherUnit {
    static void Describe(engine::Fields<NxPromoFetcherUnit>& fields);

    std::string promoURL; // empty when there is nothing to offer
    NxPromoType promoType = NxPromoType::Like;
};

// The social links that the promotion service wants offered.
class NxPromoFetchManager {
public:
    static constexpr auto PLACEMENT_PERIODICAL_SHOW = "periodical_show";
    static constexpr auto PLACEMENT_ELEMENT_OPEN = "element_open";

    // Only the first call counts.
    static void Initialize();
    // Its link, if it has one, is an http or https address.
    static NxPromoFetcherUnit PromoFetcherActiveUnit(const std::string& placement);
    static void VisitActiveUnit(NxPromoVisitType visitType, const std::string& placement);
};
