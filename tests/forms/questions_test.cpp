/*
 * Puts the integer, real, text and yes/no questions through scripted keys and checks the answer,
 * the errors shown on the way and the cleared question region. Keys are queued before the call,
 * because the number questions go on reading until an answer passes. A refused answer stays in the
 * field, so the scripts edit that text instead of typing it anew. What the user saw is taken from
 * the snapshots, and the final state from the console.
 */
#include "forms/questions.h"
#include "forms/field_tables.h"
#include "kit_fixture.h"
#include <cmath>

namespace vaprix::test {
namespace {

// The questions get the number 4 and look the text up in the message table, so this must equal
// entry 4 of the fixture.
const std::string kPrompt = "Save construction as:";   // message 4, used as any prompt

// The question region is empty again after every question.
void expectQuestionCleared(const RecordingConsole& c) {
    for (int line = 19; line <= 21; ++line) EXPECT_EQ(c.line(line), blankLine()) << line;
}

struct IntegerCase {
    const char* what;
    bool prefill;
    std::string keys;
    bool lower, upper;
    int expected;
    // The helper that collects errors notes changes only, so the same error twice in a row would
    // be listed once.
    std::vector<const char*> errors;   // error shown at each new attempt, in order
};
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.what; }

class AskInteger : public KitTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(AskInteger, AcceptsOnlyAValidWholeNumber) {
    const IntegerCase& c = GetParam();
    // The old value 7 lies within the bounds 1 to 10, so a prefilled question can accept it
    // unchanged.
    std::int16_t value = 7;
    script(console, c.keys);
    askInteger(kit, value, 4, c.prefill, c.lower, c.upper, 1, 10);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(console.keysLeft(), 0u);
    // each refused Enter left its error at column 40 for the next attempt,
    // under the prompt that stays at column 1
    EXPECT_EQ(errorsSeen(), std::vector<std::string>(c.errors.begin(), c.errors.end()));
    for (const auto& s : console.seen) EXPECT_EQ(cells(s, 1, 19, static_cast<int>(kPrompt.size())), kPrompt);
    expectQuestionCleared(console);
}

// Typing replaces characters until Ins is pressed. "12" is over 10, and Del takes off its first
// digit to leave 2. In the three-error case "1 2" becomes "- 2", then two Del leave "2" and the 5
// replaces it. 40000 is refused with both bounds off because 16 signed bits end at 32767; without
// its first digit it reads 0000, which is 0.
INSTANTIATE_TEST_SUITE_P(Table, AskInteger, ::testing::Values(
    IntegerCase{"2.6 rounds to 3", false, "2.6{Enter}", true, true, 3, {}},
    IntegerCase{"halves away from zero", false, "-2.5{Enter}", false, false, -3, {}},
    IntegerCase{"prefilled old value kept with Enter", true, "{Enter}", true, true, 7, {}},
    IntegerCase{"prefill is overwritten from column 1", true, "4{Enter}", true, true, 4, {}},
    IntegerCase{"bounds are inclusive", false, "10{Enter}", true, true, 10, {}},
    IntegerCase{"the wrong text is corrected, not retyped", false, "12{Enter}{Del}{Enter}", true, true, 2,
                {"Above the highest"}},
    IntegerCase{"empty, then two numbers, then malformed", false, "{Enter}1 2{Enter}{Home}-{Enter}{Home}{Del}{Del}5{Enter}",
                true, true, 5, {"Too few numbers", "Too many numbers", "Not a valid number"}},
    IntegerCase{"below the lower bound", false, "0{Enter}{Home}3{Enter}", true, false, 3, {"Below the lowest value"}},
    IntegerCase{"a whole number must fit 16 bits", false, "40000{Enter}{Home}{Del}{Enter}", false, false, 0,
                {"Above the highest"}}));

TEST_F(KitTest, AskIntegerShowsPromptAndPrefillAtTheirPlaces) {
    std::int16_t value = -12;
    script(console, "{Enter}");
    // Both bounds are switched off, so the limits 0 and 0 do not reject -12.
    askInteger(kit, value, 4, true, false, false, 0, 0);
    EXPECT_EQ(cells(console.seen[0], 1, 19, 22), kPrompt + " ");
    EXPECT_EQ(cells(console.seen[0], 1, 20, 4), "-12 ");
    EXPECT_EQ(value, -12);
}

struct RealCase {
    const char* what;
    bool prefill, keepOnEmpty;
    std::string keys;
    double expected;
    const char* firstError;   // shown for the second attempt; "" when the first was accepted
};
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.what; }

// Every case asks with the bounds of the capillary flag, row 6 of the
// layer table: 0 to 1.5.
class AskReal : public KitTest, public ::testing::WithParamInterface<RealCase> {
protected:
    // The tables have to be filled before a test body reads a row, and the constructor runs ahead
    // of each one.
    AskReal() { initFieldTables(tables); }
    FieldTables tables;
};

TEST_P(AskReal, AcceptsOneNumberOrKeeps) {
    const RealCase& c = GetParam();
    // 0.125 is within 0 to 1.5 and shows as five characters, which is why five Del empty the
    // prefilled line in the table.
    double value = 0.125;
    script(console, c.keys);
    const FieldDescriptor& flag = tables.layers.row(6);
    askReal(kit, value, 4, c.prefill, true, true, c.keepOnEmpty, flag.lowerBound, flag.upperBound);
    EXPECT_DOUBLE_EQ(value, c.expected);
    EXPECT_EQ(console.keysLeft(), 0u);
    std::vector<std::string> errors;
    // One expected error is enough, since each script is accepted at its first or second attempt.
    if (*c.firstError) errors.push_back(c.firstError);
    EXPECT_EQ(errorsSeen(), errors);
    expectQuestionCleared(console);
}

// An empty line keeps the old value only when nothing was prefilled. With a prefill the user has
// removed a visible number, so the line is refused even though keepOnEmpty is set. In the
// correcting scripts, End and two BS cut "1-2", "1 1" or "1.6" back to "1".
INSTANTIATE_TEST_SUITE_P(Table, AskReal, ::testing::Values(
    RealCase{"keep-on-empty, not prefilled: empty keeps the old value", false, true, "{Enter}", 0.125, ""},
    RealCase{"prefilled: an emptied line is refused", true, true, "{Del}{Del}{Del}{Del}{Del}{Enter}1{Enter}", 1, "Too few numbers"},
    RealCase{"not keep-on-empty: empty is refused", false, false, "{Enter}1{Enter}", 1, "Too few numbers"},
    RealCase{"keep-on-empty still refuses a malformed number", false, true, "1-2{Enter}{End}{BS}{BS}{Enter}", 1,
             "Not a valid number"},
    RealCase{"keep-on-empty still refuses two numbers", false, true, "1 1{Enter}{End}{BS}{BS}{Enter}", 1, "Too many numbers"},
    RealCase{"prefilled text is the compact form, edited in place", true, false, "{End}9{Enter}", 0.1259, ""},
    RealCase{"the lower bound 0 passes", false, false, "0{Enter}", 0, ""},
    RealCase{"below 0 is refused", false, false, "-1{Enter}{Home}{Del}{Enter}", 1, "Below the lowest value"},
    RealCase{"1.5 passes", false, false, "1.5{Enter}", 1.5, ""},
    RealCase{"1.6 is refused with the upper-bound error", false, false, "1.6{Enter}{End}{BS}{BS}{Enter}", 1, "Above the highest"}));

TEST_F(KitTest, AskRealPrefillsTheCompactForm) {
    double value = 20;
    script(console, "{Enter}");
    askReal(kit, value, 4, true, false, false, false, 0, 0);
    // The blank after "20" shows that no decimal point or exponent follows.
    EXPECT_EQ(cells(console.seen[0], 1, 20, 3), "20 ");
}

struct TextCase {
    const char* what;
    std::string old;
    bool prefill;
    std::string keys;
    int max;
    std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class AskText : public KitTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(AskText, GivesTheEditedTextCut) {
    const TextCase& c = GetParam();
    std::string text = c.old;
    // Enter is added here, so the keys in the table hold only the editing.
    script(console, c.keys + "{Enter}");
    askText(kit, text, 4, c.max, c.prefill);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(cells(console.seen[0], 1, 20, static_cast<int>(c.prefill ? c.old.size() : 0)), c.prefill ? c.old : "");
    expectQuestionCleared(console);
}

// The cut counts blanks too: "Mineral wool in" is exactly 15 characters. Blanks at the end are
// part of the answer and are not trimmed.
INSTANTIATE_TEST_SUITE_P(Table, AskText, ::testing::Values(
    TextCase{"prefilled and kept", "Brick", true, "", 15, "Brick"},
    TextCase{"not prefilled starts empty", "Brick", false, "Lime", 15, "Lime"},
    TextCase{"cut to the maximum length", "", false, "Mineral wool insulation", 15, "Mineral wool in"},
    TextCase{"blanks typed at the end stay", "", false, "ab  ", 15, "ab  "},
    TextCase{"emptied", "Brick", true, "{Del}{Del}{Del}{Del}{Del}", 15, ""}));

struct YesNoCase {
    const char* what;
    std::string keys;
    bool yes;
};
void PrintTo(const YesNoCase& c, std::ostream* os) { *os << c.what; }

class AskYesNo : public KitTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(AskYesNo, AnswersByTheFirstCharacterOfTheYesWord) {
    const YesNoCase& c = GetParam();
    console.gotoXY(1, 19);
    console.write("Quit the program?");
    script(console, c.keys + "{Enter}");
    EXPECT_EQ(askYesNo(kit), c.yes);
    EXPECT_EQ(cells(console.seen[0], 1, 20, 4), "yes ");
    expectQuestionCleared(console);
}

// The answer field starts with "yes", taken from the message table. Ins makes the three blanks
// push it to the right instead of replacing it, and leading blanks are skipped. "no" turns it into
// "nos" and Del removes the s. "Y" gives "Yes", which is not a yes because the comparison is
// exact. "y", two Del and "ikes" give "yikes", which is.
INSTANTIATE_TEST_SUITE_P(Table, AskYesNo, ::testing::Values(
    YesNoCase{"Enter at once is yes", "", true},
    YesNoCase{"leading blanks do not matter", "{Ins}   ", true},
    YesNoCase{"overtyped with no", "no{Del}", false},
    YesNoCase{"emptied is no", "{Del}{Del}{Del}", false},
    YesNoCase{"case matters", "Y", false},
    YesNoCase{"only the first character counts", "y{Del}{Del}ikes", true}));

TEST(ReadKeyPair, CharacterExtendedAndNullKey) {
    VirtualConsole c;
    c.type("a");
    c.extended(scan::PgDn);
    // The bare 0 must be queued last, because the reader takes a key that follows a 0 as its scan
    // code.
    c.key(0);
    KeyPair k = readKeyPair(c);
    // One half of the pair is 0 for an ordinary or an extended key, so a caller can tell them
    // apart; both are 0 for the null key.
    EXPECT_EQ(k.character, 'a');
    EXPECT_EQ(k.extended, 0);
    k = readKeyPair(c);
    EXPECT_EQ(k.character, 0);
    EXPECT_EQ(k.extended, scan::PgDn);
    k = readKeyPair(c);   // a 0 with nothing after it
    EXPECT_EQ(k.character, 0);
    EXPECT_EQ(k.extended, 0);
}

} // namespace
} // namespace vaprix::test
