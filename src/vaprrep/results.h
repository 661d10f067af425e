#pragma once
// What a run's results folder holds, read into one place: the run's inputs
// (run.csv, and the construction and boundary-conditions files it names),
// the water held step by step (summary.csv), the profiles (profiles.csv) and
// the assessments (assessment.csv, when the run made them).
#include "model/types.h"

#include <string>
#include <vector>

namespace vaprix::vaprrep {

struct SummaryRow {
    int year = 0, period = 0, step = 0;
    std::string periodName;
    double elapsedDays = 0, netCondensation = 0, W = 0, Wi = 0;
};

struct ProfilePoint {
    int interface = 0;
    double position = 0, theta = 0, ps = 0, p = 0, condensation = 0;
    int leftLayer = 0, rightLayer = 0;
    std::string leftName, rightName;
};

// The interfaces of one recorded step.
struct Profile {
    int year = 0, period = 0, step = 0;
    std::vector<ProfilePoint> points;
    double condensation() const;   // on all its interfaces [kg/m2]
};

struct AssessmentRow {
    std::string standard, part, item, where, value, unit;
};

struct RunInput {
    std::string name, value;
};

struct Results {
    std::string folder;
    std::string runDate;                 // when run.csv was written, local time
    std::vector<RunInput> run;           // run.csv in its order
    std::vector<SummaryRow> summary;
    std::vector<Profile> profiles;
    bool assessed = false;               // assessment.csv was there
    std::vector<AssessmentRow> assessment;
    Construction construction;           // as the file run.csv names, derived values computed
    BoundaryConditions boundary;
    std::string constructionPath, boundaryPath;   // where they were found

    // run.csv's value of name; empty when it is not there.
    const std::string& input(const std::string& name) const;
};

// Reads the folder; throws ResultsError (one file, what is wrong).
// The project files run.csv names are looked for as written (relative to
// the current directory) and then relative to the folder's parent, where
// the run was made from when it wrote a folder of the project.
Results readResults(const std::string& folder);

// The profile shown for a period: the recorded one of period p with the
// most condensation, the last of them on a tie (so a dry period shows its
// last year's); nullptr when the run recorded none in it.
const Profile* profileOfPeriod(const Results& r, int p);
// The period with the most condensation on its profile's interfaces; with
// none anywhere, the period of the largest net condensation in the summary;
// 0 when there are no profiles.
int periodOfMostCondensation(const Results& r);

} // namespace vaprix::vaprrep
