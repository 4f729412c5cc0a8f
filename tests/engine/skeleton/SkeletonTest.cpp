/*
 * Plays the clips of a small two-bone rig and checks the events heard, the place of the hand bone
 * and the area drawn. The fixture defines atlas and rig as text, spawns a skeleton with a child
 * that follows the hand, and records its callbacks as strings. Tests drive time mostly through
 * Advance, so one call can cross several events, loops or queued clips. The last tests turn to
 * content: error messages, the check for empty clips, and the bounds of the rigs found under
 * rigs/.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/assets/ContentCheck.h"

#include "engine/render/DrawList.h"
#include "engine/skeleton/Rig.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

const std::string ATLAS = R"(
class: SpriteAtlas
sprites:
  - {name: arm, area: [0, -10, 200, 20]}
  - {name: club, area: [0, -10, 300, 20]}
)";

const std::string PUPPET = R"(class: Rig
art: [puppet]
mix: 0.2
bones:
  shoulder: [root, 0, 0]
  hand: [shoulder, 100, 0]
slots:
  arm: {bend: [shoulder, hand]}
skins:
  Armed: {arm: club}
  Bare: {arm: none}
poses:
  down: {shoulder: {r: 90}}
clips:
  Rest: {length: 1}
  Drop:
    length: 1
    keys: {0: rest, 1 linear: [down, {hand: {x: 10}}]}
    events: {0: Ready, 0.5: [Step, 2], 1: Done}
  Quick: {extends: Drop, speed: 2, tracks: {hand.x: {0: 50}}}
  Left: {length: 1, tracks: {shoulder.r: {0: 170}}}
  Right: {length: 1, tracks: {shoulder.r: {0: -170}}}
  Reach: {length: 1, waves: {hand.x: [40, 1, 0.25]}}
  Fold: {length: 1, tracks: {hand.r: {0: 90}}}
)";

class SkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        // The atlas comes first because the rig names it as its art.
        world.Define("art/rigs/puppet", ATLAS);
        world.Define("rigs/puppet", PUPPET);
        skeleton = world.Spawn<Skeleton>("Skeleton: {rig: rigs/puppet}\n/Hand: {BoneFollower: {bone: hand}}");
        skeleton->OnStart.Add([this](const TrackEntry& entry) { heard.push_back("start " + entry.clip->Name()); });
        skeleton->OnComplete.Add([this](const TrackEntry& entry) { heard.push_back("end " + entry.clip->Name()); });
        skeleton->OnEvent.Add([this](const TrackEntry&, const ClipEvent& event) {
            heard.push_back(fmt::format("{} {}", event.name, event.value));
        });
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Advances first and then measures, so successive calls add up; zero seconds checks the pose
    // without moving time.
    void ExpectHandAfter(float seconds, Vector2 expected) {
        skeleton->Advance(seconds);
        const Vector2 hand = skeleton->GetTransform()->Find("Hand")->Position().XY();
        EXPECT_LT((hand - expected).Length(), 0.1f) << hand.x << ", " << hand.y;
    }

    // Measures the vertices really drawn, unlike WorldBounds. With nothing drawn the box keeps its
    // zero size.
    Bounds Drawn() const {
        DrawList list;
        list.BeginView({});
        skeleton->Draw(list);
        Bounds bounds;
        for (const DrawList::ClipVertex& vertex : list.Vertices())
            bounds.Encapsulate(Vector3{vertex.position.x, vertex.position.y, 0});
        return bounds;
    }

    TestWorld world;
    Ref<Skeleton> skeleton;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(SkeletonTest, OneLongStepSkipsNoEventOrLoop) {
    skeleton->SetAnimation(0, "Drop", true);
    EXPECT_THAT(Heard(), ElementsAre("start Drop"));
    // The step covers two full loops of 1 second and 0.1 of a third. Events at 0 fire again in
    // each loop, and the one at the very end comes before the completion. An event given without a
    // number carries 0.
    skeleton->Advance(2.1f);
    EXPECT_THAT(Heard(), ElementsAre("Ready 0", "Step 2", "Done 0", "end Drop", "Ready 0", "Step 2", "Done 0",
                                     "end Drop", "Ready 0"));
}

TEST_F(SkeletonTest, QueuedClipsTakeOverAtCompletionOrAfterTheirDelay) {
    skeleton->SetAnimation(0, "Left", true);
    skeleton->Advance(1.5f);
    Heard();
    skeleton->AddAnimation(0, "Drop", false);
    // Left is halfway through its loop, so Drop starts 0.5 seconds into the next step. Rest cuts
    // it off 0.75 seconds later, before its Done event and without a completion, and has run 1.5 -
    // 0.5 - 0.75 = 0.25 seconds.
    const auto last = skeleton->AddAnimation(0, "Rest", false, 0.75f);
    skeleton->Advance(1.5f);
    EXPECT_THAT(Heard(), ElementsAre("end Left", "start Drop", "Ready 0", "Step 2", "start Rest"));
    EXPECT_FLOAT_EQ(last->time, 0.25f);

    skeleton->Advance(5);
    // Rest has already completed, so the added clip does not wait for another completion and gets
    // the whole half second.
    skeleton->AddAnimation(0, "Left", false);
    skeleton->Advance(0.5f);
    EXPECT_THAT(Heard(), ElementsAre("end Rest", "start Left"));
    EXPECT_FLOAT_EQ(skeleton->Current(0)->time, 0.5f);
}

TEST_F(SkeletonTest, ACallbackMaySetAnotherClip) {
    skeleton->OnEvent.Add([this](const TrackEntry&, const ClipEvent& event) {
        // Replacing the clip from inside its own event must drop the rest of it, so Done is not
        // heard, and the queued Right with it. The recorder from SetUp was added earlier, so it
        // notes the event before the new start.
        if (event.name == "Step")
            skeleton->SetAnimation(0, "Left", false);
    });
    skeleton->OnComplete.Add([this](const TrackEntry&) { skeleton->ClearTracks(); });
    skeleton->SetAnimation(0, "Drop", false);
    skeleton->AddAnimation(0, "Right", true);
    world.RunFor(3);
    EXPECT_THAT(Heard(), ElementsAre("start Drop", "Ready 0", "Step 2", "start Left", "end Left"));
    EXPECT_FALSE(skeleton->Current(0));
}

TEST_F(SkeletonTest, PosesFollowTheFileWithYDownAndAnglesClockwise) {
    skeleton->SetAnimation(0, "Drop", false);
    // Halfway through, the shoulder has turned 45 of 90 degrees clockwise and the hand has moved
    // out 5 of 10, to 100 + 5.
    ExpectHandAfter(0.5f, Direction(-45) * 105);
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, "Quick", false);
    skeleton->flipX = true;
    // At speed 2, a quarter second reaches the middle of the clip. Its own track replaces the
    // inherited offset, giving 100 + 50, and flipX mirrors -45 degrees to -135.
    ExpectHandAfter(0.25f, Direction(-135) * 150);
    ExpectHandAfter(9, {0, -150});
}

TEST_F(SkeletonTest, AHigherTrackReplacesOnlyWhatItTouchesAndCanBeHeldStill) {
    skeleton->SetAnimation(0, "Drop", false);
    const auto held = skeleton->SetAnimation(2, "Reach", false);
    // With a time scale of 0 the wave stays where its time is set: 40 at time 0, -40 at 0.5. It
    // replaces Drop's offset of 10 but leaves the shoulder alone, so the hand lies at 140, then
    // 60, and at 110 once the track is cleared.
    held->timeScale = 0;
    ExpectHandAfter(1, {0, -140});
    Heard();
    held->time = 0.5f;
    ExpectHandAfter(1, {0, -60});
    skeleton->ClearTrack(2);
    ExpectHandAfter(1, {0, -110});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SkeletonTest, FadesTurnTheShortWayAndNeverJump) {
    skeleton->SetAnimation(0, "Left", true);
    ExpectHandAfter(0.1f, Direction(-170) * 100);
    skeleton->SetAnimation(0, "Right", true);
    // The first clip shows at full strength, but a change fades over the rig's mix of 0.2 seconds,
    // starting from the pose on show. Half of that from 170 to -170 passes through 180; the long
    // way round would put the hand at +100.
    ExpectHandAfter(0, Direction(-170) * 100);
    ExpectHandAfter(0.1f, {-100, 0});
    // Set in the middle of a fade, so the new fade must start from the mixed pose and not from
    // either clip.
    skeleton->SetAnimation(0, "Rest", true);
    ExpectHandAfter(0, {-100, 0});
    ExpectHandAfter(0.2f, {100, 0});
}

TEST_F(SkeletonTest, SkinsSwapPiecesAndBendsFollowTheirChain) {
    EXPECT_NEAR(Drawn().Max().x, 200, 0.1f);
    skeleton->SetSkin("Armed");
    skeleton->SetAnimation(0, "Fold", false);
    // The club is 300 long and folds down at the hand, 100 out, so 200 of it hangs below.
    // WorldBounds must still allow for its full length.
    EXPECT_NEAR(Drawn().Min().y, -200, 0.1f);
    EXPECT_LT(Drawn().Max().x, 125);
    EXPECT_LE(skeleton->WorldBounds().Min().y, -300);
    skeleton->SetSkin("Bare");
    EXPECT_EQ(Drawn().size, Vector3());
    EXPECT_THROW(skeleton->SetSkin("Muddy"), std::invalid_argument);
}

TEST_F(SkeletonTest, AMistakeInARigNamesItsLine) {
    const struct {
        std::string clip;
        std::string message;
    } cases[] = {{"{length: 1, keys: {0: up}}", "no pose 'up'"},
                 {"{length: 1, keys: {0 softly: rest}}", "0 softly"},
                 {"{length: 1, keys: {0: {foot: {r: 1}}}}", "no bone 'foot'"},
                 {"{length: 1, tracks: {hand.a: {0: 1}}}", "no slot 'hand'"},
                 {"{length: 1, tracks: {arm: {0: leg}}}", "no piece 'leg'"},
                 {"{length: 1, waves: {hand.z: [1, 1]}}", "no channel 'z'"},
                 {"{length: 1, events: {2: Late}}", "within the clip"},
                 {"{length: 0}", "above 0"},
                 {"{extends: Bad}", "extends itself"}};
    int count = 0;
    for (const auto& c : cases) {
        // A fresh path for each case keeps the definitions apart.
        const std::string path = fmt::format("rigs/bad{}", ++count);
        EXPECT_THAT([&] { world.Define<Rig>(path, PUPPET + "  Bad: " + c.clip); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":25:"), HasSubstr(c.message))));
    }
}

TEST_F(SkeletonTest, AClipThatDoesNothingFailsTheContentCheck) {
    // Cue moves nothing but raises an event, so it counts as doing something; Still only rests and
    // is reported. The new clips replace those of the puppet, whose text is cut off before them.
    world.Define("rigs/idle", "clips: {Cue: {length: 1, events: {0: Go}}, Still: {length: 1, keys: {0: rest}}}\n" +
                                  PUPPET.substr(0, PUPPET.find("clips:")));
    ContentCheck check;
    check.CheckResource("rigs/idle");
    EXPECT_THAT(check.Errors(), testing::ElementsAre(HasSubstr("the clip Still is empty")));
}

TEST_F(SkeletonTest, EveryClipOfTheGameDrawsInsideItsSkeletonsBounds) {
    // The follower names the bone hand, which other rigs need not have.
    skeleton->GetTransform()->Find("Hand")->Owner()->SetActive(false);
    for (const std::string& path : Resources::List("rigs/")) {
        skeleton->SetRig(Resources::Load<Rig>(path));
        for (const Clip& clip : skeleton->GetRig()->Clips()) {
            skeleton->SetAnimation(0, clip, false);
            skeleton->Advance(clip.Duration() / 2);
            Bounds both = Drawn();
            // Drawing inside the bounds means that adding them to the drawn box gives back exactly
            // their size. One pose is tried for each clip, at half its length.
            both.Encapsulate(skeleton->WorldBounds());
            EXPECT_FLOAT_EQ(both.size.Length(), skeleton->WorldBounds().size.Length()) << path << " " << clip.Name();
        }
    }
}
