#pragma once

#include "engine/scene/Component.h"

// The carousel's card that leads to the offer wall.
class GUIScrollOfferWallItem : public engine::Component {};
