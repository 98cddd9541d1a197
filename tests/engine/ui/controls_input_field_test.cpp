/*
 * Tests text editing at two levels: InputFieldBuffer alone, then InputField in a world with
 * pointer, keyboard and labels. The buffer holds the text and a caret counted in code points. The
 * field takes keystrokes while it is focused, shows the result in its label, tells listeners of
 * changes and of the edit's end, and keeps the keyboard informed of text and caret. Focus comes
 * from a tap, so most field tests tap first, type, and then compare the text, caret or journals.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/input_field_buffer.h"
#include "engine/ui/text.h"
#include "events_pointer_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using Lines = std::vector<std::string>;

TEST(InputFieldBuffer, EditsWholeCodePointsWithinTheLimit) {
    enum class Op { Type, Backspace, Delete, Left, Right, Home, End };
    // The typed text matters only to Type; the other operations leave it empty.
    struct Step {
        Op op;
        std::string typed = {};
    };
    // A limit of 0 means no limit. Both the limit and the caret count code points, not bytes.
    struct Case {
        const char* label;
        size_t limit;
        std::vector<Step> steps;
        std::string text;
        size_t caret;
    };
    // In the middle-insert case "ab" leaves room for one more under a limit of 3, so of "xyz" only
    // "x" goes in, giving "xab" with the caret at 1. In the malformed case \xff can never occur in
    // UTF-8, \xc3 lacks its second byte because "(" follows, and \xe2\x82 breaks off before its
    // third; the valid characters around them stay.
    const std::vector<Case> cases{
        {"typing", 0, {{Op::Type, "ab"}, {Op::Type, "c"}}, "abc", 3},
        {"backspace of a Cyrillic letter", 0, {{Op::Type, "Кот"}, {Op::Backspace}}, "Ко", 2},
        {"backspace of an emoji", 0, {{Op::Type, "a😀"}, {Op::Backspace}}, "a", 1},
        {"backspace in the middle", 0, {{Op::Type, "дом"}, {Op::Left}, {Op::Backspace}}, "дм", 1},
        {"delete at the start", 0, {{Op::Type, "ёлка"}, {Op::Home}, {Op::Delete}}, "лка", 0},
        {"insert after home and right",
         0,
         {{Op::Type, "ac"}, {Op::Home}, {Op::Right}, {Op::Type, "б"}},
         "aбc",
         2},
        {"end after left",
         0,
         {{Op::Type, "щи"}, {Op::Left}, {Op::Left}, {Op::End}, {Op::Type, "!"}},
         "щи!",
         3},
        {"nothing to delete", 0, {{Op::Backspace}, {Op::Delete}, {Op::Left}}, "", 0},
        {"limit counts code points", 5, {{Op::Type, "привет мир"}}, "приве", 5},
        {"limit leaves room after a backspace",
         3,
         {{Op::Type, "абв"}, {Op::Backspace}, {Op::Type, "гд"}},
         "абг",
         3},
        {"limit holds for an insert in the middle",
         3,
         {{Op::Type, "ab"}, {Op::Home}, {Op::Type, "xyz"}},
         "xab",
         1},
        {"line breaks and control bytes are dropped", 0, {{Op::Type, "a\nb\r\tc\x7f"}}, "abc", 3},
        {"malformed bytes are dropped", 0, {{Op::Type, "a\xff\xc3(b\xe2\x82"}}, "a(b", 3},
    };
    for (const Case& test : cases) {
        InputFieldBuffer buffer;
        // Set before the steps, so the limit acts on each insert and not as a cut of finished
        // text.
        buffer.SetCharacterLimit(test.limit);
        for (const Step& step : test.steps) {
            switch (step.op) {
            case Op::Type:
                buffer.Insert(step.typed);
                break;
            case Op::Backspace:
                buffer.Backspace();
                break;
            case Op::Delete:
                buffer.Delete();
                break;
            case Op::Left:
                buffer.Left();
                break;
            case Op::Right:
                buffer.Right();
                break;
            case Op::Home:
                buffer.Home();
                break;
            case Op::End:
                buffer.End();
                break;
            }
        }
        EXPECT_EQ(buffer.Text(), test.text) << test.label;
        EXPECT_EQ(buffer.CaretCodePoint(), test.caret) << test.label;
    }
}

TEST(InputFieldBuffer, LoweringTheLimitCutsTheText) {
    InputFieldBuffer buffer;
    buffer.SetText("Петров");
    // Six code points are cut to the first four, and the caret has to end within what is left.
    buffer.SetCharacterLimit(4);
    EXPECT_EQ(buffer.Text(), "Петр");
    EXPECT_EQ(buffer.CaretCodePoint(), 4u);
}

namespace {

// Two 300 x 40 fields, each with a left-aligned label of size 20 and a placeholder.
struct InputFieldTest : engine::testing::PointerTestWorld {
    struct Field {
        InputField* field;
        Text* label;
        Text* placeholder;
        RectTransform* rect;
    };
    Field first = MakeField("First", 100);
    Field second = MakeField("Second", -100);
    // Only the first field writes to these journals; the second serves as another place to move
    // the focus to.
    Lines endEdits;
    Lines changes;

    InputFieldTest() {
        first.field->OnEndEdit.AddListener([this](const std::string& text) { endEdits.push_back(text); });
        first.field->OnValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        world.Step(Frame);
    }
    // A field still focused when the world closes ends its edit then, after these journals are gone.
    ~InputFieldTest() override {
        first.field->OnEndEdit.RemoveAllListeners();
        first.field->OnValueChanged.RemoveAllListeners();
    }

    Field MakeField(const std::string& name, float y) {
        RectTransform& rect =
            Place(canvasObject, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {300, 40}});
        GameObject& object = rect.GetGameObject();
        object.AddComponent<Image>();
        auto& field = object.AddComponent<InputField>();
        // Stretched over the field and 20 units narrower, which leaves a margin of 10 on the left
        // and right.
        Placement inside{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, 0}};
        Text& label = Place(object, "Text", inside).GetGameObject().AddComponent<Text>("", 20.0f);
        label.SetAlignment(TextAnchor::MiddleLeft);
        Text& placeholder =
            Place(object, "Placeholder", inside).GetGameObject().AddComponent<Text>("Your name", 20.0f);
        field.SetTextComponent(&label);
        field.SetPlaceholder(&placeholder);
        return {&field, &label, &placeholder, &rect};
    }

    // The fields span x 75 to 375 and y 280 to 320 or 480 to 520, so this corner point misses
    // both.
    void Blank() { Tap(Vector2{20, 20}); }
};

} // namespace

TEST_F(InputFieldTest, TapFocusesTheFieldAndTypedTextShowsInItsLabel) {
    EXPECT_TRUE(first.placeholder->Enabled());
    Tap(*first.rect);
    EXPECT_TRUE(first.field->IsFocused());
    EXPECT_TRUE(keyboard.TextInputActive());

    Type("Кот");
    PressKey(Key::Backspace);
    // Markup characters must appear as typed, which is why the label is expected to have rich text
    // turned off.
    Type("<b>");
    EXPECT_EQ(first.field->GetText(), "Ко<b>");
    EXPECT_EQ(first.label->GetText(), "Ко<b>");
    EXPECT_FALSE(first.label->SupportRichText());
    EXPECT_FALSE(first.placeholder->Enabled());
    // One entry per edit, each carrying the whole text after it.
    EXPECT_EQ(changes, (Lines{"Кот", "Ко", "Ко<b>"}));

    // Keys that change nothing tell nobody.
    PressKey(Key::Home);
    PressKey(Key::Backspace);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(endEdits.empty());
}

TEST_F(InputFieldTest, EachWayOfEndingAnEditSendsEndEditOnce) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    const std::vector<Case> cases{
        {"Enter", [&] { PressKey(Key::Enter); }},
        {"a tap on an empty spot", [&] { Blank(); }},
        {"a tap on the other field", [&] { Tap(*second.rect); }},
        {"the field's object deactivated",
         [&] {
             // A frame passes while the object is inactive, then it is switched on again so that
             // the next case can tap it.
             first.field->GetGameObject().SetActive(false);
             world.Step(Frame);
             first.field->GetGameObject().SetActive(true);
         }},
        {"from code", [&] { first.field->DeactivateInputField(); }},
    };
    for (const Case& test : cases) {
        endEdits.clear();
        // Cleared without notice, so that "ab" is the entire text whatever the previous case left.
        first.field->SetTextWithoutNotify("");
        Tap(*first.rect);
        Type("ab");
        test.end();
        EXPECT_FALSE(first.field->IsFocused()) << test.label;
        EXPECT_EQ(endEdits, (Lines{"ab"})) << test.label;
        // Nothing that follows ends it a second time.
        PressKey(Key::Enter);
        Blank();
        EXPECT_EQ(endEdits.size(), 1u) << test.label;
        // Matters for the case that tapped the other field: that tap may move the focus there, and
        // the blank tap must have ended it too.
        EXPECT_FALSE(second.field->IsFocused()) << test.label;
        EXPECT_FALSE(keyboard.TextInputActive()) << test.label;
    }
}

TEST_F(InputFieldTest, KeysTypedAfterTheEditEndedDoNotReachTheField) {
    Tap(*first.rect);
    Type("a");
    PressKey(Key::Enter);
    Type("b");
    PressKey(Key::Backspace);
    EXPECT_EQ(first.field->GetText(), "a");
}

TEST_F(InputFieldTest, TextAndKeysOfOneFrameApplyInTheOrderTheyCame) {
    using Steps = std::vector<Keystroke>;
    struct Case {
        const char* label;
        Steps steps;
        std::string text;
        size_t caret;
    };
    // Order shows in the result: "ab", Backspace, "cd" gives "acd", while applying the text first
    // and the key last would give "abc". For "кот", two Lefts put the caret at 1, Delete removes
    // "о", and "и" goes in its place with the caret at 2. An EditedText replaces the whole content
    // and sets the caret itself.
    const std::vector<Case> cases{
        {"three backspaces after a word",
         {std::string("abcdef"), Key::Backspace, Key::Backspace, Key::Backspace},
         "abc",
         3},
        {"a backspace between two words", {std::string("ab"), Key::Backspace, std::string("cd")}, "acd", 3},
        {"text after home", {std::string("ёж"), Key::Home, std::string("Я")}, "Яёж", 1},
        {"a backspace before any text", {Key::Backspace, std::string("x")}, "x", 1},
        {"left, delete and text",
         {std::string("кот"), Key::Left, Key::Left, Key::Delete, std::string("и")},
         "кит",
         2},
        {"a text box's whole text after a backspace",
         {std::string("ab"), Key::Backspace, EditedText{"Zoë", 2}},
         "Zoë",
         2},
        {"a backspace after a text box's whole text", {EditedText{"Кот", 3}, Key::Backspace}, "Ко", 2},
    };
    for (const Case& test : cases) {
        first.field->SetTextWithoutNotify("");
        Tap(*first.rect);
        // The steps are queued straight on the input with a single world step after the loop, so
        // they all fall into one frame.
        for (const Keystroke& step : test.steps) {
            if (const auto* typed = std::get_if<std::string>(&step))
                input().EnterText(*typed);
            else if (const auto* whole = std::get_if<EditedText>(&step))
                input().ReplaceText(whole->Text, whole->Caret);
            else
                input().PressKey(std::get<Key>(step));
        }
        world.Step(Frame);
        EXPECT_EQ(first.field->GetText(), test.text) << test.label;
        EXPECT_EQ(first.field->CaretPosition(), test.caret) << test.label;
        // Ends the edit, so the next case starts with a fresh tap and focus.
        Blank();
    }
}

// A page's text box keeps its own copy of the text: it is told the text as the field has it, the limit's cut
// included, so the two never drift apart.
TEST_F(InputFieldTest, KeyboardThatKeepsTheTextIsToldWhatTheFieldHolds) {
    // Set before the tap, so the keyboard has to learn the existing text and a caret at its end
    // when the field gains focus.
    first.field->SetText("Ян");
    first.field->SetCharacterLimit(4);
    Tap(*first.rect);
    EXPECT_EQ(keyboard.FollowedText, "Ян");
    EXPECT_EQ(keyboard.FollowedCaret, 2u);

    // The keyboard offers six code points with the caret at 6; the field keeps four, and both the
    // shortened text and the caret moved back to 4 must be reported.
    input().ReplaceText("Иванов", 6);
    world.Step(Frame);
    EXPECT_EQ(first.field->GetText(), "Иван");
    EXPECT_EQ(keyboard.FollowedText, "Иван");
    EXPECT_EQ(keyboard.FollowedCaret, 4u);

    PressKey(Key::Left);
    // A caret move alone is reported as well, though the text stays the same.
    EXPECT_EQ(keyboard.FollowedCaret, 3u);
    first.field->SetText("Ли");
    // No world step lies between the call and this check, so a change from code has to be passed
    // on at once.
    EXPECT_EQ(keyboard.FollowedText, "Ли");
}

TEST_F(InputFieldTest, CharacterLimitHoldsForTypingAndForCode) {
    first.field->SetCharacterLimit(4);
    Tap(*first.rect);
    Type("Иванов");
    EXPECT_EQ(first.field->GetText(), "Иван");
    // At the limit a further character is dropped and does not push out an earlier one.
    Type("!");
    EXPECT_EQ(first.field->GetText(), "Иван");
    // Lifting the limit lets the eleven code points set from code stay whole.
    first.field->SetCharacterLimit(0);
    first.field->SetText("Ivan Petrov");
    EXPECT_EQ(first.field->GetText(), "Ivan Petrov");
}

TEST_F(InputFieldTest, CaretSitsAfterTheCodePointsBeforeItAndBlinksOnTheRealClock) {
    // Game time stands still here, so a blink tied to it would never hide the caret.
    world.Time().TimeScale = 0;
    Tap(*first.rect);
    GameObject* caret = first.label->GetGameObject().FindChild("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->ActiveSelf());
    // Position with no text, used as the origin for the offsets below.
    const float left = caret->GetComponent<RectTransform>()->LocalPosition().x;

    // The test fonts draw each code point 0.5 x size wide: 10 units at size 20, however many bytes.
    Type("жи");
    EXPECT_NEAR(caret->GetComponent<RectTransform>()->LocalPosition().x - left, 20, 1e-3);
    PressKey(Key::Left);
    EXPECT_NEAR(caret->GetComponent<RectTransform>()->LocalPosition().x - left, 10, 1e-3);
    EXPECT_EQ(first.field->CaretPosition(), 1u);

    // 0.85 blinks a second: shown for the first 0.588 s after a key, hidden for the next.
    Wait(0.62);
    EXPECT_FALSE(caret->ActiveSelf());
    Wait(0.6);
    EXPECT_TRUE(caret->ActiveSelf());
    Wait(0.6);
    EXPECT_FALSE(caret->ActiveSelf());
    // Typing restarts the blink with the caret shown, although it was in a hidden phase.
    Type("a");
    EXPECT_TRUE(caret->ActiveSelf());

    PressKey(Key::Enter);
    EXPECT_FALSE(caret->ActiveSelf());
}

TEST_F(InputFieldTest, NotInteractableFieldCannotBeFocused) {
    first.field->SetInteractable(false);
    // Lets a frame run with the field switched off before the tap tries to focus it.
    world.Step(Frame);
    Tap(*first.rect);
    Type("x");
    EXPECT_FALSE(first.field->IsFocused());
    EXPECT_EQ(first.field->GetText(), "");
    EXPECT_FALSE(keyboard.TextInputActive());
}
