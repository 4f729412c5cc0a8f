#pragma once

#include "engine/scene/Component.h"

class ParticleSystemHandler;

namespace PopupHelpers {

// A looping effect on the anchor. It ends with the popup, unless it is stopped sooner.
engine::Ref<ParticleSystemHandler> PlayShine(std::string_view effectName, engine::Ref<engine::Transform> anchor);
// Without a network it says so, over the open popup, and is false.
bool RequireNetwork();
void ShowError();

} // namespace PopupHelpers
