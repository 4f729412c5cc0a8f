#pragma once

#include "engine/scene/Component.h"

// A bat's card in the carousel.
class GUIScrollItem : public engine::Component {};
