#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

// A figure that strolls a little way to the right through the scenery.
class BackgroundMonkey : public engine::Component {
public:
    static void Describe(engine::Fields<BackgroundMonkey>& fields);

protected:
    void Start() override;

private:
    engine::Ref<TweenPosition> positionTweener;
};
