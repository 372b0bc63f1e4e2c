/*
 * Checks how presses, drags and typed text reach UI controls, by laying out boxes in a scene and
 * sending pointer or key events at them. Some tests use the scene's driver, which accepts a
 * hierarchy path, an object or a screen point; others fill the engine's input and step frames so
 * that the cameras read it. The hit test picks one object, whose listener or control then writes
 * to a local log or counter that the test compares. Callbacks capture these locals by reference,
 * so no event may fire after they are gone. Points are measured from the centre: a box at 0, 0
 * with width 200 covers x -100 to 100.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/events/EventDelegate.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/events/UIEventListener.h"
#include "engine/ui/events/UIHitTest.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIPopupList.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/controls/UIToggle.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/MalformedUtf8.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace uitest;

namespace {

// Collects the names of clicked buttons in click order. The wired handlers hold this object's
// address, so it must stay in place, neither copied nor moved, for as long as a button can still
// fire.
struct Clicks {
    std::vector<std::string> log;
    void Wire(UISprite* s) {
        // The name is copied into the handler, so the click does not have to reach back to the
        // sprite for it.
        std::string name = s->gameObject()->name();
        s->gameObject()->AddComponent<UIButton>()->onClick.Add([this, name] { log.push_back(name); });
    }
};

}  // namespace

TEST(UiEventDelegate, RunsInOrderAndToleratesChangesDuringExecution) {
    EventDelegateList list;
    std::vector<int> seen;
    // Declared ahead of the first callback, which captures it by reference: the token is only
    // assigned further down, yet it is read when the callback runs.
    EventDelegateList::Token second = 0;
    list.Add([&] {
        seen.push_back(1);
        list.Remove(second);              // removed before its turn: not called
        list.Add([&] { seen.push_back(9); });  // added during the run: waits for the next
    });
    second = list.Add([&] { seen.push_back(2); });
    list.Add([&] { seen.push_back(3); }, /*oneShot=*/true);
    // Callback 1 removes 2 and adds a 9, then the one-shot 3 runs, which gives 1, 3.
    list.Execute();
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    seen.clear();
    // The one-shot 3 is used up and the first 9 is now due, which gives 1, 9. Callback 1 also
    // removes the same token again, so removing an entry that is already gone must be harmless.
    list.Execute();
    EXPECT_EQ(seen, (std::vector<int>{1, 9}));  // the second 9 was added during this run
    list.Clear();
    EXPECT_TRUE(list.empty());

    UiScene s;
    GameObject* owner = s.Child("Owner");
    EventDelegateList owned;
    int calls = 0;
    // A callback added with an owner lives only as long as that object: after Destroy it is
    // neither called nor counted.
    owned.Add(owner, [&] { ++calls; });
    Destroy(owner);
    owned.Execute();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(owned.Count(), 0);
}

TEST(UiHitTest, TopmostWidgetTakesTheTouchAndACoverSwallowsIt) {
    UiScene s;
    Clicks clicks;
    UIPanel* track = s.Panel("Track", 0);
    // Covers x -100 to 100. The lock below is shifted by 50 and covers -50 to 150, so the button's
    // centre is hidden while x -80 stays open.
    UISprite* button = s.Box("Button", track->gameObject(), 0, 0, 200, 100, 5);
    clicks.Wire(button);

    EXPECT_TRUE(s.driver.Click("Root/Track/Button"));
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Button"}));

    // A lock overlay in the same panel at a higher depth swallows the click.
    UISprite* lock = s.Box("Lock", track->gameObject(), 50, 0, 200, 100, 6);
    // Click aims at the button's centre and reports failure when another widget takes the touch
    // there.
    EXPECT_FALSE(s.driver.Click("Root/Track/Button"));
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(0, 0)), lock->gameObject());
    EXPECT_EQ(clicks.log.size(), 1u);
    // Outside the overlay the button is reachable.
    EXPECT_EQ(s.driver.ClickAt(UiScene::Screen(-80, 0)), button->gameObject());
    // The log grows only with clicks that reach the button: two so far, and four after the faded
    // and the inactive cover.
    EXPECT_EQ(clicks.log.size(), 2u);

    // A faded-out or inactive cover takes nothing.
    lock->SetAlpha(0);
    EXPECT_TRUE(s.driver.Click(button->gameObject()));
    lock->SetAlpha(1);
    lock->gameObject()->SetActive(false);
    EXPECT_TRUE(s.driver.Click(button->gameObject()));
    lock->gameObject()->SetActive(true);

    // A modal dialog in a deeper panel wins even with a low widget depth.
    UIPanel* dialog = s.Panel("Dialog", 10);
    // Widget depth 0 in a panel of depth 10 beats the button's depth 5 in a panel of depth 0, so
    // panel depth is compared before widget depth.
    UISprite* filter = s.Box("Filter", dialog->gameObject(), 0, 0, 1280, 720, 0);
    EXPECT_FALSE(s.driver.Click(button->gameObject()));
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(-80, 0)), filter->gameObject());
    // A cover folded flat (scale 0 on an axis) has no area.
    filter->transform()->SetLocalScale({1, 0, 1});
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(-80, 0)), button->gameObject());
    // Still four: the click under the dialog was swallowed, and the last check only asks for the
    // hit without clicking.
    EXPECT_EQ(clicks.log.size(), 4u);
}

// A second screen loaded beside the first: its own root and camera, its own virtual size.
GameObject* Layout(UiScene& s, const std::string& name, int height) {
    GameObject* root = GameObject::Create(name);
    auto* r = root->AddComponent<UIRoot>();
    r->manualHeight = height;
    // Integer arithmetic, so the order matters: 720 * 16 / 9 is 1280, whereas 16 / 9 worked out
    // first would give 1.
    r->manualWidth = height * 16 / 9;
    GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    (void)s;
    return root;
}

// Every loaded layout has a camera; a press through the devices still reaches one widget, once.
TEST(UiHitTest, APressActsOnceAcrossEveryLayoutLoaded) {
    UiScene s;
    GameObject* garage = Layout(s, "Garage", 720);
    Layout(s, "CareerList", 720);
    UISprite* upgrade = s.Box("Upgrade", garage, 0, 0, 200, 100, 2);
    // Lower depth and larger, so it lies under the upgrade button at both points used here; any
    // count on it means a press went through.
    UISprite* below = s.Box("Below", nullptr, 0, 0, 400, 400, 1);
    int upgrades = 0, belows = 0;
    UIEventListener::Get(upgrade->gameObject())->onClick = [&] { ++upgrades; };
    UIEventListener::Get(below->gameObject())->onClick = [&] { ++belows; };
    // One frame passes before any input is set, so the new objects have been through a frame when
    // the press arrives.
    s.fx.Step();
    auto& in = s.fx.engine().input();
    // The mouse...
    in.SetMousePosition(UiScene::Screen(0, 0));
    // Down and up are set in separate frames, because each state has to be seen by a Step to count
    // as a press and then a release.
    in.SetKey(KeyCode::Mouse0, true);
    s.fx.Step();
    in.SetKey(KeyCode::Mouse0, false);
    s.fx.Step();
    // ...and a finger.
    in.SetTouches({Touch{3, UiScene::Screen(10, 0), {0, 0}, TouchPhase::Began}});
    s.fx.Step();
    in.SetTouches({Touch{3, UiScene::Screen(10, 0), {0, 0}, TouchPhase::Ended}});
    s.fx.Step();
    // One click from the mouse and one from the finger. A larger number would mean that the camera
    // of another layout had handled the same press again.
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(belows, 0);
}

// A layout of another virtual size is touched where it is drawn: a 360-high root on a 720-high
// screen shows each of its units as two pixels.
TEST(UiHitTest, EachBoxIsTestedInItsOwnRootsSpace) {
    UiScene s;
    GameObject* small = Layout(s, "Small", 360);
    // Spans 75 to 125 in its own units, which is 150 to 250 pixels from the centre of the screen.
    UISprite* box = s.Box("Box", small, 100, 0, 50, 50, 0);
    EXPECT_EQ(s.driver.ScreenPointOf(box->gameObject()), UiScene::Screen(200, 0));
    // The two probes tell the spaces apart: 240 is on the box only when units are doubled, and 120
    // would be on it only if they were not.
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(240, 0)), box->gameObject());
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(120, 0)), nullptr);
}

// At equal depth the widget drawn later is on top, across layouts too; showing a widget again
// draws it last.
TEST(UiHitTest, AtEqualDepthTheWidgetDrawnLaterTakesTheTouch) {
    UiScene s;
    GameObject* other = Layout(s, "Other", 720);
    UISprite* first = s.Box("First", nullptr, 0, 0, 100, 100, 3);
    UISprite* second = s.Box("Second", other, 0, 0, 100, 100, 3);
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(0, 0)), second->gameObject());
    // The list runs from the topmost widget down, and the covered one is still in it.
    EXPECT_EQ(UIHitTest::AllAt(UiScene::Screen(0, 0)),
              (std::vector<GameObject*>{second->gameObject(), first->gameObject()}));
    // Hiding and showing moves the first box behind the second in drawing order, which puts it on
    // top although no depth has changed.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(0, 0)), first->gameObject());
    // The reason names the covering widget by its path from the root.
    EXPECT_EQ(s.driver.WhyNotTappable(second->gameObject()), "it is covered by \"Root/First\"");
}

// A handler wired beside a button (as layouts wire theirs) never fires past the disabled button,
// and the button still covers what lies below.
TEST(UiHitTest, NothingOnADisabledButtonsObjectHearsThePress) {
    UiScene s;
    UISprite* below = s.Box("Below", nullptr, 0, 0, 300, 300, 0);
    UISprite* next = s.Box("Next", nullptr, 0, 0, 100, 100, 1);
    auto* button = next->gameObject()->AddComponent<UIButton>();
    std::vector<std::string> log;
    UIEventListener::Get(below->gameObject())->onClick = [&] { log.push_back("below"); };
    auto* l = UIEventListener::Get(next->gameObject());
    l->onClick = [&] { log.push_back("click"); };
    l->onPress = [&](bool down) { log.push_back(down ? "press" : "release"); };
    s.fx.Step();
    // Two separate switches are tried in turn: SetIsEnabled changes the button's own state,
    // SetEnabled turns the component off. Either one alone must silence the listener on the same
    // object.
    button->SetIsEnabled(false);
    // The disabled button is still the object hit, so the box below hears nothing either.
    EXPECT_EQ(s.driver.ClickAt(UiScene::Screen(0, 0)), next->gameObject());
    button->SetEnabled(false);
    button->SetIsEnabled(true);
    s.driver.ClickAt(UiScene::Screen(0, 0));
    EXPECT_TRUE(log.empty());
    // With both switches on again, one click gives the full sequence. The log was empty until
    // here, so these three entries come from this click alone.
    button->SetEnabled(true);
    s.driver.ClickAt(UiScene::Screen(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
}

TEST(UiHitTest, ClippingPanelHidesTouchesOutsideItsWindow) {
    UiScene s;
    UIPanel* list = s.Panel("List", 1);
    list->clipping = Clipping::SoftClip;
    // Centre x, centre y, width, height: the window covers x -100 to 100. The item covers 50 to
    // 150, so 90 lies in both and 120 lies on the clipped part.
    list->baseClipRegion = {0, 0, 200, 100};
    UISprite* item = s.Box("Item", list->gameObject(), 100, 0, 100, 80, 1);
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(90, 0)), item->gameObject());
    EXPECT_EQ(s.driver.HitAt(UiScene::Screen(120, 0)), nullptr);  // on the item, outside the window
}

TEST(UiButton, DisabledButtonShowsItsColourAndSwallowsClicks) {
    UiScene s;
    Clicks clicks;
    UISprite* below = s.Box("Below", nullptr, 0, 0, 300, 300, 0);
    clicks.Wire(below);
    UISprite* sprite = s.Box("Button", nullptr, 0, 0, 100, 100, 1);
    // An unusual colour, so that getting it back later shows the button remembered the widget's
    // own colour and not some preset.
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* button = sprite->gameObject()->AddComponent<UIButton>();
    int clicked = 0;
    UIButton* seenCurrent = nullptr;
    button->onClick.Add([&] {
        ++clicked;
        seenCurrent = UIButton::current();
    });
    s.fx.Step();  // start: the default colour is taken from the widget

    button->SetIsEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(sprite->color(), button->disabledColor);
    // The result is not checked here; what matters is that neither this button nor the one below
    // records a click.
    s.driver.Click("Root/Button");
    EXPECT_EQ(clicked, 0);
    EXPECT_TRUE(clicks.log.empty());  // the disabled button still covers what lies below

    button->SetIsEnabled(true);
    EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 1));
    // Press and release are sent separately so that the colour can be read while the button is
    // held.
    s.driver.Press(UiScene::Screen(0, 0));
    EXPECT_EQ(sprite->color(), button->pressed);
    s.driver.Release(UiScene::Screen(0, 0));
    EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(seenCurrent, button);
    // current() names the button only while its callbacks run, so a handler has to read it during
    // the call, as the one above does.
    EXPECT_EQ(UIButton::current(), nullptr);
}

TEST(UiCamera, PressDragAndReleaseEvents) {
    UiScene s;
    UISprite* pad = s.Box("Pad", nullptr, 0, 0, 400, 400, 0);
    auto* l = UIEventListener::Get(pad->gameObject());
    std::vector<std::string> log;
    Vector2 dragged{0, 0};
    l->onPress = [&](bool p) { log.push_back(p ? "press" : "release"); };
    l->onDragStart = [&] { log.push_back("dragStart"); };
    // Sums the deltas, so the check below is on the whole distance and not on how it was divided
    // into moves.
    l->onDrag = [&](const Vector2& d) { dragged += d; };
    l->onDragEnd = [&] { log.push_back("dragEnd"); };
    l->onClick = [&] { log.push_back("click"); };

    // The pad reaches x 200 and the finger leaves it, but the pad that took the press goes on
    // getting the drag and the release. No click follows, and release comes before dragEnd.
    s.driver.Drag(UiScene::Screen(0, 0), UiScene::Screen(300, 0), 3);  // ends outside the pad
    EXPECT_EQ(log, (std::vector<std::string>{"press", "dragStart", "release", "dragEnd"}));
    EXPECT_EQ(dragged, Vector2(300, 0));
    EXPECT_EQ(UICamera::lastTouchPosition(), UiScene::Screen(300, 0));

    log.clear();
    // A move of 2, 1 stays below the drag threshold, so there is no dragStart and the click
    // survives.
    s.driver.Drag(UiScene::Screen(0, 0), UiScene::Screen(2, 1), 1);  // a tiny wobble still clicks
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

    // Press over nothing selects nothing; the touch position is still recorded.
    log.clear();
    // The pad ends at 200 on both axes, so this point is on no widget.
    EXPECT_EQ(s.driver.Press(UiScene::Screen(600, 300)), nullptr);
    s.driver.Release(UiScene::Screen(600, 300));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(UICamera::selectedObject(), nullptr);
}

TEST(UiCamera, ReadsTouchesFromEngineInput) {
    UiScene s;
    UISprite* pad = s.Box("Pad", nullptr, 0, 0, 200, 200, 0);
    int clicks = 0;
    UIEventListener::Get(pad->gameObject())->onClick = [&] { ++clicks; };
    s.fx.Step();
    // The touch keeps its id in both frames, which ties the end to the beginning and makes them
    // one click.
    s.fx.engine().input().SetTouches({Touch{1, UiScene::Screen(0, 0), {0, 0}, TouchPhase::Began}});
    s.fx.Step();
    s.fx.engine().input().SetTouches({Touch{1, UiScene::Screen(0, 0), {0, 0}, TouchPhase::Ended}});
    s.fx.Step();
    EXPECT_EQ(clicks, 1);
}

TEST(UiToggle, GroupKeepsOneOptionOnAndStartsSilently) {
    UiScene s;
    std::vector<UIToggle*> options;
    std::vector<std::string> changes;
    // Options sit at x -300, 0 and 300, each 100 wide, so they never overlap and a click hits
    // exactly one.
    for (int i = 0; i < 3; ++i) {
        UISprite* sprite = s.Box("Option" + std::to_string(i), nullptr, -300.0f + 300.0f * static_cast<float>(i), 0, 100, 100, 1);
        auto* knob = s.Child("Knob", sprite->gameObject())->AddComponent<UISprite>();
        auto* t = sprite->gameObject()->AddComponent<UIToggle>();
        t->group = 4;
        t->activeSprite = knob;
        t->startsActive = i == 1;
        // The handler reads current() instead of capturing the toggle, so each entry also proves
        // that current() is the one that changed.
        t->onChange.Add([&changes] {
            changes.push_back(UIToggle::current()->gameObject()->name() + (UIToggle::current()->value() ? "+" : "-"));
        });
        options.push_back(t);
    }
    // The start state is applied in this frame: option 1 goes on and its knob shows, yet no change
    // is reported.
    s.fx.Step();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(UIToggle::GetActiveToggle(4), options[1]);
    EXPECT_FLOAT_EQ(options[0]->activeSprite->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(options[1]->activeSprite->alpha(), 1.0f);

    s.driver.Click("Root/Option2");
    // The old option is switched off and reported before the new one, so a handler that reads the
    // group on the plus entry finds the old one already off.
    EXPECT_EQ(changes, (std::vector<std::string>{"Option1-", "Option2+"}));
    EXPECT_FALSE(options[1]->value());
    EXPECT_TRUE(options[2]->value());

    changes.clear();
    s.driver.Click("Root/Option2");  // the option that is on stays on
    EXPECT_TRUE(options[2]->value());
    EXPECT_TRUE(changes.empty());

    // Lifts the rule that a group keeps one option on, so the same click now switches the option
    // off.
    options[2]->optionCanBeNone = true;
    s.driver.Click("Root/Option2");
    EXPECT_EQ(UIToggle::GetActiveToggle(4), nullptr);

    options[0]->Set(true, /*notify=*/false);
    EXPECT_EQ(UIToggle::GetActiveToggle(4), options[0]);
    // Only the switch-off by the last click is listed; the Set without notification added nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Option2-"}));
}

TEST(UiSlider, TouchSetsValueAlongTheBar) {
    UiScene s;
    UISprite* bg = s.Box("Slider", nullptr, 0, 0, 400, 40, 0);
    auto* fill = s.Child("Fill", bg->gameObject())->AddComponent<UISprite>();
    fill->SetDimensions(400, 40);
    fill->type = SpriteType::Filled;
    auto* slider = bg->gameObject()->AddComponent<UISlider>();
    slider->backgroundWidget = bg;
    slider->foregroundWidget = fill;
    std::vector<float> reported;
    // Stores the value as read inside the callback, so the slider must have updated it before
    // notifying.
    slider->onChange.Add([&] { reported.push_back(UISlider::current()->value()); });

    // The bar runs from -200 to 200, so x 100 gives (100 + 200) / 400 = 0.75. The release reports
    // nothing more, since the value stays at 1.
    s.driver.Press(UiScene::Screen(100, 0));  // 300 of 400 from the left end
    s.driver.Move(UiScene::Screen(500, 0));   // dragging past the end stops at 1
    s.driver.Release(UiScene::Screen(500, 0));
    EXPECT_EQ(reported, (std::vector<float>{0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
    slider->numberOfSteps = 5;
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->SetValue(-2.0f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // Two reports from the touch and one from the snapped 0.25. The -2 is clamped to 0 but was set
    // without notification.
    EXPECT_EQ(reported.size(), 3u);
}

TEST(UiPopupList, ChoosingAnItemReportsItOnce) {
    UiScene s;
    UISprite* box = s.Box("Units", nullptr, 0, 0, 200, 50, 0);
    auto* popup = box->gameObject()->AddComponent<UIPopupList>();
    popup->items = {"KILOMETERS", "MILES"};
    auto* label = s.Child("Label", box->gameObject())->AddComponent<UILabel>();
    popup->textLabel = label;
    std::vector<int> picked;
    popup->onChange.Add([&] { picked.push_back(UIPopupList::current()->selectedIndex()); });

    // Selecting without notification sets the starting item and must not look like a choice by the
    // user.
    popup->SelectIndex(0, false);
    EXPECT_TRUE(picked.empty());
    s.driver.Click("Root/Units");
    EXPECT_TRUE(popup->isOpen());
    // A real change: it reports index 1, updates the label and closes the list.
    popup->SelectIndex(1);
    EXPECT_FALSE(popup->isOpen());
    // Neither call reports: the first repeats the current choice, the second is past the two items
    // and leaves the choice alone.
    popup->SelectIndex(1);
    popup->SelectIndex(7);
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_EQ(label->text(), "MILES");
    EXPECT_EQ(UIPopupList::current(), nullptr);
}

TEST(UiInput, TypingHonoursLimitValidationAndSubmit) {
    UiScene s;
    UISprite* box = s.Box("Plate", nullptr, 0, 0, 300, 60, 0);
    auto* input = box->gameObject()->AddComponent<UIInput>();
    auto* label = s.Child("Text", box->gameObject())->AddComponent<UILabel>();
    input->label = label;
    input->characterLimit = 6;
    // The plate refuses the characters the save text cannot carry.
    input->onValidate = [](const std::string&, char32_t c) -> char32_t {
        // Returning 0 refuses the character; any other return value is what gets entered.
        return (c == U'@' || c == U'%' || c == U';') ? 0 : c;
    };
    std::vector<std::string> submitted;
    input->onSubmit.Add([&] { submitted.push_back(UIInput::current()->value()); });

    // The @ and ; are refused without using up the limit. 3, 4, Ç, [, X and ] fill the six places,
    // so Y and Z are dropped; Ç counts once although it takes two bytes.
    ASSERT_TRUE(s.driver.Type("Root/Plate", "34@Ç;[X]YZ"));
    EXPECT_EQ(input->value(), "34Ç[X]");
    // The value keeps a single bracket, while the label gets it doubled so that typed text cannot
    // act as a colour tag.
    EXPECT_EQ(label->text(), "34Ç[[X]");  // shown escaped
    EXPECT_EQ(label->printedText(), "34Ç[X]");
    input->Backspace();
    EXPECT_EQ(input->value(), "34Ç[X");
    // The limit also cuts text set from code, here from eight characters to six.
    input->SetValue("ABCDEFGH");
    EXPECT_EQ(input->value(), "ABCDEF");

    EXPECT_TRUE(input->isSelected());
    // Return submits the value and gives up the selection.
    s.fx.TapKey(KeyCode::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"ABCDEF"}));
    EXPECT_FALSE(input->isSelected());
    EXPECT_FALSE(s.driver.Type("Root/Missing", "x"));
}

TEST(UiInput, TypedBytesThatAreNoCharacterNeverEnterTheField) {
    UiScene s;
    UISprite* box = s.Box("Name", nullptr, 0, 0, 300, 60, 0);
    auto* input = box->gameObject()->AddComponent<UIInput>();
    for (const auto& c : engine::text::testkit::Utf8Cases()) {
        // Empties the field so that each case starts alone and nothing carries over from the one
        // before.
        input->SetValue("");
        ASSERT_TRUE(s.driver.Type("Root/Name", c.bytes));
        // Rebuilds the expected text from the code points the case should decode to, leaving out
        // each replacement character, since the field drops these instead of showing them.
        std::string kept;
        for (char32_t cp : c.reads)
            if (cp != engine::text::kReplacementCharacter) engine::text::AppendUtf8(cp, kept);
        EXPECT_EQ(input->value(), kept) << c.what;
    }
}

TEST(UiDriver, ClicksByPathAndPressesEscape) {
    UiScene s;
    UIPanel* menu = s.Panel("Menu", 0);
    GameObject* group = s.Child("Buttons", menu->gameObject());
    Clicks clicks;
    clicks.Wire(s.Box("Play", group, -100, 0, 150, 60, 1));
    clicks.Wire(s.Box("Quit", group, 100, 0, 150, 60, 1));

    EXPECT_TRUE(s.driver.Click("Root/Menu/Buttons/Quit"));
    EXPECT_TRUE(s.driver.Click("Root/Menu/Buttons/Play"));
    // A path that breaks at the leaf or at the root fails without clicking anything.
    EXPECT_FALSE(s.driver.Click("Root/Menu/Buttons/Missing"));
    EXPECT_FALSE(s.driver.Click("Nowhere/Play"));
    // Switching off the parent is enough to make the child unreachable, even though its own path
    // has not changed.
    group->SetActive(false);
    EXPECT_FALSE(s.driver.Click("Root/Menu/Buttons/Play"));
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"Quit", "Play"}));

    // Counts frames in which Escape goes down, the way a screen would listen for the back key.
    struct BackKey : Behaviour {
        int presses = 0;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) ++presses;
        }
    };
    auto* back = s.Child("Back")->AddComponent<BackKey>();
    s.fx.Step();
    s.driver.PressEscape();
    // Two frames run after the press, and the count must still be 1: the key goes down in one
    // frame only.
    s.fx.Step(2);
    EXPECT_EQ(back->presses, 1);
}
