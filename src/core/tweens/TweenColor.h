#pragma once

#include "core/tweens/Tweener.h"
#include "engine/math/Color.h"

namespace Norvastel::Legacy::Tweens {

// A component with a colour that TweenColor can drive.
class ITweenColor {
public:
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(engine::Color color) = 0;

protected:
    ~ITweenColor() = default;
};

// Lends its object's skeleton to a TweenColor.
class SkeletonColor : public engine::Component, public ITweenColor {
public:
    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;
};

// Which channels a colour tween writes. Content gives their letters: `a`, `rgb`.
struct ChanelMask {
    static void Describe(engine::Fields<ChanelMask>& fields);
    static bool ReadShortForm(const engine::DataNode& node, ChanelMask& value);
    bool operator==(const ChanelMask&) const = default;

    bool r = true;
    bool g = true;
    bool b = true;
    bool a = true;
};

// Colours the target's sprite, label, procedural mesh, ITweenColor or material; by default it fades in.
class TweenColor : public Tweener {
public:
    static void Describe(engine::Fields<TweenColor>& fields);
    // From the object's present colour.
    static engine::Ref<TweenColor> SetColor(engine::Ref<engine::SceneObject> object, engine::Color color,
                                            float duration);

    engine::Event<> OnColorChanged;

    // Its own object, unless it is given another.
    engine::Ref<engine::SceneObject> Target() const { return target ? target : Owner(); }
    void SetTarget(engine::Ref<engine::SceneObject> object);
    const std::string& TargetName() const override { return Target()->Name(); }

    // Looks for what holds the target's colour.
    void InitReference(bool force = false);
    bool IsReferenceSetUp() const { return static_cast<bool>(holder); }

    // Black when nothing holds one.
    engine::Color CurrentColor();
    // Through the mask. A sprite or label that is all but transparent is not drawn.
    void SetCurrentColor(engine::Color color);

    bool IsOnlyAlphaTween() const { return useChanelMask == ChanelMask{false, false, false, true}; }
    // The value's channels where the mask is on, the source's elsewhere.
    engine::Color ApplyChanelMask(engine::Color value, engine::Color source) const;

    ChanelMask useChanelMask;
    engine::Color beginColor{1, 1, 1, 0};
    engine::Color endColor;

protected:
    void Start() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    struct Access;

    template <class Holder>
    bool FindHolder();

    engine::Ref<engine::SceneObject> target;

    engine::Ref<engine::Component> holder;
    const Access* access = nullptr; // how to read and write the holder's colour
    bool needHandleMeshRenderer = false;
};

} // namespace Norvastel::Legacy::Tweens
