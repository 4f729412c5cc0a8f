/*
 * Feeds touches, mouse moves and keys through the world and compares the order of the resulting
 * events with the diary. The button tests cover clicks, input locks and several fingers; the mouse
 * and touch tests listen to TouchManager directly; the scrolling tests drag lists and compare
 * where the content comes to rest. Since each input call ticks the world, a press, a move and a
 * release are seen in separate frames.
 */
#include "InterfaceFixture.h"
#include "engine/time/Time.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"
#include "ui/scroll/spxUIScrollView.h"
#include "ui/sprites/spxSlicedSprite.h"

using namespace engine;
using testing::ElementsAre;

class Buttons : public InterfaceFixture {
protected:
    Buttons() {
        button->OnDown.Add(Note("down"));
        button->OnUp.Add(Note("up"));
        button->OnClick.Add(Note("click"));
        button->OnRelease.Add(Note("release"));
        // This event is static, so a click on another button notes "sound" as well. The tests with
        // two buttons rely on it.
        spxUIItem::OnStaticClick.Add(Note("sound"));
    }

    Ref<spxUIItem> button = Spawn<spxUIItem>("extends: templates/ui/kit/Button");
};

TEST_F(Buttons, ATapClicksAndASlideOffDoesNot) {
    Tap(*button);
    EXPECT_THAT(TakeDiary(), ElementsAre("down", "up", "click", "sound", "release"));
    // The finger goes down on the button and comes up 300 units above it. The button still reports
    // up and release, but no click.
    world.Drag(OnScreen({}), OnScreen({0, 300, 0}));
    EXPECT_THAT(TakeDiary(), ElementsAre("down", "up", "release"));
}

TEST_F(Buttons, AClickThatLocksInputIsHeardOnce) {
    // The lock is taken in the middle of the click. Since locking lets go of a held button, up and
    // release could be reported a second time; the diary must hold them once.
    button->OnClick.Add([&] { GUIManager::InputDisable(button); });
    Tap(*button);
    EXPECT_THAT(diary, ElementsAre("down", "up", "click", "sound", "release"));
}

TEST_F(Buttons, LockingLetsGoOfAHeldButtonUntilEverySenderIsDoneOrGone) {
    const Ref<Component> other = SceneObject::Create("Other")->GetTransform();
    world.Press(OnScreen({}));
    // The held button is let go here, without a click, so the release and the tap that follow add
    // nothing to the diary.
    GUIManager::InputDisable(root);
    GUIManager::InputDisable(root);
    GUIManager::InputDisable(other);
    world.Release(OnScreen({}));
    // One call undoes both locks of the root, as the last tap shows: it clicks though the root
    // never unlocks again. Until then the other sender keeps the input locked.
    GUIManager::InputEnable(root);
    Tap(*button);
    EXPECT_THAT(TakeDiary(), ElementsAre("down", "up", "release"));

    // The other sender never unlocks. Its destruction alone must end its lock.
    Destroy(other->Owner());
    world.Tick();
    Tap(*button);
    EXPECT_THAT(diary, testing::Contains("click"));
}

TEST_F(Buttons, OneShrunkToNothingTakesNoTouches) {
    button->GetTransform()->SetLocalScale({0, 0, 1});
    world.Tap(OnScreen({30, 30, 0}));
    EXPECT_TRUE(diary.empty());
}

TEST_F(Buttons, EachFingerHoldsItsOwnWithMultiTouch) {
    const auto other = Spawn<spxUIItem>("{extends: templates/ui/kit/Button, position: [0, 300]}");
    other->OnClick.Add(Note("other"));
    const auto pressBoth = [&] {
        world.Press(OnScreen({}));
        world.Press(OnScreen({0, 300, 0}), 1);
        world.Release(OnScreen({0, 300, 0}), 1);
        world.Release(OnScreen({}));
        return TakeDiary();
    };
    // With a single touch, the second press takes over: the first button gets up and release
    // without a click, and lifting its finger later adds nothing.
    EXPECT_THAT(pressBoth(), ElementsAre("down", "up", "release", "other", "sound"));
    spxUIManager::Instance()->SetUseMultiTouch(true);
    // With multi-touch the first button stays held through the other's click and then clicks
    // itself.
    EXPECT_THAT(pressBoth(), ElementsAre("down", "other", "sound", "up", "click", "sound", "release"));

    // The lock taken in this click lets go of the first button before the static event is raised,
    // so up and release stand ahead of "sound", and the first button gets no click. The lock
    // stays, so this case has to be the last.
    other->OnClick.Add([&] { GUIManager::InputDisable(other); });
    EXPECT_THAT(pressBoth(), ElementsAre("down", "other", "up", "release", "sound"));
}

TEST_F(Buttons, APushedLookIsUndoneOnlyAfterAPush) {
    const auto face = Spawn<spxSlicedSprite>(R"(
        position: [0, 300]
        spxUIItem: {}
        spxSlicedSprite: {sprite: ui/button_green, dimensions: [200, 100], createBoxCollider: true}
        GUIButtonStateSwitcher:
          {buttonSprite: ., normalSpriteName: button_green, pressedSpriteName: button_grey, pressedOffset: -4})");
    const auto look = [&] {
        return std::tuple(face->CurrentSprite()->name, face->Dimensions().y, face->GetTransform()->LocalPosition().y);
    };
    // Switching the object off and on before any push must not undo an offset that was never
    // applied.
    face->Owner()->SetActive(false);
    face->Owner()->SetActive(true);
    EXPECT_EQ(look(), std::tuple("button_green", 100, 300));
    world.Press(OnScreen({0, 300, 0}));
    // An offset of -4 lowers the position from 300 to 296 and takes twice as much off the height,
    // from 100 to 92.
    EXPECT_EQ(look(), std::tuple("button_grey", 92, 296));
    world.Release(OnScreen({0, 300, 0}));
    EXPECT_EQ(look(), std::tuple("button_green", 100, 300));
}

class Mouse : public InterfaceFixture {
protected:
    Mouse() : InterfaceFixture("TouchManager: {useMouse: true}") {}
};

TEST_F(Mouse, IsHeldUntilItLeavesTheTapDistance) {
    TouchManager::TouchBeganEvent.Add(Note("began"));
    TouchManager::TouchHoldEvent.Add(Note("hold"));
    TouchManager::TouchMoveEvent.Add(Note("move"));
    TouchManager::TouchEndedEvent.Add(Note("ended"));
    TouchManager::MoveLeftEvent.Add(Note("left"));
    world.Press({100, 100});
    // Ten pixels are still within the tap distance and count as holding; the jump to 400 leaves
    // it. The idle tick afterwards must not turn the touch back into a hold.
    world.Move({110, 100});
    world.Move({400, 100});
    world.Tick();
    world.Release({400, 100});
    world.TapKey(Key::Left);
    EXPECT_THAT(diary, ElementsAre("began", "hold", "hold", "move", "move", "ended", "left"));
}

TEST_F(Mouse, HoversAndClicks) {
    const auto button = Spawn<spxUIItem>("{extends: templates/ui/kit/Button, spxUIItem: {isHoverEnabled: true}}");
    button->OnHoverOver.Add(Note("over"));
    button->OnClick.Add(Note("click"));
    button->OnHoverOut.Add(Note("out"));
    // A move without a press is enough to hover. The click in between must neither repeat "over"
    // nor cause an early "out".
    world.Move(OnScreen({}));
    Tap(*button);
    world.Move({0, 0});
    EXPECT_THAT(diary, ElementsAre("over", "click", "out"));
    EXPECT_EQ(button->GetTouch().fingerId, spxUITouch::MOUSE_POINTER_FINGER_ID);
}

using Touches = InterfaceFixture;

TEST_F(Touches, OnlyTheFirstFingerIsFollowed) {
    SharedTouch followed;
    // The touch is shared, so the checks below see later input through the same object. A "began"
    // from the second finger would replace it, and the positions would no longer match.
    TouchManager::TouchBeganEvent.Add([&](SharedTouch touch) { followed = std::move(touch); });
    TouchManager::TouchEndedEvent.Add(Note("ended"));
    world.Press({100, 100});
    world.Press({500, 500}, 1);
    world.Move({100, 110});
    // The delta is the old position minus the new one, 100 - 110 = -10, so a finger moving up has
    // a negative y.
    EXPECT_EQ(followed->delta, Vector2(0, -10));
    EXPECT_EQ(followed->GetTouchMoveDirection(), TouchInfo::TouchMoveDirection::UP);
    world.Release({100, 120});
    world.Release({500, 500}, 1);
    EXPECT_EQ(followed->position, Vector2(100, 120));
    // The finger ended 20 pixels from where it began, which still counts as a tap.
    EXPECT_TRUE(followed->IsTap());
    EXPECT_THAT(diary, ElementsAre("ended"));
}

class Scrolling : public InterfaceFixture {
protected:
    Ref<spxUIScrollView> SpawnList() {
        // The window is 400 high around the centre of the screen, from -200 to 200. Seen lies 200
        // below the top of the content, at the centre, while Masked, 600 below it, is at -400 and
        // outside.
        const auto list = Spawn<spxUIScrollView>(R"(
            extends: templates/ui/kit/ScrollList
            with: {size: [800, 400], length: 500}
            /Top/Center/Content/Seen: {extends: templates/ui/kit/Button, position: [0, -200]}
            /Top/Center/Content/Masked: {extends: templates/ui/kit/Button, position: [0, -600]})");
        for (const Ref<spxUIItem>& button : list->ContentContainer()->GetComponentsInChildren<spxUIItem>())
            button->OnClick.Add(Note(button->Name()));
        return list;
    }
};

TEST_F(Scrolling, OnlyATapInsideTheWindowClicksARow) {
    const Ref<spxUIScrollView> list = SpawnList();
    world.Tap(OnScreen({0, -400, 0}));
    world.Tap(OnScreen({}));
    // The drag begins on Seen, but it scrolls the list, so no second entry may appear.
    world.Drag(OnScreen({}), OnScreen({0, 150, 0}));
    EXPECT_THAT(diary, ElementsAre("Seen"));
    EXPECT_GT(list->ContentOffsetValue(), 100);
}

TEST_F(Scrolling, SpringsBackToEitherEnd) {
    const Ref<spxUIScrollView> list = SpawnList();
    // The first pull goes past the start and must return to 0. The second goes 600 along a content
    // of length 500 and must return to 500.
    for (const auto& [pull, rest] : {std::pair(-400.0f, 0.0f), {600.0f, 500.0f}}) {
        world.Drag(OnScreen({300, 0, 0}), OnScreen({300, pull, 0}), 5);
        world.RunFor(2);
        EXPECT_FLOAT_EQ(list->ContentOffsetValue(), rest);
    }
}

TEST_F(Scrolling, GlidesToWhereItForetoldEvenInAPausedGame) {
    const Ref<spxUIScrollView> list = SpawnList();
    EXPECT_EQ(list->CalculateDestinationValue(10, 0, 500), 0); // no frame has passed yet
    // The glide has to run on real time, as scaled time stands still. The forecast is read after
    // the finger is lifted, and the content must end within 0.01 of it.
    Time::SetTimeScale(0);
    world.Drag(OnScreen({300, 0, 0}), OnScreen({300, 100, 0}), 5);
    const float foretold = list->CalculateDestinationValue(20, 0, 500);
    EXPECT_GT(foretold, list->ContentOffsetValue() + 100);
    world.RunFor(2);
    EXPECT_NEAR(list->ContentOffsetValue(), foretold, 0.01f);
}

TEST_F(Scrolling, AStripSnapsToACardAndSurvivesHavingNone) {
    const auto strip = Spawn<spxUIScrollView>("{extends: templates/ui/kit/ScrollStrip, with: {length: 800}}");
    strip->OnStartSnap.Add(Note("snap"));
    // With no card in the content there is nothing to snap to, so the drag must end without the
    // event.
    world.Drag(OnScreen({}), OnScreen({200, 0, 0}));
    world.RunFor(2);
    EXPECT_TRUE(diary.empty());

    for (const float x : {0, 400, 800})
        SceneObject::Create("Card", strip->ContentContainer())->GetTransform()->SetLocalPosition({x, 0, 0});
    // A pull of 300 ends nearer to the card at 400 than to the one at 0. Content moved to the left
    // has a negative offset, hence -400.
    world.Drag(OnScreen({}), OnScreen({-300, 0, 0}), 40);
    world.RunFor(2);
    EXPECT_FLOAT_EQ(strip->ContentOffsetValue(), -400);
}
