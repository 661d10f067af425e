/*
 * Reads numbers out of a typed line and tests how many there are and whether one lies in range.
 * The functions share the caller's ok flag: it is cleared in the same step that shows a message,
 * and nothing here sets it back to true. A caller therefore starts with ok true and can call them
 * in a row.
 */
#include "forms/number_list.h"
#include "model/number_text.h"
#include <string>

namespace vaprix {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == 'E' || c == 'e' || c == '+' || c == '-' || c == '.';
}

} // namespace

void parseNumberList(InputKit& kit, std::string_view line, bool& ok, NumberList& numbers) {
    if (!ok) return;
    // Resetting the count lets one list serve several attempts; values from an earlier attempt
    // stay in the array beyond count.
    numbers.count = 0;
    std::size_t i = 0;
    while (i < line.size() && numbers.count < kMaxNumbers) {
        if (!isNumberCharacter(line[i])) { ++i; continue; }
        std::size_t start = i;
        while (i < line.size() && isNumberCharacter(line[i])) ++i;
        std::string token(line.substr(start, i - start));
        // Only the first character is tested: ".5" becomes "0.5", but "-.5" goes to the parser as
        // it stands.
        if (token.front() == '.') token.insert(token.begin(), '0');
        double value = 0;
        if (!parseDecimal(token, value)) {
            // Numbers before the bad token stay counted, so a bad second token leaves count at 1
            // with ok false.
            ok = false;
            showError(kit, kMsgMalformedNumber);
            return;
        }
        numbers.values[numbers.count] = value;
        ++numbers.count;
    }
}

void checkNumberCount(InputKit& kit, bool& ok, int count, int expected) {
    if (!ok) return;
    if (count < expected) { ok = false; showError(kit, kMsgTooFewNumbers); }
    else if (count > expected) { ok = false; showError(kit, kMsgTooManyNumbers); }
}

void checkBounds(InputKit& kit, bool& ok, double value, bool checkLower, bool checkUpper,
                 double lower, double upper) {
    if (!ok) return;
    if (checkLower && value < lower) { ok = false; showError(kit, kMsgBelowLower); }
    else if (checkUpper && value > upper) { ok = false; showError(kit, kMsgAboveUpper); }
}

} // namespace vaprix
