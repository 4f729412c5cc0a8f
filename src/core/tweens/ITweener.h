#pragma once

#include "core/tweens/Forward.h"
#include "engine/base/Action.h"

#include <string>

namespace Norvastel::Legacy::Tweens {

using TweenCallback = engine::Action<ITweener&>;

// Something that can be played to either of two states.
class ITweenerMini {
public:
    // Resting there: false while it still runs.
    virtual bool IsBeginStateSet() const = 0;
    virtual bool IsEndStateSet() const = 0;

    // Plays there from where it is; the callback replaces all earlier ones. On an inactive object it jumps there, and
    // calls back at once.
    virtual void SetBeginState(float delay = 0, TweenCallback callback = {}) = 0;
    virtual void SetEndState(float delay = 0, TweenCallback callback = {}) = 0;
    // These neither start nor stop it.
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;

protected:
    ~ITweenerMini() = default;
};

class ITweener : public ITweenerMini {
public:
    virtual void AddOnFinishedDelegate(TweenCallback callback) = 0;
    virtual void RemoveOnFinishedDelegate(const TweenCallback& callback) = 0;
    virtual void SetOnFinishedDelegate(TweenCallback callback) = 0;
    virtual const std::string& TargetName() const = 0;
    virtual bool IsRun() const = 0;

protected:
    ~ITweener() = default;
};

} // namespace Norvastel::Legacy::Tweens
