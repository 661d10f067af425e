#pragma once
// The assessments as the menu (F9) and a batch run with --assess show them.
namespace vaprix {

struct AssessmentResults;
struct Program;

// F9: the assessment screen and its save on leaving, then the chosen
// assessments: their reports where the summary (report 3) goes, the screen
// first and the screen when it goes nowhere, each with the report heading;
// then, when chosen, their Glaser diagrams where the profile diagram
// (report 5) goes, on the screen when it goes nowhere. A construction the
// run or the assessments refuse is named under the status block instead.
void openAssessment(Program& program);

// After a batch run's assessment reports: the Glaser diagrams, when the
// profile diagram (report 5) is selected, on its device.
void drawBatchGlaserDiagrams(Program& program, const AssessmentResults& results);

} // namespace vaprix
