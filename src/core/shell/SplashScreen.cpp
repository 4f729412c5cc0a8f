#include "core/shell/SplashScreen.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/NxSplashManager.h"
#include "ui/sprites/spxSpriteFromTexture.h"

using namespace engine;

void SplashScreen::Describe(Fields<SplashScreen>& fields) {
    fields.Add("imageNormal", &SplashScreen::imageNormal).Required();
    fields.Add("delayFade", &SplashScreen::delayFade);
    fields.Add("nameMainScene", &SplashScreen::nameMainScene);
    fields.Add("useLandscapeOrientation", &SplashScreen::useLandscapeOrientation);
}

void SplashScreen::Validate(ContentCheck& check) const {
    check.Require(nameMainScene.empty() || Resources::Exists(nameMainScene), "there is no scene " + nameMainScene);
}

Routine SplashScreen::Run() {
    // Without a delay the picture is on the very first frame, rather than after a frame of bare backdrop.
    if (delayFade > 0)
        co_await Wait::Seconds(delayFade);
    ShowPicture();
    if (nameMainScene.empty())
        co_return;
    co_await Wait::NextFrame(); // so that the picture is on the screen while the game loads
    NxSplashManager::UnloadTexture(imageNormal);
    Destroy(Owner());
    Scene::Current().Load(nameMainScene);
}

void SplashScreen::ShowPicture() {
    const NxSplashManager::SplashData splash = NxSplashManager::GetSplashData(useLandscapeOrientation);
    imageNormal->Create(splash.texture);
    imageNormal->GetTransform()->SetLocalScale(Vector3::One() / splash.pixelsPerMeter);
}
