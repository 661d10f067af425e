/*
 * Reads a results file into rows of text fields and turns single fields into numbers. The file is
 * read whole, checked for a line end at its close, split, and its head compared with the expected
 * one before the rows are kept. Numbers are parsed only when asked for, so a wrong one shows up in
 * csvNumber or csvWhole, not while reading. Faults in the file are thrown as ResultsError with its
 * path.
 */
#include "vaprrep/csv_table.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace vaprix::vaprrep {

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResultsError{path, std::string("cannot be read (") + std::strerror(errno) + ")"};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file is no read error here; it comes back as an empty string, which readCsvTable
    // refuses.
    if (in.bad()) throw ResultsError{path, "read error"};
    return bytes.str();
}

// Splits the text into rows of fields; line is counted for the messages.
std::vector<std::vector<std::string>> splitRows(const std::string& text, const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Two quotes inside a quoted field stand for one, and the second is stepped over:
                // "a""b" gives a"b. A single quote mark ends the quoted part.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only as its first character; in ab"c it is plain text.
        if (c == '"' && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            // Reset for each field, or a quote at the start of the next one would be taken as
            // text.
            fieldStarted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the line end follows
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            // Rows are stored only at a line end, so the caller must make sure the text ends with
            // one, or the last row would be lost.
            rows.push_back(std::move(row));
            row.clear();
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) throw ResultsError{path, "a quoted field is not closed in line " + std::to_string(line) + " (the file is cut short)"};
    return rows;
}

// Puts no quotes back, so expectedHead has to be written with the bare column names.
std::string joined(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + fields[i];
    return s;
}

} // namespace

CsvTable readCsvTable(const std::string& path, const std::string& expectedHead) {
    const std::string text = readWhole(path);
    if (text.empty()) throw ResultsError{path, "the file is empty"};
    if (text.back() != '\n') throw ResultsError{path, "the last line has no line end (the file is cut short)"};
    CsvTable table;
    table.path = path;
    auto rows = splitRows(text, path);
    // There is a first row: the text ends with a line end, and if that lay inside quotes splitRows
    // has thrown.
    table.head = rows.front();
    if (joined(table.head) != expectedHead)
        throw ResultsError{path, "a file of another version: its head is \"" + joined(table.head) + "\", not \"" +
                                     expectedHead + "\""};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() != table.head.size())
            throw ResultsError{path, "line " + std::to_string(r + 1) + " has " + std::to_string(rows[r].size()) +
                                         " fields, not " + std::to_string(table.head.size())};
        table.rows.push_back(std::move(rows[r]));
    }
    return table;
}

double csvNumber(const CsvTable& table, std::size_t row, std::size_t column) {
    const std::string& text = table.rows.at(row).at(column);
    char* end = nullptr;
    errno = 0;
    // An empty field never reaches strtod, and the check below tests for it first, because end is
    // still null then.
    const double x = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    // The whole field must be used up, so "12x" is refused. An infinity, a NaN or a value too
    // large for a double fails isfinite. The line in the message is row + 2, as row 0 is the one
    // after the head.
    if (text.empty() || *end != '\0' || !std::isfinite(x))
        throw ResultsError{table.path, "line " + std::to_string(row + 2) + ", " + table.head[column] + ": \"" + text +
                                           "\" is not a number"};
    return x;
}

int csvWhole(const CsvTable& table, std::size_t row, std::size_t column) {
    const double x = csvNumber(table, row, column);
    // The limit of 1e9 keeps the cast within a 32-bit int. The test is on the value, not its
    // spelling: "12.0" gives 12.
    if (x != std::floor(x) || std::fabs(x) > 1e9)
        throw ResultsError{table.path, "line " + std::to_string(row + 2) + ", " + table.head[column] + ": \"" +
                                           table.rows[row][column] + "\" is not a whole number"};
    return static_cast<int>(x);
}

} // namespace vaprix::vaprrep
