/*
 * Checks two label typers that reveal a text step by step with a tick sound, and the function that
 * splits a text into those steps. One typer starts as soon as it is enabled; the other shows the
 * whole text for 0.2 s first and empties the label when disabled. Both take the label's current
 * text as the one to type, so what the label holds at the moment of enabling decides the result.
 * Time moves in fixed small frames, which lets the tests name the exact text at a given
 * millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "game/player_missions/TextTyping.h"
#include "game/player_missions/TypingTextWithSound.h"
#include "game/player_missions/texttyperOne.h"
#include "tests/game/player_missions/GameFixture.h"

using game::texttyperOne;
using game::TypingTextWithSound;

namespace {

// Frames of 10 ms, so the typers' waits land on frame ends.
struct Typers : test::GameWorld {
    eng::Object* label = nullptr;
    eng::Text* text = nullptr;
    eng::AudioSource* sound = nullptr;

    Typers() {
        eng::Object* panel = make("Panel");
        label = make("Label", panel);
        text = label->add<eng::Text>();
        sound = label->add<eng::AudioSource>();
        sound->clip = "tick";
        sound->playOnAwake = false;
        // Five seconds outlasts the gaps between characters, so shots overlap and are still
        // sounding when a typer finishes.
        w.system<eng::AudioSystem>().defineClip("tick", 5.0f);
    }
    // The label is switched off before the component is added, so nothing types until the test
    // activates it, by which time every field is set. T must have the three fields assigned here.
    template <class T>
    T* typer(float speed, const std::string& initial) {
        text->text = initial;
        label->setActive(false);
        T* t = label->add<T>();
        t->textComponent = text;
        t->typingSound = sound;
        t->typingSpeed = speed;
        return t;
    }
    // Runs n / 10 frames of 10,000 microseconds, so n should be a multiple of ten: 95 would run
    // only 90 ms.
    void ms(int n) {
        for (int i = 0; i < n / 10; ++i)
            w.frame(10'000);
    }
    int plays(bool oneShot) {
        int n = 0;
        for (const auto& p : w.system<eng::AudioSystem>().plays())
            n += p.clip == "tick" && p.oneShot == oneShot;
        return n;
    }
};

// A character beyond the basic plane takes two UTF-16 units and so two steps. The first carries
// all four bytes and the second is empty, which keeps the pause of the second unit without ever
// showing half a character. Joined together, the steps always give back the input, broken bytes
// included.
TEST(TypedCharacters, OneStepAUtf16CodeUnit) {
    struct Case {
        std::string text;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"ab", {"a", "b"}},
        {"d\xC3\xA9j\xC3\xA0", {"d", "\xC3\xA9", "j", "\xC3\xA0"}},  // two-byte letters
        {"\xE2\x82\xAC!", {"\xE2\x82\xAC", "!"}},                    // the euro sign
        {"\xF0\x9F\x98\x80x", {"\xF0\x9F\x98\x80", "", "x"}},        // beyond the basic plane
        {"a\xFF\xC3", {"a", "\xFF", "\xC3"}},                        // broken bytes, one step each
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::typedCharacters(c.text), c.steps) << c.text;
}

TEST_F(Typers, TextTyperOneTypesAtOnceRestartingItsSoundEachCharacter) {
    typer<texttyperOne>(0.05f, "0123456789");
    label->setActive(true);
    EXPECT_EQ(text->text, "0");
    // The first character comes at 0 ms and one more every 50 ms, so 200 ms shows five and 450 ms
    // all ten.
    ms(200);
    EXPECT_EQ(text->text, "01234");
    ms(250);
    EXPECT_EQ(text->text, "0123456789");
    EXPECT_EQ(plays(false), 10);
    EXPECT_EQ(plays(true), 0);
    ms(500);
    EXPECT_EQ(plays(false), 10);
}

// Characters land at 0, 50 and 100 ms, so the label holds "abc" when it is switched off. Enabling
// takes that as the full text, and "defgh" is lost for good.
TEST_F(Typers, TextTyperOneDisabledHalfwayKeepsAndLaterRetypesThePartialText) {
    typer<texttyperOne>(0.05f, "abcdefgh");
    label->setActive(true);
    ms(100);
    label->setActive(false);
    EXPECT_EQ(text->text, "abc");
    ms(300);
    EXPECT_EQ(text->text, "abc");
    label->setActive(true);
    ms(500);
    EXPECT_EQ(text->text, "abc");
}

TEST_F(Typers, EmptyTextsTypeNothingAndStaySilent) {
    typer<texttyperOne>(0.05f, "");
    label->setActive(true);
    ms(100);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(plays(false), 0);
    EXPECT_FALSE(anyError());
}

// With a speed of 1 s the letters land at 200 and 1200 ms. One more wait follows the last letter,
// and at 2200 ms the source is stopped, which silences the two ticks and the extra shot together.
TEST_F(Typers, TypingTextWithSoundShowsTheTextThenTypesItWithOverlappingShots) {
    typer<TypingTextWithSound>(1.0f, "Go");
    label->setActive(true);
    ms(190);
    EXPECT_EQ(text->text, "Go");
    ms(10);
    EXPECT_EQ(text->text, "G");
    EXPECT_EQ(plays(true), 1);
    ms(990);
    EXPECT_EQ(text->text, "G");
    ms(10);
    EXPECT_EQ(text->text, "Go");
    EXPECT_EQ(plays(true), 2);
    EXPECT_EQ(plays(false), 0);
    sound->playOneShot("tick");  // still sounding at the end: cut off
    ms(990);
    EXPECT_EQ(sound->oneShotCount(), 3);
    ms(10);
    EXPECT_EQ(sound->oneShotCount(), 0);
    EXPECT_EQ(text->text, "Go");
}

TEST_F(Typers, TypingTextWithSoundDisabledIsEmptyAndTypesOnlyWhatIsWrittenSince) {
    TypingTextWithSound* t = typer<TypingTextWithSound>(0.05f, "first");
    label->setActive(true);
    ms(300);
    label->setActive(false);
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(t->fullText, "");
    label->setActive(true);
    ms(1000);
    EXPECT_EQ(text->text, "");
    label->setActive(false);
    text->text = "second";
    label->setActive(true);
    ms(600);
    EXPECT_EQ(text->text, "second");
    // The first run typed three letters, at 200, 250 and 300 ms, before it was disabled. The empty
    // run adds no sound, and "second" adds six.
    EXPECT_EQ(plays(true), 3 + 6);
    EXPECT_FALSE(anyError());
}

// Without the guard, two typings append into one text ("ffiirr...") and the start left pending by a
// switch-off lands on an inactive object.
TEST_F(Typers, OneTypingAtATime) {
    TypingTextWithSound* t = typer<TypingTextWithSound>(0.05f, "");
    label->setActive(true);
    ms(100);
    label->setActive(false);
    text->text = "stale";
    label->setActive(true);  // within the first enable's 0.2 s
    ms(100);
    label->setActive(false);
    ms(300);  // both pending starts come due while inactive
    EXPECT_FALSE(anyError());
    text->text = "first";
    label->setActive(true);
    ms(300);
    // Disabling only the component doesn't stop its routine as deactivating the object does, so
    // the old typing must be ended before a new one begins.
    t->setEnabled(false);  // the component alone: the typing goes on, and the enable starts over
    text->text = "again";
    t->setEnabled(true);
    ms(1000);
    EXPECT_EQ(text->text, "again");

    eng::Object* other = make("Other", nullptr, false);
    auto* otherText = other->add<eng::Text>();
    otherText->text = "twice";
    texttyperOne* one = other->add<texttyperOne>();
    one->textComponent = otherText;
    other->setActive(true);
    ms(100);
    one->setEnabled(false);
    one->setEnabled(true);  // types the partial "twi" again, from empty
    ms(500);
    EXPECT_EQ(otherText->text, "twi");
    EXPECT_FALSE(anyError());
}

// A text written from outside replaces the one being typed and starts from its first letter:
// written at 300 ms, it shows "n" at 350 ms, and its seventh letter lands at 650 ms.
TEST_F(Typers, ATextWrittenWhileTypingIsTypedInstead) {
    typer<TypingTextWithSound>(0.05f, "old instruction");
    label->setActive(true);
    ms(300);
    text->text = "new one";
    ms(50);
    EXPECT_EQ(text->text, "n");
    ms(400);
    EXPECT_EQ(text->text, "new one");
    ms(500);
    EXPECT_EQ(text->text, "new one");
}

TEST_F(Typers, PauseFreezesTheTyping) {
    typer<texttyperOne>(0.05f, "abcdef");
    label->setActive(true);
    ms(100);
    // Three letters are out at 100 ms. The remaining three need another 150 ms of scaled time,
    // none of which passes during the paused second.
    w.setTimeScale(0.0f);
    ms(1000);
    EXPECT_EQ(text->text, "abc");
    w.setTimeScale(1.0f);
    ms(200);
    EXPECT_EQ(text->text, "abcdef");
}

TEST_F(Typers, WithoutASoundTheyTypeSilently) {
    texttyperOne* one = typer<texttyperOne>(0.05f, "ab");
    // Cleared while the label is still inactive, so the typer runs without a source from its first
    // character.
    one->typingSound = {};
    label->setActive(true);
    ms(100);
    EXPECT_EQ(text->text, "ab");
    EXPECT_EQ(plays(false), 0);
}

}  // namespace
