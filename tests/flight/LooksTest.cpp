/*
 * Checks what the player sees by asking skeletons, effects and draw lists instead of comparing
 * screenshots. The helpers count playing effects, find the bears that a view draws and measure how
 * far opaque pixels stick out of an area. The tests play real matches up to the moment in
 * question: the bat shown in each view, the cheering on the results, a change of bat in
 * mid-flight, an upgrade and a bad landing. ReachOutOf leans on Pictures, which the caller keeps
 * alive so that a texture is read back once and not on each call.
 */
#include "core/effects/ParticleSystemHandler.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/FlightGame.h"
#include "flight/animation/BeatingCharacterAnimationCache.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/camera/CameraController.h"
#include "progression/bats/BitManager.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "ui/popups/GUIPopupManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Effects that are on and playing somewhere below the object.
int PlayingEffects(const SceneObject& root) {
    // The count says nothing of which effects play, so tests compare it before and after a change.
    int count = 0;
    for (const Ref<ParticleSystemHandler>& effect : root.GetComponentsInChildren<ParticleSystemHandler>())
        count += effect->Owner()->IsActiveInHierarchy() && effect->IsPlaying() ? 1 : 0;
    return count;
}

// The bears that a screen or a popup draws of its own.
std::vector<Ref<Skeleton>> BearsOf(const Component& view) {
    std::vector<Ref<Skeleton>> bears;
    // Bears are told from other skeletons by their rig. The list may be empty, and a caller that
    // loops over it has to check that first.
    for (const Ref<Skeleton>& skeleton : view.Owner()->GetComponentsInChildren<Skeleton>())
        if (skeleton->GetRig() == Resources::Load<Rig>("rigs/bear"))
            bears.push_back(skeleton);
    return bears;
}

// The pictures of a world's atlases, each read once.
class Pictures {
public:
    // Whether the texel at a point of the texture is more opaque than clear.
    bool IsOpaque(const Texture* texture, Vector2 uv) {
        // Read on first use and kept, as one measurement may ask for the same texture thousands of
        // times.
        auto picture = pictures.find(texture);
        if (picture == pictures.end())
            picture = pictures.emplace(texture, texture->ReadPixels()).first;
        const Image& image = picture->second;
        // A coordinate of 1 would land one past the last texel: in a picture 256 wide it gives
        // 256, which is clamped to 255. Rows count from the top while v counts from the bottom,
        // hence the 1 - v.
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(image.width)), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>((1 - uv.y) * static_cast<float>(image.height)), 0, image.height - 1);
        return image.pixels[static_cast<std::size_t>(y) * image.width + x].a >= 128;
    }

private:
    std::map<const Texture*, Image> pictures;
};

// How far what a renderer draws opaquely reaches out of an area of the screen, in pixels of the virtual screen from its
// bottom left corner; 0 when it is all inside. Sampled on the pictures, since the corners of a piece are clear.
float ReachOutOf(const Rect& area, const Renderer& renderer, const Projection& view, Pictures& pictures) {
    // The renderer draws into a list of its own, through the given view, so the measurement needs
    // no frame on the screen.
    DrawList list;
    list.BeginView(view);
    renderer.Draw(list);
    const Vector2 half = Screen::Size() / 2;
    // Dividing by w gives -1 to 1, and adding 1 and scaling by half the screen gives pixels. The
    // result is the largest overshoot over the four sides: 3 for a point three pixels left of the
    // area, negative for one inside.
    const auto out = [&](const ClipPoint& p) {
        const Vector2 at = Vector2(p.x / p.w + 1, p.y / p.w + 1) * half;
        return std::max({area.x - at.x, at.x - area.Max().x, area.y - at.y, at.y - area.Max().y});
    };
    constexpr int STEPS = 12; // along each side of a triangle
    // Starting at 0 keeps points inside the area, whose distance is negative, out of the result.
    float reach = 0;
    for (const DrawList::Batch& batch : list.Batches())
        for (std::size_t i = 0; i < batch.indexCount; i += 3) {
            std::array<const DrawList::ClipVertex*, 3> corners{};
            // Indices count from the batch's own first vertex, not from the start of the list.
            for (std::size_t k = 0; k < 3; ++k)
                corners[k] = &list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i + k]];
            const auto& [a, b, c] = corners;
            // No point of a triangle lies farther out than its farthest corner, so one whose
            // corners do not beat the reach so far can be skipped without sampling.
            if (std::max({out(a->position), out(b->position), out(c->position)}) <= reach)
                continue;
            // The weights u, v and w sum to 1. With 12 steps a side this visits 91 points, edges
            // and corners included.
            for (int j = 0; j <= STEPS; ++j)
                for (int k = 0; j + k <= STEPS; ++k) {
                    const float u = static_cast<float>(j) / STEPS, v = static_cast<float>(k) / STEPS, w = 1 - u - v;
                    // Position and w are blended before the division, so that a point matches its
                    // texture coordinate under perspective too. The depth stays 0 because the
                    // distance does not use it.
                    const ClipPoint at{a->position.x * u + b->position.x * v + c->position.x * w,
                                       a->position.y * u + b->position.y * v + c->position.y * w, 0,
                                       a->position.w * u + b->position.w * v + c->position.w * w};
                    // Clear texels do not count, however far out they lie.
                    if (pictures.IsOpaque(batch.texture, a->uv * u + b->uv * v + c->uv * w))
                        reach = std::max(reach, out(at));
                }
        }
    return reach;
}

} // namespace

TEST(Looks, EveryBearOfTheScreensAndPopupsHoldsTheBatInUse) {
    const struct {
        BitType bat;
        const char* skin;
        const char* colour;
    } bats[] = {{BitType::Snake, "Snake", "NonChameleonColor"}, {BitType::Chameleon, "Chameleon", "ChameleonColor"}};
    for (const auto& b : bats) {
        // A new game for each bat, so that the second one is also put on in a fresh menu.
        TestGame game({.level = 12});
        game.player.WaitForMenu();
        BitManager::Instance()->SetCurrentBitType(b.bat);
        // The skin gives the bat its shape, and the clip on track 1 gives its colour. The ASSERT
        // leaves just this lambda; the test goes on with the next view.
        const auto expectWorn = [&](const Skeleton& bear, std::string_view where) {
            EXPECT_EQ(bear.Skin(), b.skin) << where;
            ASSERT_TRUE(bear.Current(1)) << where;
            EXPECT_EQ(bear.Current(1)->clip->Name(), b.colour) << where;
        };
        const auto expectHeld = [&](const Component& view, std::string_view where) {
            const std::vector<Ref<Skeleton>> bears = BearsOf(view);
            // Without this a view that has lost its bears would pass, since the loop would have
            // nothing to check.
            EXPECT_FALSE(bears.empty()) << where;
            for (const Ref<Skeleton>& bear : bears)
                expectWorn(*bear, where);
        };
        expectWorn(
            *LevelManager::Instance()->CurrentBeatingCharacter()->CharacterAnimationCache()->CharacterAnimation(),
            "in the menu");

        const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
        game.player.StartMatch();
        const Ref<GUITutorialSubScreen> lesson =
            GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game)->Tutorial();
        lesson->ShowAnimatedTutorial(GUITutorialSubScreen::AnimatedTutorialType::BitForceChoose);
        game.RunFor(2.5f);
        expectHeld(*lesson, "the lesson");
        game.player.Press(*lesson, "closeAnimatedTutorialButton");
        const auto state = [] { return LevelManager::Instance()->CurrentLevelState(); };
        // Weak kicks use up the shots. After each one the game either asks for the next aim or
        // finishes the level, and the wait has to accept both.
        while (state() != LevelState::LevelFinish) {
            game.player.WaitForAim();
            game.player.Kick({.elevation = 75, .force = 0.4f});
            game.player.WaitUntil("the next shot or the finish", [&] {
                return state() == LevelState::WaitingKickInGame || state() == LevelState::LevelFinish;
            });
        }
        game.player.WaitUntil("the result", [&] { return popups->IsPopupActive(GUIPopupType::LevelProgressPopup); });
        game.RunFor(1);
        expectHeld(*popups->PopupByType(GUIPopupType::LevelProgressPopup), "LevelProgressPopup");
        // One press is not enough to get from the result back to the menu, where the popups below
        // are opened.
        game.TapKey(Key::Escape);
        game.TapKey(Key::Escape);
        game.player.WaitForMenu();

        for (const GUIPopupType type : {GUIPopupType::MoneyOffline, GUIPopupType::BonusReward, GUIPopupType::GameChest,
                                        GUIPopupType::HistoryPopup}) {
            popups->ShowPopup(type);
            game.RunFor(1);
            // Stops the test before the lines below use a popup that is not there.
            ASSERT_TRUE(popups->PopupByType(type)) << EnumName(type);
            expectHeld(*popups->PopupByType(type), EnumName(type));
            popups->PopupByType(type)->Hide();
            // The next popup has to wait until this one is gone, or it would be asked for while
            // another still shows.
            ASSERT_TRUE(game.RunUntil([&] { return !popups->IsAnyPopupShowing(); })) << EnumName(type);
        }

        const Ref<GUIScreenManager> screens = GUIScreenManager::Instance();
        screens->HideCurrentAndShow(GUIScreenType::Roulette);
        game.RunFor(1);
        expectHeld(*screens->ScreenByType(GUIScreenType::Roulette), "Roulette");
    }
}

TEST(Looks, EveryBatStaysOnTheScreenAsTheBearCheersOnTheResults) {
    constexpr float CHEERS = 5; // seconds: once through the clips of a win
    constexpr float SOIL = 24;  // pixels of ground at the least under the panel, so that it stands clear of the edge
    // All three heights belong to a width of about 2208: 1242 × 16 / 9, 1656 × 4 / 3 and 1019 ×
    // 19.5 / 9. Only the height of the view changes.
    for (const int height : {1242, 1656, 1019}) { // 16:9, 4:3 and 19.5:9, the widest that a window is drawn at
        TestGame game({.level = 1, .upgradeLevel = 12}, {.screenHeight = height});
        game.player.StartMatch();
        const auto state = [] { return LevelManager::Instance()->CurrentLevelState(); };
        while (state() != LevelState::LevelFinish) {
            game.player.WaitForAim();
            // Ideal kicks with a high upgrade are there to win the level, as the clips to be
            // watched are those of a win.
            game.player.KickIdeally();
            game.player.WaitUntil("the next shot or the finish", [&] {
                return state() == LevelState::WaitingKickInGame || state() == LevelState::LevelFinish;
            });
        }
        const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
        game.player.WaitUntil("the result", [&] { return popups->IsPopupActive(GUIPopupType::LevelProgressPopup); });
        game.RunFor(1.2f);
        // A lost level would play other clips, and the measurements below would mean nothing.
        ASSERT_TRUE(LevelManager::Instance()->IsLevelReached());
        const Ref<GUIPopup> popup = popups->PopupByType(GUIPopupType::LevelProgressPopup);
        const Ref<Skeleton> bear = BearsOf(*popup).at(0);
        // The popup is seen through the camera of its own layer, so its corners must be projected
        // by that one and not by the camera of the world.
        const Projection view = Camera::ForLayer(bear->Owner()->GetLayer())->GetProjection();
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        Pictures pictures;
        for (const Rig::Skin& bat : bear->GetRig()->Skins()) {
            // The clips are not restarted for a new bat. Wherever they stand, the seconds that
            // follow cover one full round of them.
            bear->SetSkin(bat.name);
            float reach = 0;
            std::string when;
            for (int tick = 0; tick < static_cast<int>(CHEERS / World::TICK); ++tick) {
                game.Tick();
                // Just the worst moment is kept, with its clip and time, so that a failure tells
                // which pose to look at.
                if (const float past = ReachOutOf(screen, *bear, view, pictures); past > reach) {
                    reach = past;
                    when = fmt::format("{} at {:.2f} s", bear->Current(0)->clip->Name(), bear->Current(0)->time);
                }
            }
            EXPECT_EQ(reach, 0) << bat.name << " at " << height << " high, past the edge by " << reach << " in "
                                << when;
        }

        // The bottom edge rises by the soil and the top stays put: at 1019 high the area runs from
        // 24 to 1019.
        const Rect aboveTheSoil{0, SOIL, screen.width, screen.height - SOIL};
        const Renderer& panel = *popup->GetTransform()->Find("Panel/Board")->GetComponent<Renderer>();
        EXPECT_EQ(ReachOutOf(aboveTheSoil, panel, view, pictures), 0) << "the panel at " << height << " high";
        // The world's origin lies on the ground, so its height on the screen tells how much soil
        // shows.
        EXPECT_GT(CameraController::WorldToScreenPoint({}).y, SOIL) << "the ground at " << height << " high";
    }
}

TEST(Looks, AFlyingPenguinKeepsHisTrailWhenTheBatChanges) {
    FlightGame game(ControlType::SimpleArrow);
    game.player.StartMatch();
    game.ClearTrack();
    game.StopArrowAt(120);
    game.RunFor(0.2f);
    const Ref<SceneObject> pivot = game.Penguin()->GetTransform()->Find("Pivot")->Owner();
    // One effect before the change and one after it: the trail must neither stop nor get a second
    // one beside it.
    ASSERT_EQ(PlayingEffects(*pivot), 1);

    BitManager::Instance()->SetCurrentBitType(BitType::Snake); // whose trail is a slippery one
    game.Tick();
    EXPECT_EQ(PlayingEffects(*pivot), 1);
}

TEST(Looks, TheBearShinesAtEveryUpgrade) {
    FlightGame game;
    game.player.WaitForMenu();
    const Ref<SceneObject> bear = game.Bear()->Owner();
    // The bear may have effects of his own, so the shine is counted on top of them.
    const int before = PlayingEffects(*bear);
    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        game.Bear()->PlayUpgradeJoyAnimation();
        game.Tick();
        EXPECT_EQ(PlayingEffects(*bear), before + 1) << upgrade;
        // The shine must have ended before the second round, which shows that it can start again.
        ASSERT_TRUE(game.RunUntil([&] { return PlayingEffects(*bear) == before; }, 10));
    }
}

TEST(Looks, AfterABadStopThePenguinGetsUpOnceAndWaits) {
    constexpr int FRUITS = 3; // where every landing is a bad stop
    TestGame game({.level = FRUITS});
    game.player.StartMatch();
    FlyingCharacterAnimationCache& looks = *FlightGame::Penguin()->CharacterAnimationCache();
    std::vector<std::pair<FlyingCharacterAnimationType, bool>> started;
    // Listening starts before the kick, so the list holds the clips of the whole shot in order,
    // with their looping flag.
    looks.CharacterAnimation()->OnStart.Add(
        [&](const TrackEntry& entry) { started.emplace_back(looks.TypeByAnimation(entry.clip), entry.isLooping); });
    game.player.Kick({.elevation = 10, .force = 0.4f});
    game.player.WaitForStop();
    // Time for whatever follows the bad stop to begin, including a clip that should not.
    game.RunFor(3);

    using enum FlyingCharacterAnimationType;
    const auto badStop = std::ranges::find(started, std::pair{Collision, false});
    // Both checks guard the reading of the next entry below.
    ASSERT_NE(badStop, started.end());
    ASSERT_NE(std::next(badStop), started.end());
    // Not looping: he gets up a single time.
    EXPECT_EQ(*std::next(badStop), std::pair(Idle, false));
}
