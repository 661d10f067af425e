#pragma once
// vaprrep RESULTS_DIR OUTPUT.pdf [--paper a4|letter] [--period N] [--figures DIR]
#include <string>
#include <vector>

namespace vaprix::vaprrep {

struct Options {
    std::string results, output, figures;
    bool letter = false;
    int period = 0;   // 0: only the period of the most condensation
};

struct CommandLine {
    enum class Action { Report, Help, Refuse } action = Action::Refuse;
    Options options;
    std::string problem;
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
std::string helpText();

} // namespace vaprix::vaprrep
