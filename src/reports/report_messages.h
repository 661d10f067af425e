#pragma once
// The messages the reports and the diagrams show, by what they say. A label
// is cut to a width in the table itself (the number with each use), so that
// what follows it starts in its column. A new text takes a line of the
// message file that nothing shows yet (docs/messages.md lists them) and is
// named here.
namespace vaprix {

// The title block of every result table and diagram: the report label
// before the title, the two file labels, and year, period and step of a
// step's heading.
inline constexpr int kMsgReportLabel = 130;
inline constexpr int kMsgConstructionFileLabel = 98;
inline constexpr int kMsgBoundaryFileLabel = 104;
inline constexpr int kMsgYear = 122, kMsgPeriod = 123, kMsgStep = 124;

// Report 1, the construction list: the comment label, the row labels of the
// two surfaces and the two rows of totals.
inline constexpr int kMsgConstructionCommentLabel = 99;
inline constexpr int kMsgLeftSurfaceLabel = 100, kMsgRightSurfaceLabel = 101;
inline constexpr int kMsgLayersTotalLabel = 102, kMsgConstructionTotalLabel = 103;

// Report 2, the boundary list: the labels of its rows 2 to 4.
inline constexpr int kMsgBoundaryCommentLabel = 105, kMsgYearsLabel = 106, kMsgStepsLabel = 107;

// Report 4, the profile table.
inline constexpr int kMsgProfileTitle = 139;
inline constexpr int kMsgLeftAirLabel = 186, kMsgRightAirLabel = 187;
inline constexpr int kMsgSurfaceInterfaceLabel = 125, kMsgNetCondensationLabel = 126;

// Report 7, the moisture table.
inline constexpr int kMsgMoistureTitle = 140, kMsgMoistureTitleEnd = 141;
inline constexpr int kMsgNoWaterHeld = 88;
inline constexpr int kMsgLeftSurfaceRowLabel = 127, kMsgRightSurfaceRowLabel = 128, kMsgTotalRowLabel = 129;

// Report 3, the summary table, and the verdict of a run, which the time
// diagrams show too.
inline constexpr int kMsgSummaryTitle = 142, kMsgSummaryTitleEnd = 143;
inline constexpr int kMsgSummaryHead = 121;
inline constexpr int kMsgNoCondensation = 117, kMsgCondensationBelowLimit = 118;
// The assessment that follows the summary table when water is held: the
// rows of the largest W and Wi, of the most held in one place, of the water
// held at the start and at the ends of years, and the four conclusions.
inline constexpr int kMsgLargestW = 194, kMsgLargestWi = 195, kMsgMostHeld = 53;
inline constexpr int kMsgStartHeld = 196, kMsgYearEndHeld = 197;
inline constexpr int kMsgDriesOut = 198, kMsgAccumulates = 199, kMsgOneYear = 80, kMsgHeldAllYear = 200;

// The diagrams' titles and captions; the day caption is also the summary
// table's units under its time head.
inline constexpr int kMsgHistoryTitle = 131, kMsgHistorySubtitle = 132;
inline constexpr int kMsgProfileDiagramTitle = 133;
inline constexpr int kMsgProfileSheetTitle = 135, kMsgProfileSheetSubtitle = 136;
inline constexpr int kMsgMoistureMapTitle = 137;
inline constexpr int kMsgMoistureMapSubtitle = 138;   // also the strip chart's title
inline constexpr int kMsgStepAxisCaption = 119;
inline constexpr int kMsgDayCaption = 185;
inline constexpr int kMsgStripCaption = 120;
// The Glaser diagram of the assessments.
inline constexpr int kMsgGlaserTitle = 134;

} // namespace vaprix
