/*
 * Reads the results folder of a run into one Results and cross-checks its files, so that a report
 * is not built from pieces that disagree. run.csv comes first, because the step, layer and period
 * counts it records are what the later readers compare their own data with. The project files it
 * names are then loaded, recomputed and compared in the same way. A mismatch is thrown as a
 * ResultsError with the file and the reason. The last two functions choose from the loaded
 * profiles which ones a report shows.
 */
#include "vaprrep/results.h"

#include "vaprrep/csv_table.h"
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "ui/messages.h"

#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <map>

namespace vaprix::vaprrep {

namespace {

// The heads the run writes; another head is a file of another version.
constexpr const char* kSummaryHead = "year,period,period_name,step,elapsed_days,net_condensation_kg_m2,W_kg_m2,Wi_kg_m2";
// The column numbers in readProfiles count along this head from 0, so a change of its order has to
// be made there too.
constexpr const char* kProfilesHead =
    "year,period,step,interface,position_m,theta_C,ps_Pa,p_Pa,condensation_kg_m2,left_layer,left_name,right_layer,"
    "right_name";
constexpr const char* kRunHead = "name,value";
constexpr const char* kAssessmentHead = "standard,part,item,where,value,unit";

// What a report cannot do without in run.csv.
constexpr const char* kNeededInputs[] = {"construction_file", "boundary_file", "layers", "periods", "years",
                                         "steps_per_period", "steps"};

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Gives "a" for "a/b/", "." for "b" and "/" for "/b". Trailing slashes are dropped first,
// otherwise "a/b/" would yield "a/b", the folder itself.
std::string parentOf(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    const auto slash = f.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : f.substr(0, slash);
}

void readRun(Results& r, const std::string& path) {
    const CsvTable t = readCsvTable(path, kRunHead);
    for (const auto& row : t.rows) r.run.push_back({row[0], row[1]});
    // An absent name and an empty value look the same through input(), and both are refused here.
    // The readers that follow can thus rely on these entries having text.
    for (const char* name : kNeededInputs)
        if (r.input(name).empty()) throw ResultsError{path, std::string("no value of ") + name};
    // The date is taken from the file's modification time. If that cannot be read, runDate stays
    // empty and reading goes on.
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) {
        std::tm local{};
        localtime_r(&st.st_mtime, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
        r.runDate = text;
    }
}

void readSummary(Results& r, const std::string& path) {
    const CsvTable t = readCsvTable(path, kSummaryHead);
    if (t.rows.empty()) throw ResultsError{path, "no steps"};
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        SummaryRow s;
        s.year = csvWhole(t, i, 0);
        s.period = csvWhole(t, i, 1);
        s.periodName = t.rows[i][2];
        s.step = csvWhole(t, i, 3);
        s.elapsedDays = csvNumber(t, i, 4);
        s.netCondensation = csvNumber(t, i, 5);
        s.W = csvNumber(t, i, 6);
        s.Wi = csvNumber(t, i, 7);
        r.summary.push_back(std::move(s));
    }
    // The row count must equal the steps run.csv records, which catches a summary that lost rows
    // at its end.
    const int steps = std::atoi(r.input("steps").c_str());
    if (static_cast<int>(r.summary.size()) != steps)
        throw ResultsError{path, std::to_string(r.summary.size()) + " steps, run.csv says " + std::to_string(steps)};
}

void readProfiles(Results& r, const std::string& path) {
    const CsvTable t = readCsvTable(path, kProfilesHead);
    if (t.rows.empty()) throw ResultsError{path, "no profiles"};
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const int y = csvWhole(t, i, 0), p = csvWhole(t, i, 1), s = csvWhole(t, i, 2);
        ProfilePoint q;
        q.interface = csvWhole(t, i, 3);
        q.position = csvNumber(t, i, 4);
        q.theta = csvNumber(t, i, 5);
        q.ps = csvNumber(t, i, 6);
        q.p = csvNumber(t, i, 7);
        q.condensation = csvNumber(t, i, 8);
        q.leftLayer = csvWhole(t, i, 9);
        q.leftName = t.rows[i][10];
        q.rightLayer = csvWhole(t, i, 11);
        q.rightName = t.rows[i][12];
        // Interface 1 opens a new profile. The test for an empty list also opens one when the
        // first row has another number, so that back() is valid; the order check below then
        // rejects that row.
        if (q.interface == 1 || r.profiles.empty()) r.profiles.push_back(Profile{y, p, s, {}});
        Profile& last = r.profiles.back();
        if (last.year != y || last.period != p || last.step != s ||
            q.interface != static_cast<int>(last.points.size()) + 1)
            throw ResultsError{path, "line " + std::to_string(i + 2) + ": interface " + std::to_string(q.interface) +
                                         " out of its order"};
        last.points.push_back(std::move(q));
    }
    // a file cut at a line end: a profile that does not reach the right
    // surface, or fewer profiles than the run records
    const int layers = std::atoi(r.input("layers").c_str());
    // Beyond the last layer the right neighbour is numbered layers + 1, so with 3 layers a
    // complete profile ends with rightLayer 4.
    for (const Profile& p : r.profiles)
        if (p.points.size() < 2 || p.points.back().rightLayer != layers + 1)
            throw ResultsError{path, "the profile of year " + std::to_string(p.year) + ", period " +
                                         std::to_string(p.period) + ", step " + std::to_string(p.step) +
                                         " does not reach the right surface (the file is cut short)"};
    // The expected number of profiles is steps / interval rounded up: 10 steps at an interval of 3
    // give (10 + 2) / 3 = 4. output_interval is not among the needed inputs; when it is absent,
    // atol gives 0 and this check is skipped.
    const long steps = std::atol(r.input("steps").c_str()), interval = std::atol(r.input("output_interval").c_str());
    if (interval > 0 && static_cast<long>(r.profiles.size()) != (steps + interval - 1) / interval)
        throw ResultsError{path, std::to_string(r.profiles.size()) + " profiles, the run records " +
                                     std::to_string((steps + interval - 1) / interval) + " (the file is cut short)"};
}

void readAssessment(Results& r, const std::string& path) {
    const CsvTable t = readCsvTable(path, kAssessmentHead);
    // Set even if the table has no rows, so an empty assessment differs from one that was not
    // made.
    r.assessed = true;
    for (const auto& row : t.rows) r.assessment.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
}

// A project file run.csv names: as written, else relative to the folder's parent.
std::string findProjectFile(const Results& r, const std::string& key) {
    const std::string& name = r.input(key);
    const std::string asWritten = resolvePath(name);
    if (isRegularFile(asWritten)) return asWritten;
    // An absolute name gets no second try. For the folder "proj/out" and the name "a.WAL", "a.WAL"
    // is tried first and then the same name in "proj".
    if (!name.empty() && name.front() != '/') {
        const std::string beside = resolvePath(parentOf(r.folder), name);
        if (isRegularFile(beside)) return beside;
    }
    throw ResultsError{inFolder(r.folder, "run.csv"), key + " " + name + " is not found (as written, nor in " +
                                                          parentOf(r.folder) + ")"};
}

void readProject(Results& r) {
    // Both files are located before either is parsed, so a missing boundary file is reported ahead
    // of a fault inside the construction file.
    r.constructionPath = findProjectFile(r, "construction_file");
    r.boundaryPath = findProjectFile(r, "boundary_file");
    MessageTable noMessages;
    newConstruction(r.construction, noMessages);
    newBoundaryConditions(r.boundary);
    // The folder argument is empty because the path found already includes it. IoError is turned
    // into ResultsError here, so callers get a bad project file in the same form as a bad CSV
    // file.
    try {
        readConstruction("", r.constructionPath, r.construction);
        readBoundaryConditions("", r.boundaryPath, r.boundary);
    } catch (const IoError& e) {
        throw ResultsError{e.fileName(), IoError::codeText(e.code()) + (e.detail().empty() ? "" : " (" + e.detail() + ")")};
    }
    recomputeAfterLoad(r.construction);
    recomputeHumidityAfterLoad(r.boundary);
    // the files may have been edited since the run: the report must not
    // show one construction beside another's results
    if (std::to_string(r.construction.N) != r.input("layers"))
        throw ResultsError{r.constructionPath, std::to_string(r.construction.N) + " layers, run.csv says " +
                                                   r.input("layers") + " (changed since the run)"};
    if (std::to_string(r.boundary.P) != r.input("periods"))
        throw ResultsError{r.boundaryPath, std::to_string(r.boundary.P) + " periods, run.csv says " +
                                               r.input("periods") + " (changed since the run)"};
}

} // namespace

double Profile::condensation() const {
    double sum = 0;
    for (const ProfilePoint& q : points) sum += q.condensation;
    return sum;
}

const std::string& Results::input(const std::string& name) const {
    // Static, so that the reference returned for an unknown name outlives the call.
    static const std::string none;
    // If a name occurs twice in run.csv, the first entry counts.
    for (const RunInput& i : run)
        if (i.name == name) return i.value;
    return none;
}

Results readResults(const std::string& folder) {
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw ResultsError{folder, "no such results folder"};
    Results r;
    r.folder = folder;
    // readRun has to precede the others, since they call input(). readProject also needs r.folder
    // for its second search place.
    readRun(r, inFolder(folder, "run.csv"));
    readSummary(r, inFolder(folder, "summary.csv"));
    readProfiles(r, inFolder(folder, "profiles.csv"));
    const std::string assessment = inFolder(folder, "assessment.csv");
    // A missing assessment.csv is no error: assessed then keeps its false.
    if (::stat(assessment.c_str(), &st) == 0) readAssessment(r, assessment);
    readProject(r);
    return r;
}

const Profile* profileOfPeriod(const Results& r, int p) {
    const Profile* found = nullptr;
    // Profiles are visited in file order, and >= lets a later equal one replace the earlier. With
    // sums 0.2, 0.5, 0.5 the third is returned.
    for (const Profile& q : r.profiles)
        if (q.period == p && (!found || q.condensation() >= found->condensation())) found = &q;
    return found;
}

int periodOfMostCondensation(const Results& r) {
    // Starting from 0 with a strict comparison means that only positive condensation counts and
    // that the first period wins a tie.
    int best = 0;
    double most = 0;
    for (const Profile& q : r.profiles)
        if (q.condensation() > most) most = q.condensation(), best = q.period;
    if (best != 0) return best;
    // Reached when no profile has condensation. A period without a recorded profile is passed
    // over, because a diagram could not be drawn for it. If no net condensation is positive
    // either, the first profile's period is the answer.
    for (const SummaryRow& s : r.summary)
        if (s.netCondensation > most && profileOfPeriod(r, s.period)) most = s.netCondensation, best = s.period;
    return best != 0 ? best : (r.profiles.empty() ? 0 : r.profiles.front().period);
}

} // namespace vaprix::vaprrep
