/*
 * Buffers the rows of several files, writes them out in pieces and swaps all the files in together
 * at the end. CsvFolder owns the tables and hands out references for adding rows; putInPlace has
 * to come after the last row.
 */
#include "run/csv_folder.h"

namespace vaprix {

namespace {
// Rows are collected and written in pieces of about this size.
constexpr std::size_t kPieceBytes = 64 * 1024;
} // namespace

CsvTable::CsvTable(const std::string& path, std::string_view head) : file_(path) { add(head); }

void CsvTable::add(std::string_view row) {
    rows_ += row;
    rows_ += "\r\n";
    if (rows_.size() >= kPieceBytes) writeOut();
}

void CsvTable::writeOut() {
    file_.write(rows_);
    rows_.clear();
}

CsvFolder::CsvFolder(const std::string& directory) : directory_(directory) { makeDirectory(directory); }

std::string CsvFolder::inFolder(const char* name) const {
    if (directory_.empty() || directory_.back() == '/' || directory_.back() == '\\') return directory_ + name;
    return directory_ + "/" + name;
}

CsvTable& CsvFolder::add(const char* name, std::string_view head) {
    tables_.push_back(std::make_unique<CsvTable>(inFolder(name), head));
    // The reference stays valid while tables_ grows, because the vector moves only the pointers
    // and not the tables.
    return *tables_.back();
}

void CsvFolder::putInPlace() {
    std::vector<SafeFileWriter*> files;
    for (auto& table : tables_) {
        // Rows still below the piece size sit in memory until here; without this call the end of
        // each file would be missing.
        table->writeOut();
        files.push_back(&table->file());
    }
    commitTogether(files, inFolder(kCsvLockName));
}

} // namespace vaprix
