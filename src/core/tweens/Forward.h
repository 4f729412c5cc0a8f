#pragma once

// Declares the tweens forward, and lets the game name them without their namespace.
namespace Norvastel::Legacy::Tweens {
class ITweener;
class ITweenerMini;
class ITweenColor;
class Tweener;
class TweenColor;
class TweenGUICellSize;
class TweenPosition;
class TweenRotation;
class TweenScale;
class TweenSpxSpriteScale;
class TweenTransform;
} // namespace Norvastel::Legacy::Tweens

using namespace Norvastel::Legacy::Tweens;
namespace Tweens = Norvastel::Legacy::Tweens;
