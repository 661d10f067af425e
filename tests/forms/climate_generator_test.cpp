#include "editor_fixture.h"
#include "forms/climate_generator.h"
#include "model/boundary_file.h"
#include "model/derive.h"
#include "model/number_text.h"
#include "model/saturation.h"
#include "platform/io_error.h"

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

struct GeneratorTest : EditorTest {
    BoundaryConditions b;
    ClimateData climate;   // the delivered climate file, as the generator reads it

    GeneratorTest() {
        newBoundaryConditions(b);
        b.fileName = "VAPRWORK.BOC";
        b.comment = "before";
        readClimate(climate);
    }
    void run(std::string_view keys) {
        script(console, keys);
        generateClimate(ctx, b);
        EXPECT_EQ(console.keysLeft(), 0u);
    }
    // the label of key n in the soft-key bar of a screen
    std::string label(const ScreenBuffer& s, int key) const {
        std::string text;
        for (int row = 22; row <= 25; ++row) text += cells(s, 8 * key - 7, row, 7);
        return text;
    }
    double outdoor(int s, int o, int month) const {
        return climate.A[s][o] + climate.B[s][o] * climate.te[month];
    }
    static double temperature(double theta) { return asStored(theta, kStoredTemperatureDecimals); }
    static double pressure(double p) { return asStored(p, kStoredPressureDecimals); }
    BoundaryConditions saved(const std::string& name) const {
        BoundaryConditions read;
        readBoundaryConditions("", name, read);
        return read;
    }
};

TEST_F(GeneratorTest, DefaultsGiveTwelveMonthsSavedUnderTheProposedName) {
    run("{Esc}{Enter}");
    EXPECT_EQ(b.fileName, "BEN90C3.BOC");
    EXPECT_EQ(b.comment, "Berlin orient. N  incl.  90 factor 1.0 indoor  3");
    EXPECT_EQ(b.P, 12);
    for (int i = 1; i <= 12; ++i) {
        const Period& p = b.periods[i];
        // the laws, taken to 0.1 C and 1 Pa as the file keeps them
        EXPECT_EQ(p.t1, temperature(outdoor(7, 1, i))) << i;
        EXPECT_EQ(p.t2, temperature(climate.a + climate.b * climate.te[i])) << i;
        EXPECT_EQ(p.p2, pressure(climate.x[3] + climate.y[3] * climate.te[i])) << i;
        EXPECT_DOUBLE_EQ(p.phi1, 100 * p.p1 / saturationPressure(p.t1)) << i;
        EXPECT_LT(p.phi1, 99.05) << i;
    }
    BoundaryConditions file = saved("BEN90C3.BOC");
    EXPECT_EQ(file.P, 12);
    EXPECT_EQ(file.NC, 1);
    EXPECT_EQ(file.NS, 1);
    EXPECT_EQ(file.periods[2].D, 28.25);
    EXPECT_EQ(file.periods[2].name, "       February");
    EXPECT_EQ(file.comment, "Berlin orient. N  incl.  90 factor 1.0 indoor  3");
    std::string bytes = fileBytes("BEN90C3.BOC");
    EXPECT_NE(bytes.find("\r\nBC        February   28.2500"), std::string::npos) << bytes;

    // what the user saw: the table with the twelve months and the generator's keys
    const ScreenBuffer& s = console.seen.at(0);
    EXPECT_EQ(cells(s, 1, 1, 20 + 8), messages[104].substr(0, 20) + "BeN90C3 ");
    EXPECT_EQ(cells(s, 1, 18, 20), "CL 12       December");
    EXPECT_EQ(cells(s, 21, 8, 8), "   28.25");
    EXPECT_EQ(label(s, 1), messages[160]);
    EXPECT_EQ(label(s, 5), messages[162]);
    EXPECT_EQ(label(s, 6), messages[163]);
    EXPECT_EQ(label(s, 8), messages[164]);
    EXPECT_EQ(label(s, 2), std::string(28, ' '));
    // the name question comes prefilled with the proposed name, over the
    // table; the answer is in capitals
    const ScreenBuffer& asked = screenAsking(34);
    EXPECT_EQ(cells(asked, 1, 20, 8), "BeN90C3 ");
    EXPECT_EQ(cells(asked, 1, 18, 5), "CL 12");
}

TEST_F(GeneratorTest, AnotherNameIsTakenAndTheOldFileKept) {
    putFile("VAPRWORK.BOC", "C1 kept\r\nBC x 1 2 3 4 5\r\n");
    // The seven characters typed cover the seven of the proposed BeN90C3. The name ends at the
    // blank and is put in capitals, so "my year" becomes MY.BOC.
    run("{F10}my year{Enter}");
    EXPECT_EQ(b.fileName, "MY.BOC");
    EXPECT_EQ(saved("MY.BOC").P, 12);
    EXPECT_EQ(fileBytes("VAPRWORK.BOC"), "C1 kept\r\nBC x 1 2 3 4 5\r\n");
}

// An earlier year of the same name, perhaps edited by hand since, is
// replaced only when the user says so; "no" asks for another name.
TEST_F(GeneratorTest, AFileOfTheProposedNameIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string edited = "C1 edited by hand\r\nBC x 1 2 3 4 5\r\n";
    putFile("BEN90C3.BOC", edited);
    run("{Esc}{Enter}n{Enter}mine {Enter}");   // the base name stops at the blank
    EXPECT_EQ(fileBytes("BEN90C3.BOC"), edited);
    EXPECT_EQ(b.fileName, "MINE.BOC");
    EXPECT_EQ(saved("MINE.BOC").P, 12);
    bool asked = false;
    for (const auto& s : console.seen)
        if (!asked && s.lineText(19).rfind("BEN90C3.BOC is there already. Replace it?", 0) == 0) {
            asked = true;
            EXPECT_EQ(cells(s, 1, 20, 4), messages[113].substr(0, 3) + " ") << "the yes-word is offered";
        }
    EXPECT_TRUE(asked);

    run("{Esc}{Enter}{Enter}");   // yes: the new year replaces it
    EXPECT_EQ(saved("BEN90C3.BOC").P, 12);
    EXPECT_EQ(b.fileName, "BEN90C3.BOC");
}

// Esc at the name gives the save up: no file is written, the generated
// year stays the current one under the name it had, and the menu is told.
TEST_F(GeneratorTest, EscAtTheNameGivesTheSaveUp) {
    putFile("BEN90C3.BOC", "C1 old\r\nBC x 1 2 3 4 5\r\n");
    run("{Esc}{Esc}");
    EXPECT_EQ(fileBytes("BEN90C3.BOC"), "C1 old\r\nBC x 1 2 3 4 5\r\n");
    EXPECT_EQ(b.fileName, "VAPRWORK.BOC");
    EXPECT_EQ(b.P, 12);
    EXPECT_TRUE(ctx.saveGivenUp);
    EXPECT_EQ(ctx.unsavedFile, "BEN90C3.BOC");
    EXPECT_FALSE(fs::exists("VAPRWORK.BOC"));

    // and Esc after "no" at the replace question too
    ctx.unsavedFile.clear();
    run("{Esc}{Enter}n{Enter}{Esc}");
    EXPECT_EQ(fileBytes("BEN90C3.BOC"), "C1 old\r\nBC x 1 2 3 4 5\r\n");
    EXPECT_EQ(ctx.unsavedFile, "BEN90C3.BOC");
}

TEST_F(GeneratorTest, AFailedSaveSaysWhyAndKeepsTheCurrentName) {
    // the folder of the boundary-conditions files is not there: the proposed
    // name is taken, and the save fails
    settings.D2 = "missing/";
    run("{Esc}{Enter} ");
    const std::string said = messages[29] + ": missing/BEN90C3.BOC (No such file or directory)";
    EXPECT_EQ(console.seen.back().lineText(19), said + std::string(80 - said.size(), ' '));
    EXPECT_EQ(b.fileName, "VAPRWORK.BOC") << "the title screen names the file it had";
    EXPECT_EQ(b.P, 12) << "the generated year is the current one";
}

TEST_F(GeneratorTest, InclinationZeroIsClass1WithoutTheOrientationQuestion) {
    // inclination 0 (over 90: "0", Del), then F 1 kept
    run("{F1}0{Del}{Enter}{Enter}{Esc}{Enter}");
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(b.periods[i].t1, temperature(outdoor(1, 1, i))) << i;
    for (const auto& s : console.seen)
        EXPECT_NE(s.lineText(19).substr(0, messages[55].size() - 1), messages[55].substr(0, messages[55].size() - 1));
    EXPECT_EQ(b.fileName, "BEN0C3.BOC");
    EXPECT_EQ(b.comment, "Berlin orient. N  incl.   0 factor 1.0 indoor  3");
}

TEST_F(GeneratorTest, OrientationCodesInSmallLettersOrOneLetterAreTaken) {
    struct Case { const char* typed; int o; const char* name; };
    for (const Case& c : {Case{"sw", 4, "BESW45C3.BOC"}, Case{"s", 5, "BES45C3.BOC"},
                          Case{" e ", 3, "BEE45C3.BOC"}, Case{"NWX", 2, "BENW45C3.BOC"}}) {
        SCOPED_TRACE(c.typed);
        // inclination 45; the code typed over the current "N"; F kept
        run(std::string("{F1}45{Enter}{Del}") + c.typed + "{Enter}{Enter}{Esc}{Enter}");
        EXPECT_EQ(b.periods[7].t1, temperature(outdoor(4, c.o, 7)));
        EXPECT_EQ(b.fileName, c.name);
    }
}

TEST_F(GeneratorTest, AnUnknownCodeIsAskedAgainWithTheTextKept) {
    // The first Enter keeps inclination 90 and Del removes the N. After Q is refused it is still
    // in the field, so Home and Del must clear it before E; the next Enter keeps the factor.
    run("{F1}{Enter}{Del}Q{Enter}{Home}{Del}E{Enter}{Enter}{Esc}{Enter}");
    EXPECT_EQ(b.fileName, "BEE90C3.BOC");
    screenAsking(57);   // the factor follows once a code is taken
    // the question of the code shows message 55, a blank and the eight codes
    std::string question = messages[55];
    question.erase(question.find_last_not_of(' ') + 1);
    bool seenAgain = false;
    for (const auto& shot : console.seen)
        if (shot.lineText(19).rfind(question + " " + messages[116], 0) == 0 && cells(shot, 1, 20, 2) == "Q ")
            seenAgain = true;
    EXPECT_TRUE(seenAgain) << "the refused code stays on the input line";
}

TEST_F(GeneratorTest, FactorNearZeroGivesPracticallyTheReferenceLaw) {
    // Zero itself is refused, hence 0.001: the result lies a thousandth of the way from the
    // reference law to the table's, and a tolerance of 0.01 covers gaps of up to 10 degrees. The
    // comment prints one decimal, so the factor reads 0.0.
    run("{F1}{Enter}{Enter}0.001{Enter}{Esc}{Enter}");
    for (int i = 1; i <= 12; ++i)
        EXPECT_NEAR(b.periods[i].t1, climate.A0 + climate.B0 * climate.te[i], 0.01) << i;
    EXPECT_EQ(b.comment, "Berlin orient. N  incl.  90 factor 0.0 indoor  3");
}

TEST_F(GeneratorTest, FactorOutsideItsBoundsIsRefused) {
        // inclination 0, so that only the factor is asked
    run("{F1}0{Del}{Enter}0{Enter}2{Enter}1{Enter}{Esc}{Enter}");
    EXPECT_EQ(errorsSeen(), (std::vector<std::string>{messages[24], messages[25]}));
}

TEST_F(GeneratorTest, IndoorClimateLawsAndClass) {
    // a b prefilled "  20.0   0.0": typed over; class 2; x y "900 10"
    const std::string wipe = "{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}";
    run("{F3}18 0.5" + wipe + "{Enter}2{Enter}900 10" + wipe + wipe + "{Enter}{Esc}{Enter}");
    for (int i = 1; i <= 12; ++i) {
        const double theta = 18 + 0.5 * climate.te[i];
        EXPECT_EQ(b.periods[i].t2, temperature(theta)) << i;
        double p = 900 + 10 * climate.te[i];
        EXPECT_EQ(b.periods[i].p2, pressure(std::min(p, 0.99 * saturationPressure(theta)))) << i;
    }
    EXPECT_EQ(b.fileName, "BEN90C2.BOC");
    // the questions started from the laws of the file, one decimal each
    EXPECT_EQ(cells(screenAsking(50), 1, 20, 12), "20.0   0.0  ");
    const std::string x2 = formatFixed(climate.x[2], 6, 1) + formatFixed(climate.y[2], 6, 1);
    std::string shown = x2.substr(x2.find_first_not_of(' '));
    EXPECT_EQ(cells(screenAsking(51), 1, 20, static_cast<int>(shown.size())), shown);
}

TEST_F(GeneratorTest, TwoNumbersAreNeededForALaw) {
    // one number, then three, then two; class and its law kept
    const std::string wipe = "{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}";
    // The blank ending "21 0 " covers the 3 left over from "1 2 3". With a slope of 0 the indoor
    // temperature is 21 in any month.
    run("{F3}" + wipe + "5{Enter}1 2 3{Enter}21 0 {Enter}{Enter}{Enter}{Esc}{Enter}");
    EXPECT_EQ(errorsSeen(), (std::vector<std::string>{messages[2], messages[3]}));
    EXPECT_EQ(b.periods[1].t2, 21);
    EXPECT_EQ(b.fileName, "BEN90C3.BOC");
}

TEST_F(GeneratorTest, ALawThatGivesAMonthTheTableCannotTakeIsRefusedNamingTheMonth) {
    const std::string wipe = "{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}";
    // indoor temperature laws beyond any number and too warm in June, then
    // 21 0; class 3 kept; a vapour-pressure law below 0, then 900 10
    run("{F3}" + wipe + "17e307 -1e308{Enter}20 4" + wipe + "{Enter}21 0" + wipe + "{Enter}{Enter}-5 0" + wipe +
        "{Enter}900 10" + wipe + "{Enter}{Esc}{Enter}");
    EXPECT_EQ(errorsSeen(), (std::vector<std::string>{"January: temp 2 is not a number",
                                                      "June: temp 2 86.8 is above 80.1",
                                                      "January: vap.p 2 -5 is below 0"}));
    for (const auto& shot : console.seen)
        for (int line = 1; line <= 18; ++line) {
            const std::string text = shot.lineText(line);
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        }
    BoundaryConditions file = saved("BEN90C3.BOC");
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(file.periods[i].t2, 21) << i;
        EXPECT_NEAR(file.periods[i].p2, std::min(900 + 10 * climate.te[i], 0.99 * saturationPressure(21)), 0.5) << i;
    }
}

TEST_F(GeneratorTest, SwappingPutsTheOutdoorsOnSide2AndTheClassFirstInTheName) {
    run("{F5}{Esc}{Enter}");
    EXPECT_EQ(b.fileName, "C3BEN90.BOC");
    EXPECT_EQ(b.comment, " indoor  3Berlin orient. N  incl.  90 factor 1.0");
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(b.periods[i].t2, temperature(outdoor(7, 1, i))) << i;
        EXPECT_EQ(b.periods[i].t1, temperature(climate.a + climate.b * climate.te[i])) << i;
    }
    const ScreenBuffer& s = console.seen.at(2);   // the key after F5
    EXPECT_EQ(label(s, 5), messages[167]);
    EXPECT_EQ(label(s, 6), messages[166]);
    EXPECT_EQ(cells(s, 21, 2, 10), " indoor  3");
}

TEST_F(GeneratorTest, F6SwapsToo_AndAnF1AfterTheSwapWritesSide2) {
    run("{F6}{F1}0{Del}{Enter}{Enter}{F6}{Esc}{Enter}");
    EXPECT_EQ(b.fileName, "BEN0C3.BOC");
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(b.periods[i].t1, temperature(outdoor(1, 1, i))) << i;
    EXPECT_EQ(label(console.seen.back(), 5), messages[162]);
}

TEST_F(GeneratorTest, YearsAndStepsPerPeriod) {
    run("{F8}3{Enter}{F9}4{Enter}{F2}{F4}{F7}x{Esc}{Enter}");
    EXPECT_EQ(b.NC, 3);
    EXPECT_EQ(b.NS, 4);
    BoundaryConditions file = saved("BEN90C3.BOC");
    EXPECT_EQ(file.NC, 3);
    EXPECT_EQ(file.NS, 4);
    // the cells are redrawn normally; the keys without a label do nothing
    const ScreenBuffer& s = console.seen.back();
    EXPECT_EQ(cells(s, 21, 3, 4), "   3");
    EXPECT_EQ(cells(s, 21, 4, 4), "   4");
    EXPECT_EQ(s.cell(24, 3).bg, Colour::Black);
    EXPECT_EQ(s.cell(24, 4).bg, Colour::Black);
}

TEST_F(GeneratorTest, ADamagedClimateFileLeavesTheConditionsAsTheyWere) {
    // The file has its location and a CV row but no CM row, and the error text has to name the row
    // that is missing. The fixture had already read the good file.
    putFile("VAPRWORK.CLD", "C1 Nowhere\r\nCV 1 2 3 4 5 6 7 8 9 10 11 12\r\n");
    BoundaryConditions before = b;
    try {
        generateClimate(ctx, b);
        FAIL() << "generated from a file without its tables";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 100);
        EXPECT_NE(std::string(e.what()).find("CM"), std::string::npos) << e.what();
    }
    EXPECT_EQ(b.P, before.P);
    EXPECT_EQ(b.fileName, "VAPRWORK.BOC");
    EXPECT_EQ(b.comment, "before");
}

} // namespace
} // namespace vaprix::test
