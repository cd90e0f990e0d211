#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/present/ui_support.h"

using namespace eng;

namespace {

// A name field (left half) and a save button (right half) on one canvas; every event writes a line.
struct FormScene : uitest::UiScene {
    InputField* field = nullptr;
    Button* save = nullptr;
    Text* label = nullptr;

    FormScene() {
        Object* canvas = w.createObject("Canvas");
        canvas->add<Canvas>();
        Object* f = element("Name", canvas, {-200, 0}, {300, 50});
        f->add<Image>();
        field = f->add<InputField>();
        label = element("Label", f, {0, 0}, {300, 50})->add<Text>();
        label->raycastTarget = false;
        field->textComponent = label;
        field->onEndEdit = {bind("text")};  // no fixed argument: receives the text
        field->addValueChangedListener([this](const std::string& t) { journal.push_back("changed:" + t); });
        field->addEndEditListener([this](const std::string& t) { journal.push_back("ended:" + t); });
        Object* b = element("Save", canvas, {200, 0}, {200, 50});
        b->add<Image>();
        save = b->add<Button>();
        save->addListener([this] { journal.push_back("click"); });
    }
};

}  // namespace

TEST(UiInputField, EndOfEditRunsBeforeTheClickThatTookTheFocus) {
    FormScene s;
    UiSystem& ui = s.w.system<UiSystem>();
    // tap the field: it takes the focus, nothing ends
    UiHit hit = ui.tapAt({200, 300});
    EXPECT_TRUE(hit.delivered);
    EXPECT_TRUE(s.field->isFocused());
    s.field->setText("Ann");
    s.journal.clear();
    // a tap on the save button ends the edit first
    ui.tapAt({600, 300});
    EXPECT_EQ(s.joined(), "text:Ann ended:Ann click");
    EXPECT_FALSE(s.field->isFocused());

    // the same through the driver, and a tap on nothing also ends the edit
    s.journal.clear();
    ui.tapAt({200, 300});
    std::string why;
    ASSERT_TRUE(uiTap(s.save->object(), why)) << why;
    EXPECT_EQ(s.joined(), "text:Ann ended:Ann click");
    s.journal.clear();
    ui.tapAt({200, 300});
    ui.tapAt({400, 10});
    EXPECT_EQ(s.joined(), "text:Ann ended:Ann");
    // a tap on the focused field itself keeps the edit going
    s.journal.clear();
    ui.tapAt({200, 300});
    ui.tapAt({210, 305});
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_EQ(s.joined(), "");
}

TEST(UiInputField, TypingHonoursTheCharacterLimit) {
    struct Case {
        int limit;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {0, "Hello World", "Hello World"},  // no limit
        {5, "Hello World", "Hello"},
        {5, "Hi", "Hi"},
        {3, "h\xC3\xA9llo", "h\xC3\xA9l"},  // counts characters, not bytes
        {-2, "abc", "abc"},                 // a bad limit means none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FormScene s;
        s.field->characterLimit = c.limit;
        std::string why;
        ASSERT_TRUE(uiType(s.field->object(), c.typed, why)) << why;
        EXPECT_EQ(s.field->text(), c.kept);
        EXPECT_EQ(s.label->text, c.kept);
        EXPECT_EQ(uiText(s.field->object()), c.kept);
        // one change, then the end of the edit
        EXPECT_EQ(s.joined(), std::string("changed:") + c.kept + " text:" + c.kept + " ended:" + c.kept);
        EXPECT_FALSE(s.field->isFocused());
    }
}

TEST(UiInputField, TypingEndsAnotherFieldsEditAndRefusesUnusableFields) {
    FormScene s;
    Object* other = s.element("Other", s.field->object().parent(), {0, -200}, {300, 50});
    auto* f2 = other->add<InputField>();
    f2->addEndEditListener([&](const std::string& t) { s.journal.push_back("other-ended:" + t); });
    std::string why;
    ASSERT_TRUE(uiType(*other, "x", why));
    s.journal.clear();
    f2->activate();
    ASSERT_TRUE(uiType(s.field->object(), "Bo", why));
    EXPECT_EQ(s.joined(), "other-ended:x changed:Bo text:Bo ended:Bo");

    s.field->interactable = false;
    EXPECT_FALSE(uiType(s.field->object(), "Cy", why));
    EXPECT_NE(why.find("not interactable"), std::string::npos);
    EXPECT_EQ(s.field->text(), "Bo");
    EXPECT_FALSE(uiType(s.save->object(), "Cy", why));
    EXPECT_EQ(why, "no input field on /Canvas/Save");
}
