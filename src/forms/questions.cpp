/*
 * Asks for text, names, numbers and a yes or no through the kit's shared buffer. Text and name
 * answers are edited once and cut to length. Numeric answers loop through NumberAnswer::read until
 * the parse, count and bounds checks leave ok true, and only then is the caller's variable
 * written. These checks share one ok flag, which starts out true on every attempt.
 */
#include "forms/questions.h"
#include "forms/edit_line.h"
#include "forms/number_list.h"
#include "platform/name_text.h"
#include "ui/screen_helpers.h"
#include <cmath>
#include <limits>

namespace vaprix {

namespace {

// Number-list answer until the checks pass; the user's text stays in the
// buffer between attempts, so a wrong entry is corrected, not retyped.
struct NumberAnswer {
    InputKit& kit;
    NumberList numbers;
    bool parsed = false;   // the parser found no malformed token
    bool again = false;    // the text is the user's own, given back to be corrected

    bool read() {
        bool ok = true;
        editLine(kit.console, kit.buffer.text(), !again);
        again = true;
        parseNumberList(kit, kit.buffer.text(), ok, numbers);
        // Taken before the count check, which can clear ok as well: askReal has to tell an empty
        // line (parsed, count 0) from a malformed one.
        parsed = ok;
        checkNumberCount(kit, ok, numbers.count, 1);
        return ok;
    }
};

} // namespace

void askText(InputKit& kit, std::string& text, int message, int maxLength, bool prefill) {
    showPrompt(kit, message);
    if (prefill) kit.buffer.fill(text);
    else kit.buffer.clear();
    editLine(kit.console, kit.buffer.text());
    std::string answer = kit.buffer.text();
    // A negative maxLength would convert to a huge size_t, so zero and below both give limit 0 and
    // an empty answer.
    std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    if (answer.size() > limit) answer.resize(limit);
    text = answer;
    clearQuestion(kit);
}

void askName(InputKit& kit, std::string& name, int message, int maxLength, bool prefill) {
    showPrompt(kit, message);
    if (prefill) kit.buffer.fill(name);
    else kit.buffer.clear();
    editName(kit.console, kit.buffer.text());
    name = nameStart(kit.buffer.text(), maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0);
    clearQuestion(kit);
}

void askInteger(InputKit& kit, std::int16_t& value, int message, bool prefill,
                bool checkLower, bool checkUpper, double lower, double upper) {
    // The explicit string_view selects the overload below, which holds the question loop.
    askInteger(kit, value, std::string_view(kit.messages[message]), prefill, checkLower, checkUpper, lower, upper);
}

void askInteger(InputKit& kit, std::int16_t& value, std::string_view prompt, bool prefill,
                bool checkLower, bool checkUpper, double lower, double upper) {
    constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
    showPrompt(kit, prompt);
    if (prefill) kit.buffer.fill(std::to_string(value));
    else kit.buffer.clear();
    NumberAnswer answer{kit, {}};
    double rounded = 0;
    for (;;) {
        bool ok = answer.read();
        // The caller's bounds apply to the number as typed, before rounding: with an upper bound
        // of 10, 10.4 is refused although it rounds to 10.
        if (ok) checkBounds(kit, ok, answer.numbers.values[0], checkLower, checkUpper, lower, upper);
        // A whole number must also fit its 16 bits, bounds asked for or not.
        if (ok) rounded = std::round(answer.numbers.values[0]);
        // 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and is asked again. Beyond
        // this range the cast after the loop would be undefined.
        checkBounds(kit, ok, rounded, true, true, kLowest, kHighest);
        if (ok) break;
    }
    value = static_cast<std::int16_t>(rounded);
    clearQuestion(kit);
}

void askReal(InputKit& kit, double& value, int message, bool prefill, bool checkLower,
             bool checkUpper, bool keepOnEmpty, double lower, double upper) {
    askReal(kit, value, std::string_view(kit.messages[message]), prefill, checkLower, checkUpper, keepOnEmpty,
            lower, upper);
}

void askReal(InputKit& kit, double& value, std::string_view prompt, bool prefill, bool checkLower,
             bool checkUpper, bool keepOnEmpty, double lower, double upper) {
    showPrompt(kit, prompt);
    if (prefill) kit.buffer.fill(realToText(value));
    else kit.buffer.clear();
    NumberAnswer answer{kit, {}};
    for (;;) {
        bool ok = answer.read();
        // An empty answer keeps the old value; a malformed one does not.
        if (!prefill && keepOnEmpty && answer.parsed && answer.numbers.count == 0) ok = true;
        if (answer.numbers.count == 1)
            checkBounds(kit, ok, answer.numbers.values[0], checkLower, checkUpper, lower, upper);
        if (ok) break;
    }
    // Count 0 gets here only through keepOnEmpty, and value then stays untouched.
    if (answer.numbers.count == 1) value = answer.numbers.values[0];
    clearQuestion(kit);
}

bool askYesNo(InputKit& kit) {
    const std::string& yes = kit.messages[kMsgYesWord];
    kit.buffer.fill(yes);
    editLine(kit.console, kit.buffer.text());
    clearQuestion(kit);
    std::string answer = kit.buffer.text();
    trimBoth(answer);
    // Only the first characters are compared, and case matters: for a yes-word "Y", "Yes" counts
    // but "y" does not. An emptied line means no.
    return !answer.empty() && !yes.empty() && answer.front() == yes.front();
}

KeyPair readKeyPair(Console& console) {
    KeyPair pair;
    pair.character = static_cast<std::uint8_t>(console.readKey());
    // The second read happens only when a key is already waiting; after a lone null key it would
    // otherwise wait for the next keystroke.
    if (pair.character == 0 && console.keyPressed())
        pair.extended = static_cast<std::uint8_t>(console.readKey());
    return pair;
}

} // namespace vaprix
