#pragma once
// Files as the program names them: a directory text put in front of a name.
// A "\" reads as "/"; a name that does not exist as written is matched
// without regard to case in its directory (as on the original system).
#include "platform/file_stamp.h"
#include "platform/temporary_files.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

// Directory text + name, "\" turned into "/", the last component matched
// case-insensitively when the exact name does not exist. Never throws.
std::string resolvePath(const std::string& directory, const std::string& name);
std::string resolvePath(const std::string& path);

// True for an existing ordinary file (case-insensitive match as above).
bool isRegularFile(const std::string& path);

// True for an existing directory that a new file can be made in; the
// directory text as the program forms it (empty: the current directory).
bool directoryTakesFiles(const std::string& directory);

// Far above any data or project file of the program (the largest, a full
// material database, holds some 80 kB); a larger file is a bad file.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// The lines of a text file: CR LF or LF ends a line, Ctrl-Z (1Ah) ends the
// file, the last line may lack its line end. Throws IoError (2 file not
// found, 3 path not found, 5 access denied or not an ordinary file (a FIFO or
// a device is never opened), 100 read error or larger than kMaxFileBytes).
std::vector<std::string> readTextLines(const std::string& path);
// The same, and how the file stood when it was read.
std::vector<std::string> readTextLines(const std::string& path, FileStamp& stamp);
// How the file stands now (case-insensitive match as above, a link followed);
// `exists` false when there is none. Never throws.
FileStamp fileStamp(const std::string& path);
// The bytes of a file. Throws IoError as above.
std::vector<std::uint8_t> readBinaryFile(const std::string& path);
// The first `count` bytes of a file (fewer when it is shorter); the rest is
// not read, however large. Throws IoError as above.
std::vector<std::uint8_t> readFileStart(const std::string& path, std::size_t count);

// Writes a file that replaces the old one only when it is complete: bytes
// go to a temporary file in the same directory, renamed over the old file by
// commit(). Destroyed without commit(), it removes the temporary file and the
// old file stays as it was. A save through a symbolic link replaces the
// link's target (the temporary file goes beside the target); the link stays.
// A signal that ends the program while the writer is at work removes the
// temporary file too (see temporary_files.h).
class SafeFileWriter {
public:
    // Throws IoError (3 path not found, 5 access denied) when the file cannot be created.
    explicit SafeFileWriter(const std::string& path);
    // The path exactly as given, for a program of this system whose user
    // names files the Linux way: no "\" turned into "/", no other case matched.
    struct ExactName {};
    SafeFileWriter(const std::string& path, ExactName);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    void write(std::string_view bytes);          // throws IoError 101
    void writeLine(std::string_view text);       // text + CR LF
    // The bytes written out and the file closed, not yet in place: files
    // that replace their old ones together are all finished, then committed.
    void finish();                               // throws IoError 101
    void commit();                               // throws IoError 101
    const std::string& path() const { return path_; }
    // After finish(): how the file will stand once committed.
    const FileStamp& stamp() const { return stamp_; }
private:
    void create();
    std::string path_, target_, temp_;
    FileStamp stamp_;
    TemporaryFileEntry onSignal_;   // holds temp_ from its creation until it is put in place or removed
    int fd_ = -1;
    bool finished_ = false;
    bool committed_ = false;
};

// An exclusive lock (flock) on the file at path, made empty when it does not
// exist and left in place afterwards, held from construction to destruction;
// waits while another program holds it. On a file system that keeps no such
// locks it holds none. Throws IoError (3, 5) when the file cannot be opened,
// also for anything but an ordinary file.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
private:
    int fd_ = -1;
};

// Files that replace their old ones together: every one is written out and
// closed first, so that a full disk or a size limit leaves all old files as
// they were; then all are renamed into place while the lock on lockPath is
// held, so that another program putting the same set in place (taking the
// same lock) never leaves half of its files beside half of these. Throws
// IoError; a writer not renamed removes its temporary file when destroyed.
void commitTogether(const std::vector<SafeFileWriter*>& files, const std::string& lockPath);

// Makes the directory when it does not exist yet; its parent must exist.
// Throws IoError (3 path not found, 5 access denied, also for a file of that name).
void makeDirectory(const std::string& path);

// Names (without directory) of the ordinary files in a directory whose
// extension matches ext ("WAL") without regard to case, sorted.
// A directory that does not exist gives an empty list.
std::vector<std::string> listFiles(const std::string& directory, const std::string& ext);

// Where a program file (message file, font, climate file, parameter file)
// is found: the current directory first, then VAPRIX_DATA_DIR, the installed
// data directory, and the source tree's data/. Returns the plain name when
// it is nowhere, so that opening it reports the usual error.
std::string findProgramFile(const std::string& name);

} // namespace vaprix
