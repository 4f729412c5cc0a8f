/*
 * Picks the listed title picture closest to the screen, loads it from a path made of its size, and
 * works out the scale at which it covers the screen. The shape is compared first and the size only
 * among pictures of the same shape. GetSplashData hands out the loaded texture, and UnloadTexture
 * later frees it through the sprite that shows it.
 */
#include "platform/device/NxSplashManager.h"

#include "core/assets/PathUtils.h"
#include "core/textures/TextureManager.h"
#include "engine/host/Screen.h"
#include "platform/device/NxSplashSettings.h"
#include "ui/sprites/spxSpriteFromTexture.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

using namespace engine;

namespace {

// The tolerance grows with the ratios, to absorb float rounding when different sizes share a
// shape.
bool IsSameShape(float aspectRatio, float other) {
    return std::abs(aspectRatio - other) < 1e-6f * std::max(aspectRatio, other);
}

// The long side, then the short one.
Vector2 Sides(float width, float height) {
    return {std::max(width, height), std::min(width, height)};
}

// Adds up the differences of the long and the short sides: 1920 by 1080 against 1280 by 720 gives
// 640 + 360 = 1000.
float SizeDistance(Vector2 screenSides, const SplashInfo& info) {
    const Vector2 difference = screenSides - Sides(static_cast<float>(info.width), static_cast<float>(info.height));
    return std::abs(difference.x) + std::abs(difference.y);
}

std::string PictureAddress(const SplashInfo& info) {
    const std::string file = fmt::format("Textures/Loader/loader_{0}x{1}", info.width, info.height);
    return PathUtils::AppendWWWFilePrefix(
        PathUtils::AppendPathExtention(PathUtils::AppendPathComponent(PathUtils::GetDataRoot(), file), "png"));
}

// Both searches need this check, as neither the minimum nor the front of an empty list is defined.
void RequirePictures(const std::vector<SplashInfo>& infos) {
    if (infos.empty())
        throw std::invalid_argument("NxSplashSettings lists no title picture");
}

} // namespace

NxSplashManager::SplashData NxSplashManager::GetSplashData(bool /*isUseLandscapeOrientation*/) {
    const Vector2 screen = Screen::Size();
    const SplashInfo info = GetBestFitSplashScreen(screen, NxSplashSettings::Instance()->SplashInfos());
    CustomDebug::Log(fmt::format("Loaded splash: {} : ({:.1f}, {:.1f})", info.splashName, screen.y, screen.x));

    const Ref<Texture> texture = TextureManager::LoadTexture(PictureAddress(info));
    const Vector2 picture(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The smaller ratio makes both sides reach the screen's. A 1536 by 2048 picture on a 1000 by
    // 2000 screen gives min(1.536, 1.024) = 1.024, so it becomes 1500 by 2000 and overhangs in
    // width.
    const float scale = std::min(picture.x / screen.x, picture.y / screen.y);
    return {.texture = texture, .pixelsPerMeter = scale, .newResolution = picture / scale};
}

void NxSplashManager::UnloadTexture(Ref<spxSpriteFromTexture> sprite) {
    if (!sprite)
        return;
    // The texture is fetched while the sprite still has it, and freed only once the sprite is
    // cleared.
    const Ref<Texture> texture = sprite->GetTexture();
    sprite->Clear();
    TextureManager::UnloadTexture(texture);
}

SplashInfo NxSplashManager::GetBestFitSplashScreen(Vector2 screenSize, const std::vector<SplashInfo>& infos) {
    RequirePictures(infos);
    const Vector2 sides = Sides(screenSize.x, screenSize.y);
    const float aspectRatio = sides.x / sides.y;
    // Pairs compare by their first number, so a picture of the same shape, with 0 there, beats the
    // others however far its size is. Among equals the first listed wins.
    return std::ranges::min(infos, {}, [&](const SplashInfo& info) {
        return IsSameShape(aspectRatio, info.AspectRatio()) ? std::pair(0.0f, SizeDistance(sides, info))
                                                            : std::pair(CompareAspectRatio(aspectRatio, info), 0.0f);
    });
}

float NxSplashManager::CompareAspectRatio(float screenAspectRatio, const SplashInfo& info) {
    return std::abs(screenAspectRatio - info.AspectRatio());
}

SplashInfo NxSplashManager::GetBoundaryInfo(bool isGetMin, const std::vector<SplashInfo>& infos) {
    RequirePictures(infos);
    // Both sides must be smaller. Neither of 100 by 300 and 200 by 200 is, so the current pick
    // stays.
    const auto isSmaller = [](const SplashInfo& a, const SplashInfo& b) {
        return a.width < b.width && a.height < b.height;
    };
    SplashInfo pick = infos.front();
    for (const SplashInfo& info : infos)
        if (isGetMin ? isSmaller(info, pick) : isSmaller(pick, info))
            pick = info;
    return pick;
}
