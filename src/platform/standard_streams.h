#pragma once
// A program started with standard input, output or error closed would give
// that number to the next file it opens, and what it then writes to the
// stream would land in that file (the screen reports in the printout, the
// report heading in a results file). Each closed one is opened on /dev/null
// first thing: input ends at once, and what goes to a closed output is
// dropped, as its user asked. An output that is open and fails stays the
// run-time error it is.
namespace vaprix {

void openClosedStandardStreams();

} // namespace vaprix
