#pragma once
// The assessments as rows of DIR/assessment.csv (--csv with --assess): one
// row per figure in long form, standard,part,item,where,value,unit, where
// names the interface ("IF 3"), the month ("January"), both ("January IF 3")
// or the whole ("total"), and each part ends with its verdict row.
#include "assess/assessment.h"

#include <string>
#include <vector>

namespace vaprix {

inline constexpr const char* kAssessmentCsvName = "assessment.csv";
inline constexpr const char* kAssessmentCsvHead = "standard,part,item,where,value,unit";

// The rows of the chosen assessments, without the head.
std::vector<std::string> assessmentCsvRows(const AssessmentResults& results);

} // namespace vaprix
