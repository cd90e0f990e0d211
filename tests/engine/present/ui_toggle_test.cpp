/*
 * Checks toggles alone and in a group, then the driver's functions for reading text and fill back.
 * Bindings and code listeners write into the same journal, so the joined string also fixes their
 * order: bindings first, in list order, then listeners. Each refusal is checked twice, by the
 * reason text and by the unchanged state.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

TEST(UiToggle, ChangesRunBindingsWithTheStateOrTheirFixedArgumentThenListeners) {
    uitest::UiScene s;
    Toggle* t = s.w.createObject("Music")->add<Toggle>();
    // Fixes the starting state, so the first switch to on below is a real change.
    t->setIsOnWithoutNotify(false);
    t->onValueChanged = {s.bind("flag"), s.bind("note", std::string("fixed"))};
    t->addListener([&](bool on) { s.journal.push_back(on ? "code-on" : "code-off"); });

    std::string why;
    ASSERT_TRUE(uiToggle(t->object(), true, why)) << why;
    EXPECT_EQ(s.joined(), "on fixed code-on");
    s.journal.clear();
    // Asking for the state it already has counts as success, yet runs nothing.
    ASSERT_TRUE(uiToggle(t->object(), true, why));  // already on: no event
    EXPECT_EQ(s.joined(), "");
    ASSERT_TRUE(uiTap(t->object(), why));  // a tap flips it
    EXPECT_EQ(s.joined(), "off fixed code-off");
    EXPECT_FALSE(t->isOn());

    t->interactable = false;
    EXPECT_FALSE(uiToggle(t->object(), true, why));
    EXPECT_NE(why.find("not interactable"), std::string::npos);
    EXPECT_FALSE(t->isOn());
}

TEST(UiToggle, AGroupKeepsOneOn) {
    uitest::UiScene s;
    auto* group = s.w.createObject("Group")->add<ToggleGroup>();
    auto make = [&](const char* name, bool on) {
        Toggle* t = s.w.createObject(name, &group->object())->add<Toggle>();
        // The state is set before the toggle joins the group and gets its listener, so building
        // the pair leaves the journal empty.
        t->setIsOnWithoutNotify(on);
        t->group = group;
        // The name pointer is copied into the listener because make has returned by the time it
        // runs; the string literal behind it lives on.
        t->addListener([&s, name](bool v) { s.journal.push_back(std::string(name) + (v ? "+" : "-")); });
        return t;
    };
    Toggle* a = make("A", true);
    Toggle* b = make("B", false);
    std::string why;
    ASSERT_TRUE(uiToggle(b->object(), true, why));
    EXPECT_EQ(s.joined(), "A- B+");  // the others turn off first
    EXPECT_FALSE(a->isOn());
    // the one that is on cannot be switched off by itself
    EXPECT_FALSE(uiToggle(b->object(), false, why));
    EXPECT_NE(why.find("does not allow switching it off"), std::string::npos);
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    // With allowSwitchOff set, the same request that was refused above succeeds and leaves the
    // group with none on.
    EXPECT_TRUE(uiToggle(b->object(), false, why));
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST(UiReadBack, TextAndFillComeFromTheObjectOrItsFirstChild) {
    uitest::UiScene s;
    Object* bar = s.w.createObject("Bar");
    Object* fill = s.w.createObject("Fill", bar);
    auto* img = fill->add<Image>();
    Object* label = s.w.createObject("Label", bar);
    label->add<Text>()->text = "<b>49</b>";  // rich text off: read back as stored
    label->setActive(false);

    // The bar has no Text itself and its first child has only an Image, so the search goes on to
    // the Label, even though that is inactive.
    EXPECT_EQ(uiText(*bar), "<b>49</b>");
    img->setFillAmount(0.25f);
    EXPECT_NEAR(uiFill(*bar).value(), 0.25f, 1e-6);
    // Out-of-range values read back at the nearer end: 3 as 1 and -1 as 0.
    img->setFillAmount(3.0f);
    EXPECT_EQ(uiFill(*bar), 1.0f);
    img->setFillAmount(-1.0f);
    EXPECT_EQ(uiFill(*bar), 0.0f);
    // Neither object has the wanted component or a child, and siblings are not searched, so the
    // result is empty.
    EXPECT_FALSE(uiText(*fill).has_value());
    EXPECT_FALSE(uiFill(*label).has_value());
}
