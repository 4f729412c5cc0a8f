/*
 * Binds the general bounce component to the penguin's own squashes.
 */
#pragma once

#include "flight/looks/BounceComponent.h"
#include "flight/looks/BounceItemType.h"

class FlyingCharacterBounceComponent : public BounceComponent<BounceItemType> {};
