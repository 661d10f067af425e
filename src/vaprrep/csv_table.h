#pragma once
// One results file read whole: its head and its rows of fields, as the CSV
// writers of a run put them (RFC 4180, CR LF line ends).
#include <string>
#include <vector>

namespace vaprix::vaprrep {

// What is wrong with a results file, in one line that names it.
struct ResultsError {
    std::string file;
    std::string what;
    std::string line() const { return file + ": " + what; }
};

struct CsvTable {
    std::string path;
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
};

// Reads path; throws ResultsError when it is missing, empty, not ended by a
// line end (a file cut short), has a quote left open or a row whose number
// of fields is not the head's, or a head other than expectedHead (a file of
// another version).
CsvTable readCsvTable(const std::string& path, const std::string& expectedHead);

// A field as a number; throws ResultsError naming the file, the row and the column.
double csvNumber(const CsvTable& table, std::size_t row, std::size_t column);
int csvWhole(const CsvTable& table, std::size_t row, std::size_t column);

} // namespace vaprix::vaprrep
