/*
 * Checks the player-name sanitizer against a table of strings, then drives the profile panel and
 * the badge that mirrors it in a small built scene. The fixture wires both objects and runs a
 * frame; tests then press buttons and compare sprite names and stored preferences. A click changes
 * what the panel shows, while a save updates the preferences and the badge. Preferences that a
 * test wants loaded have to be written before place(), since the objects read them while it runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/front_end/progression/MainAvatar.h"
#include "game/front_end/progression/PlayerName.h"
#include "game/front_end/progression/PlayerProfile.h"
#include "tests/game/front_end/LaunchFixture.h"

namespace {

TEST(PlayerName, ControlCharactersAndBrokenBytesGoAndTheNameIsCut) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Some literals are split because a hex escape swallows each hex digit after it: \x7f followed
    // directly by B would be read as one longer escape. The limit counts characters, not bytes:
    // the 16 Cyrillic letters kept take 32 bytes. In the markup row, 11 characters of tag and 4 of
    // Boss leave room for one more, the <. Removing the escape byte leaves the printable [31m
    // behind.
    const Case cases[] = {
        {"Rex", "Rex"},
        {"\x1b[31mRex\x07", "[31mRex"},
        {"Night\tOwl\r\n", "NightOwl"},
        {"A\x7f"
         "B\xc2\x85"
         "C",
         "ABC"},                                                           // DEL and the C1 next-line
        {"Jos\xc3\xa9 \xf0\x9f\x90\xba", "Jos\xc3\xa9 \xf0\x9f\x90\xba"},  // accents and emoji stay
        {"bad\xff\xc3(tail", "bad(tail"},                                  // bytes that are not UTF-8
        {"<color=red>Boss</color>", "<color=red>Boss<"},                   // markup is plain text, cut at 16
        {"\xd0\x90\xd0\x91\xd0\x92\xd0\x93\xd0\x94\xd0\x95\xd0\x96\xd0\x97\xd0\x98\xd0\x99\xd0\x9a\xd0\x9b"
         "\xd0\x9c"
         "\xd0\x9d\xd0\x9e\xd0\x9f\xd0\xa0",
         "\xd0\x90\xd0\x91\xd0\x92\xd0\x93\xd0\x94\xd0\x95\xd0\x96\xd0\x97\xd0\x98\xd0\x99\xd0\x9a\xd0\x9b"
         "\xd0\x9c"
         "\xd0\x9d\xd0\x9e\xd0\x9f"},  // 17 Cyrillic letters: 16 kept whole
        {"\x01\x02\x03", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::sanitizePlayerName(c.in), c.out) << c.in;
}

class Profile : public test::LaunchWorld {
protected:
    game::PlayerProfile* profile = nullptr;
    game::MainAvatar* badge = nullptr;

    // The counts size the panel's lists, but the badge gets five pictures whatever is passed, so
    // index 3 or 4 can be valid for the badge and out of range for the panel.
    void place(int avatars = 3, int countries = 3, int greetings = 3) {
        eng::Object* b = make("Badge");
        badge = b->add<game::MainAvatar>();
        badge->selectedAvatarDisplay = b->add<eng::Image>();
        badge->selectedAvatarDisplay->sprite = "scene";
        badge->playername = make("Name", b)->add<eng::Text>();
        for (int i = 0; i < 5; ++i)
            badge->selectedAvatarImage.push_back("badge_" + std::to_string(i));
        eng::Object* p = make("Profile");
        profile = p->add<game::PlayerProfile>();
        profile->selectedAvatarDisplay = make("Avatar", p)->add<eng::Image>();
        profile->selectedCountryDisplay = make("Flag", p)->add<eng::Image>();
        profile->greetingImageDisplay = make("Greeting", p)->add<eng::Image>();
        profile->greetingImageDisplay->sprite = "none";
        profile->playerNameInput = make("Input", p)->add<eng::InputField>();
        profile->saveButton = make("Save", p)->add<eng::Button>();
        profile->avatar = badge;
        for (int i = 0; i < avatars; ++i)
            profile->avatarSprites.push_back(button(p, "avatar_" + std::to_string(i)));
        for (int i = 0; i < countries; ++i)
            profile->countryButtons.push_back(button(p, "flag_" + std::to_string(i)));
        for (int i = 0; i < greetings; ++i)
            profile->greetingImages.push_back("hello_" + std::to_string(i));
        frame();
    }
    eng::Button* button(eng::Object* parent, const std::string& sprite) {
        eng::Object* o = make(sprite, parent);
        o->add<eng::Image>()->sprite = sprite;
        return o->add<eng::Button>();
    }
};

TEST_F(Profile, AFirstSaveStoresTheLastAvatarAndCountryAndTheBadgeFollows) {
    // With nothing stored, the badge starts on picture 0 while the panel's selection rests on the
    // last of its three entries, so saving without a click moves the badge from badge_0 to
    // badge_2.
    place();
    EXPECT_EQ(badge->selectedAvatarDisplay->sprite, "badge_0");
    EXPECT_EQ(badge->playername->text, "");
    EXPECT_EQ(profile->selectedAvatarDisplay->sprite, "");  // as the scene shows it
    profile->saveButton->click();
    EXPECT_EQ(w.prefs().getInt("SelectedAvatarIndex", -1), 2);
    EXPECT_EQ(w.prefs().getInt("SelectedCountryIndex", -1), 2);
    EXPECT_EQ(w.prefs().getString("PlayerName", "?"), "");
    EXPECT_EQ(badge->selectedAvatarDisplay->sprite, "badge_2");

    // One country index picks from two lists: 1 gives both flag_1 and hello_1.
    profile->countryButtons[1]->click();
    profile->avatarSprites[0]->click();
    EXPECT_EQ(profile->selectedCountryDisplay->sprite, "flag_1");
    EXPECT_EQ(profile->greetingImageDisplay->sprite, "hello_1");
    EXPECT_EQ(profile->selectedAvatarDisplay->sprite, "avatar_0");
    EXPECT_EQ(w.prefs().getInt("SelectedCountryIndex", -1), 2);  // not before the save
}

TEST_F(Profile, EmptyListsLeaveOneAndOne) {
    // No entry exists to select, yet the save still writes 1 for both; the badge can show it
    // because its own five pictures remain.
    place(0, 0, 0);
    profile->SaveSelection();
    EXPECT_EQ(w.prefs().getInt("SelectedAvatarIndex", -1), 1);
    EXPECT_EQ(w.prefs().getInt("SelectedCountryIndex", -1), 1);
    EXPECT_EQ(badge->selectedAvatarDisplay->sprite, "badge_1");
}

TEST_F(Profile, StoredValuesOutsideTheListsAreIgnoredByThePanelOnly) {
    // 4 lies past the panel's three avatars but inside the badge's five pictures; -1 lies below
    // the country list. The panel falls back to index 2 for both.
    w.prefs().setInt("SelectedAvatarIndex", 4);
    w.prefs().setInt("SelectedCountryIndex", -1);
    place();
    EXPECT_EQ(profile->selectedAvatarIndex, 2);
    EXPECT_EQ(profile->selectedCountryIndex, 2);
    EXPECT_EQ(profile->selectedAvatarDisplay->sprite, "");
    EXPECT_EQ(badge->selectedAvatarDisplay->sprite, "badge_4");  // the badge has a picture there

    w.prefs().setInt("SelectedAvatarIndex", 12);
    badge->updateProfile();
    EXPECT_EQ(badge->selectedAvatarDisplay->sprite, "badge_4");  // none there: unchanged
}

TEST_F(Profile, ACountryWithoutAGreetingWarnsAndKeepsThePreviousOne) {
    w.prefs().setInt("SelectedCountryIndex", 0);
    // Three flags but one greeting: country 0 has both, country 2 has a flag alone.
    place(3, 3, 1);
    EXPECT_EQ(profile->greetingImageDisplay->sprite, "hello_0");
    profile->countryButtons[2]->click();
    EXPECT_EQ(logged("Greeting image not assigned for country at index: 2"), 1);
    EXPECT_EQ(profile->greetingImageDisplay->sprite, "hello_0");
    EXPECT_EQ(profile->selectedCountryDisplay->sprite, "flag_2");
}

TEST_F(Profile, TheNameIsCleanedAtEntryAndAtLoad) {
    w.prefs().setString("PlayerName",
                        "\x1b]0;pwn\x07"
                        "Ann");
    place();
    EXPECT_EQ(badge->playername->text, "]0;pwnAnn");
    EXPECT_EQ(profile->playerNameInput->text(), "]0;pwnAnn");
    EXPECT_EQ(w.prefs().getString("PlayerName", ""),
              "\x1b]0;pwn\x07"
              "Ann");  // kept until a save

    // The typed text is read back cleaned once the field is deactivated. Backspace bytes are
    // dropped, not carried out: applied to Zo they would erase both letters and leave e, whereas
    // the result is Zoe.
    profile->playerNameInput->activate();
    profile->playerNameInput->setText(
        "Zo\x08\x08"
        "e");
    profile->playerNameInput->deactivate();
    EXPECT_EQ(profile->playerName, "Zoe");
    EXPECT_EQ(profile->playerNameInput->text(), "Zoe");
    profile->SaveSelection();
    EXPECT_EQ(w.prefs().getString("PlayerName", ""), "Zoe");
    EXPECT_EQ(badge->playername->text, "Zoe");
}

}  // namespace
