#pragma once

#include "engine/scene/Component.h"
#include "ui/sizing/SizeHelper.h"

// Adapts something on its object to the screen, once, when it wakes.
class SizeSetter : public engine::Component {
public:
    static void Describe(engine::Fields<SizeSetter>& fields);

    void Init();
    // Even if it has been applied already.
    void ForceInit();

protected:
    void Awake() override { Init(); }
    virtual void UpdateSize() = 0;

    RoundFloatEnum roundFloatPreference = RoundFloatEnum::DontRoundFloat;

private:
    bool destroyAfterInit = false;
    bool start = false; // a field, so that the copy of an adapted object is not adapted again
};

class PositionSetter : public SizeSetter {
public:
    static void Describe(engine::Fields<PositionSetter>& fields);

protected:
    void UpdateSize() override;

private:
    SizeFactor positionFactorType = SizeFactor::MinFactor;
};

class ScaleSetter : public SizeSetter {
public:
    static void Describe(engine::Fields<ScaleSetter>& fields);

protected:
    void UpdateSize() override;

private:
    SizeFactor scaleFactorType = SizeFactor::MinFactor;
};

class ColliderSetter : public PositionSetter {
public:
    static void Describe(engine::Fields<ColliderSetter>& fields);

protected:
    void UpdateSize() override;

private:
    SizeFactor colliderFactorType = SizeFactor::MinFactor;
    Fit colliderFitType = Fit::DontFit;
};

class SpriteSetter : public PositionSetter {
public:
    static void Describe(engine::Fields<SpriteSetter>& fields);

protected:
    void UpdateSize() override;

private:
    SizeFactor spriteFactorType = SizeFactor::MinFactor;
};

class MaskSetter : public PositionSetter {
public:
    static void Describe(engine::Fields<MaskSetter>& fields);

protected:
    void UpdateSize() override;

private:
    SizeFactor maskFactorType = SizeFactor::MinFactor;
};
