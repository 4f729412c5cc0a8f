#pragma once

#include "engine/scene/Component.h"

class spxSpriteFromTexture;

// The root of the launch scene: shows the title picture, then gives way to the main scene.
class SplashScreen : public engine::Component {
public:
    static void Describe(engine::Fields<SplashScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run();
    void ShowPicture();

    engine::Ref<spxSpriteFromTexture> imageNormal;
    float delayFade = 0;       // seconds before the picture
    std::string nameMainScene; // without one the picture stays
    bool useLandscapeOrientation = true;
};
