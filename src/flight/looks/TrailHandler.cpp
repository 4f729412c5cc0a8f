/*
 * Adds ribbon renderers to a particle effect, so that clearing the effect through its base type
 * wipes the ribbons as well.
 */
#include "flight/looks/TrailHandler.h"

#include "engine/data/Fields.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

void TrailHandler::Describe(Fields<TrailHandler>& fields) {
    fields.Base<ParticleSystemHandler>();
    fields.Add("trails", &TrailHandler::trails);
}

void TrailHandler::Clear() {
    ParticleSystemHandler::Clear();
    for (const Ref<TrailRenderer>& trail : trails)
        trail->Clear();
}
