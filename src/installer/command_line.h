#pragma once
// VAPRINST takes no arguments. --help says what it does; any other argument
// is refused, so that no argument starts the dialogues that end by
// rewriting the parameter file.
#include <string>
#include <vector>

namespace vaprix::installer {

struct ArgumentsAnswer {
    bool answered = false;       // false: no arguments, the dialogues start
    int status = 0;              // exit status when answered
    std::string text;            // what to show, ending in a newline
    bool onStandardError = false;
};

ArgumentsAnswer answerArguments(const std::vector<std::string>& arguments);

} // namespace vaprix::installer
