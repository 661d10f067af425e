#include "forms/climate_generator.h"

#include "forms/boundary_cells.h"
#include "forms/edit_line.h"
#include "forms/file_choice.h"
#include "forms/number_list.h"
#include "forms/questions.h"
#include "forms/save_message.h"
#include "model/boundary_file.h"
#include "model/derive.h"
#include "model/number_text.h"
#include "reports/input_reports.h"
#include "ui/screen_helpers.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vaprix {

namespace {

constexpr int kMsgNoFunction = 152;
constexpr int kMsgOutdoorKey = 160, kMsgIndoorKey = 161;
constexpr int kMsgSide1Outdoor = 162, kMsgSide2Indoor = 163;
constexpr int kMsgYearsKey = 164, kMsgStepsKey = 165;
constexpr int kMsgSide2Outdoor = 166, kMsgSide1Indoor = 167;
constexpr int kYearsRow = 3, kStepsRow = 4;
constexpr int kTableLastLine = 21;

// This sets the texts without showing them; both callers call showSoftKeys afterwards. Keys 5 and
// 6 carry the labels for the current sides, so they must be set again after a swap.
void setGeneratorLabels(SoftKeyBar& softKeys, const MessageTable& m, int outdoorSide) {
    for (int key : {2, 4, 7}) softKeys.setLabel(key, m[kMsgNoFunction]);
    softKeys.setLabel(1, m[kMsgOutdoorKey]);
    softKeys.setLabel(3, m[kMsgIndoorKey]);
    softKeys.setLabel(8, m[kMsgYearsKey]);
    softKeys.setLabel(9, m[kMsgStepsKey]);
    softKeys.setLabel(5, m[outdoorSide == 1 ? kMsgSide1Outdoor : kMsgSide1Indoor]);
    softKeys.setLabel(6, m[outdoorSide == 1 ? kMsgSide2Indoor : kMsgSide2Outdoor]);
}

// The comment line and the proposed name follow every change of the choice.
void nameTheChoice(EditorContext& ctx, BoundaryConditions& b, const ClimateData& climate,
                   const ClimateParameters& q) {
    b.comment = buildClimateComment(ctx.messages(), climate, q);
    b.fileName = buildClimateFileName(climate, q);
}

void redrawTable(EditorContext& ctx, const BoundaryConditions& b) {
    clearLines(ctx.console(), 1, kTableLastLine);
    ctx.console().gotoXY(1, 1);
    writeBoundaryList(ctx.report, b);
}

// Two numbers on the input lines, starting from the two values written with
// one decimal; asked again until the line holds exactly two and the law they
// make gives months the table takes (refusal says what is wrong, or nothing).
void askTwoNumbers(EditorContext& ctx, int message, double& first, double& second,
                   const std::function<std::string(double, double)>& refusal) {
    InputKit& kit = ctx.kit;
    clearQuestion(kit);
    showPrompt(kit, message);
    kit.buffer.fill(formatFixed(first, 6, 1) + formatFixed(second, 6, 1));
    NumberList numbers;
    for (bool ok = false; !ok;) {
        ok = true;
        editLine(kit.console, kit.buffer.text());
        parseNumberList(kit, kit.buffer.text(), ok, numbers);
        checkNumberCount(kit, ok, numbers.count, 2);
        if (!ok) continue;
        if (const std::string why = refusal(numbers.values[0], numbers.values[1]); !why.empty()) {
            ok = false;
            showError(kit, why);
        }
    }
    first = numbers.values[0];
    second = numbers.values[1];
    clearQuestion(kit);
}

// The code typed on the input lines until it is one of message 116: its
// first two characters after trimming, a single one padded with a blank,
// in capitals.
std::string askOrientationCode(EditorContext& ctx, const OrientationCodes& codes, const std::string& current) {
    InputKit& kit = ctx.kit;
    clearQuestion(kit);
    std::string question = ctx.messages()[kMsgOrientation];
    trimRight(question);
    kit.console.gotoXY(1, kPromptLine);
    kit.console.write(question + " " + ctx.messages()[kMsgOrientationCodes]);
    kit.buffer.fill(current);
    for (;;) {
        editLine(kit.console, kit.buffer.text());
        // Trimming and padding work on a copy, so a rejected entry stays in the buffer as typed.
        std::string code = kit.buffer.text();
        trimBoth(code);
        code = code.substr(0, 2);
        // The stored codes are two characters long and compared exactly, so "n" must become "N "
        // to match. Since the stored codes are not converted, those in the message have to be in
        // capitals.
        code.resize(2, ' ');
        upperCase(code);
        if (codes.find(code) != 0) return code;
    }
}

class ClimateGenerator {
public:
    ClimateGenerator(EditorContext& ctx, BoundaryConditions& b) : ctx_(ctx), b_(b) {}

    void run() {
        readClimate(climate_);
        before_ = b_.fileName;
        const OrientationCodes codes(ctx_.messages());
        q_ = startParameters(codes);
        startClimateYear(b_, ctx_.messages());
        nameTheChoice(ctx_, b_, climate_, q_);
        computeIndoorMonths(b_, climate_, q_);
        computeOutdoorMonths(b_, climate_, q_);
        capHumidity(b_);

        Console& console = ctx_.console();
        console.clearScreen();
        writeBoundaryList(ctx_.report, b_);
        setGeneratorLabels(ctx_.softKeys, ctx_.messages(), q_.outdoorSide);
        ctx_.softKeys.showSoftKeys();
        loop(codes);
        save();
        console.clearScreen();
    }

private:
    void loop(const OrientationCodes& codes) {
        for (;;) {
            KeyPair key = readKeyPair(ctx_.console());
            // Esc ends the loop just as F10 does; run then goes on to save, so neither key
            // discards the year.
            if (key.character == kKeyEsc) return;
            // A nonzero character is an ordinary key and is ignored; function keys arrive with
            // character 0 and their code in extended.
            if (key.character != 0) continue;
            switch (key.extended) {
            case 0:
            case scan::F10: return;
            case scan::F1: askOutdoorExposure(ctx_, b_, climate_, codes, q_); break;
            case scan::F1 + 2: askIndoorClimate(ctx_, b_, climate_, q_); break;
            // F1 + 4 and F1 + 5 are F5 and F6; both do the same, since with two sides either
            // choice is an exchange.
            case scan::F1 + 4:
            case scan::F1 + 5: swapSides(ctx_, b_, climate_, q_); break;
            case scan::F1 + 7: editCount(kYearsRow); break;
            case scan::F1 + 8: editCount(kStepsRow); break;
            default: break;
            }
        }
    }

    // years or steps per period, asked as in the boundary-conditions table
    void editCount(int row) {
        editBoundaryCell(ctx_.kit, b_, 1, row, true);
        // The prefilled edit leaves its cell highlighted, but this screen has no table cursor, so
        // the cell is drawn again in normal colours.
        drawBoundaryCell(ctx_.console(), b_, 1, row, false);
    }

    // Saved under the proposed name or the one the user gives; a file of
    // that name that is there (an earlier year, perhaps edited since) is
    // replaced only when the user says so, else another name is asked. Esc
    // at the name gives the save up. A save given up or failed leaves the
    // current name the one before, so that the title screen names no file
    // that is not there (a failed one stays on line 19 until a key is
    // pressed). The months become the current conditions as the file keeps
    // them, so that a run gives the same before the file is read again as
    // after.
    void save() {
        for (int i = 1; i <= b_.P && i <= kMaxPeriods; ++i) keepAsStored(b_.periods[i]);
        for (;;) {
            bool changed = false;
            if (!askFileName(ctx_.kit, ctx_.settings, b_.fileName, changed, FileKind::Boundary)) {
                ctx_.saveGivenUp = true;
                std::string proposed = baseNameOf(b_.fileName);
                upperCase(proposed);
                ctx_.unsavedFile = proposed + "." + std::string(kindExtension(FileKind::Boundary));
                b_.fileName = before_;
                return;
            }
            if (!fileExists(ctx_.settings, b_.fileName) || askReplaceExisting(ctx_.kit, b_.fileName)) break;
            if (!ctx_.console().answerable()) {
                b_.fileName = before_;
                return;
            }
        }
        if (!saveAsking(ctx_.kit, [&](Overwrite overwrite) {
                return writeBoundaryConditions(ctx_.settings.D2, b_.fileName, b_, &b_.source, overwrite);
            }))
            b_.fileName = before_;
    }

    EditorContext& ctx_;
    BoundaryConditions& b_;
    std::string before_;   // the current name when the generator opened
    // Held by the generator itself, so changes to the indoor laws last from one F3 to the next and
    // end with the session.
    ClimateData climate_;
    ClimateParameters q_;
};

} // namespace

void askOutdoorExposure(EditorContext& ctx, BoundaryConditions& b, const ClimateData& climate,
                        const OrientationCodes& codes, ClimateParameters& q) {
    askReal(ctx.kit, q.inclination, kMsgInclination, true, true, true, false, 0, 90);
    // At inclination 0 the earlier code and class stay in force and still enter the calculation,
    // the comment and the file name.
    if (q.inclination > 0) {
        q.orientationCode = askOrientationCode(ctx, codes, q.orientationCode);
        q.orientationClass = codes.orientationClass(q.orientationCode);
    }
    // askOrientationCode leaves its question on the screen, so it is removed before the next one.
    clearQuestion(ctx.kit);
    askReal(ctx.kit, q.F, kMsgExposureFactor, true, true, true, false, 0.001, 1);
    // Recomputing replaces the outdoor pressures with uncapped ones, so the cap has to follow.
    computeOutdoorMonths(b, climate, q);
    capHumidity(b);
    nameTheChoice(ctx, b, climate, q);
    redrawTable(ctx, b);
}

void askIndoorClimate(EditorContext& ctx, BoundaryConditions& b, ClimateData& climate, ClimateParameters& q) {
    // A typed law is tried on the twelve months first: one that would give a
    // month the table cannot take (or no number) names that month instead.
    auto refusal = [&](const ClimateData& tried) {
        BoundaryConditions year = b;
        computeIndoorMonths(year, tried, q);
        capHumidity(year);
        return monthRefusal(year);
    };
    askTwoNumbers(ctx, kMsgIndoorTemperatureLaw, climate.a, climate.b, [&](double a, double slope) {
        ClimateData tried = climate;
        tried.a = a;
        tried.b = slope;
        return refusal(tried);
    });
    std::int16_t k = static_cast<std::int16_t>(q.indoorClass);
    askInteger(ctx.kit, k, kMsgIndoorClass, true, true, true, 1, kIndoorClasses);
    q.indoorClass = k;
    askTwoNumbers(ctx, kMsgIndoorVapourLaw, climate.x[k], climate.y[k], [&](double x, double y) {
        ClimateData tried = climate;
        tried.x[k] = x;
        tried.y[k] = y;
        return refusal(tried);
    });
    computeIndoorMonths(b, climate, q);
    capHumidity(b);
    nameTheChoice(ctx, b, climate, q);
    redrawTable(ctx, b);
}

void swapSides(EditorContext& ctx, BoundaryConditions& b, const ClimateData& climate, ClimateParameters& q) {
    // The months need no new calculation, as their values move across unchanged. The labels,
    // comment and name depend on the new outdoorSide and therefore come after it.
    exchangeSides(b, q);
    setGeneratorLabels(ctx.softKeys, ctx.messages(), q.outdoorSide);
    nameTheChoice(ctx, b, climate, q);
    redrawTable(ctx, b);
    ctx.softKeys.showSoftKeys();
}

void generateClimate(EditorContext& ctx, BoundaryConditions& b) {
    ClimateGenerator(ctx, b).run();
}

} // namespace vaprix
