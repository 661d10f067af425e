#include "platform/files.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vaprix {

namespace {

// Folds only the ASCII letters, whatever the locale; the bytes of an accented UTF-8 letter must
// match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// An ordinary file at exactly this path (resolved already).
bool regularFileAt(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The entry of `dir` whose name equals `name` without regard to case, or
// `name` itself when there is none.
std::string matchInDirectory(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    // An unreadable directory gives the name back as typed, so the later open reports the error.
    if (!d) return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        // The first match in directory order wins; where two names differ only in case, that order
        // decides.
        if (sameIgnoringCase(e->d_name, name)) { found = e->d_name; break; }
    }
    ::closedir(d);
    return found;
}

// "a/b.txt" gives "a", "/b.txt" gives "/", and "b.txt" gives an empty text, which callers take as
// the current directory.
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The error number of a failed open of `path`.
int openErrorCode(int err, const std::string& path) {
    switch (err) {
    // ENOENT does not say whether the file or its directory is missing, so the parent is looked
    // at: 2 when it is there, 3 when it is not.
    case ENOENT: {
        std::string parent = parentOf(path);
        if (parent.empty()) return 2;
        struct stat st;
        return (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 2 : 3;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    default: return 100;
    }
}

// An open descriptor on an existing ordinary file; IoError otherwise. A FIFO
// or a device is refused before it is opened, so reading never blocks on one.
int openForReading(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw IoError(openErrorCode(errno, path), path);
    if (!S_ISREG(st.st_mode)) throw IoError(5, path, "not an ordinary file");
    // O_NONBLOCK keeps open from waiting if the name has become a FIFO since the stat.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw IoError(openErrorCode(errno, path), path);
    return fd;
}

FileStamp stampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

std::string sizeText(std::size_t bytes) {
    return "larger than " + std::to_string(bytes / (1024 * 1024)) + " MB";
}

// At most `limit` bytes of the file; more is a bad file (read error 100)
// unless `prefixOnly`, which takes the first `limit` bytes and leaves the rest.
// The size is looked at before anything is read, so a huge (or sparse) file
// costs neither time nor memory.
std::string readBytes(const std::string& path, std::size_t limit, bool prefixOnly, FileStamp* stamp = nullptr) {
    int fd = openForReading(path);
    struct stat st;
    const bool stated = ::fstat(fd, &st) == 0;
    if (!prefixOnly && stated && static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        throw IoError(100, path, sizeText(limit));
    }
    // the file as it stands before the first byte is read: a change while
    // it is read makes it differ from the file that follows
    if (stamp) *stamp = stated ? stampOf(st) : FileStamp{};
    std::string bytes;
    char buf[65536];
    for (;;) {
        // one byte beyond the limit tells a file that has grown past it
        std::size_t room = limit + (prefixOnly ? 0 : 1) - bytes.size();
        if (room == 0) break;
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, room));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            throw IoError(100, path, std::strerror(err));
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (bytes.size() > limit) throw IoError(100, path, sizeText(limit));
    return bytes;
}

std::string nameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string resolvePath(const std::string& directory, const std::string& name) {
    // The two texts are joined with nothing between them, so directory must bring its own trailing
    // separator.
    return resolvePath(directory + name);
}

std::string resolvePath(const std::string& pathText) {
    std::string path = pathText;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || exists(path)) return path;
    // Match each component that does not exist as written, so that a
    // directory text typed in another case finds its folder too.
    std::string result = path[0] == '/' ? "/" : "";
    size_t pos = 0;
    // Below a component that is not there in any case, nothing can be
    // looked at: the rest stays as written.
    bool looking = true;
    while (pos < path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string part = path.substr(pos, next - pos);
        if (!part.empty()) {
            if (!result.empty() && result.back() != '/') result += '/';
            std::string base = result;
            const std::string asWritten = base + part;
            // the whole path was looked at above
            if (looking && part != "." && part != ".." && (asWritten == path || !exists(asWritten))) {
                std::string match = matchInDirectory(base.empty() ? "." : base, part);
                looking = match != part;
                part = std::move(match);
            }
            result = base + part;
        }
        pos = next + 1;
    }
    if (path.back() == '/' && !result.empty() && result.back() != '/') result += '/';
    return result;
}

bool isRegularFile(const std::string& path) { return regularFileAt(resolvePath(path)); }

bool directoryTakesFiles(const std::string& directory) {
    std::string path = resolvePath(directory);
    if (path.empty()) path = ".";
    struct stat st;
    // Creating a file in a directory takes both write and search permission on it.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::vector<std::string> readTextLines(const std::string& path) {
    FileStamp unused;
    return readTextLines(path, unused);
}

std::vector<std::string> readTextLines(const std::string& path, FileStamp& stamp) {
    std::string bytes = readBytes(resolvePath(path), kMaxFileBytes, false, &stamp);
    auto eof = bytes.find('\x1a');
    if (eof != std::string::npos) bytes.resize(eof);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        size_t end = lf == std::string::npos ? bytes.size() : lf;
        size_t stop = end;
        if (stop > pos && bytes[stop - 1] == '\r') --stop;
        lines.emplace_back(bytes, pos, stop - pos);
        pos = end + 1;
    }
    return lines;
}

FileStamp fileStamp(const std::string& path) {
    struct stat st;
    if (::stat(resolvePath(path).c_str(), &st) != 0) return {};
    return stampOf(st);
}

std::vector<std::uint8_t> readBinaryFile(const std::string& path) {
    std::string bytes = readBytes(resolvePath(path), kMaxFileBytes, false);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A file shorter than count gives just the bytes it has, without an error.
std::vector<std::uint8_t> readFileStart(const std::string& path, std::size_t count) {
    std::string bytes = readBytes(resolvePath(path), count, true);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

namespace {

// The file a save through `path` replaces: a symbolic link is followed to its
// final target, so that the link stays and its target gets the new content.
// A link to nothing names the file it would create.
std::string saveTarget(const std::string& path) {
    constexpr int kMaxLinks = 40;   // as the system allows in one path
    std::string target = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        // readlink cuts a long target without notice, so the buffer has a spare byte and a result
        // that fills it is refused.
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) throw IoError(3, path);
        link.resize(static_cast<std::size_t>(n));
        std::string dir = parentOf(target);
        // A relative link counts from the directory holding the link: "d/a" pointing to "b" gives
        // "d/b".
        target = link[0] == '/' || dir.empty() ? link : dir + "/" + link;
    }
    throw IoError(3, path, "too many symbolic links");
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path) : path_(resolvePath(path)) { create(); }

// Takes the name byte for byte, without slash conversion or case matching, so a name differing
// only in case is a separate file.
SafeFileWriter::SafeFileWriter(const std::string& path, ExactName) : path_(path) { create(); }

void SafeFileWriter::create() {
    const std::string target = saveTarget(path_);
    std::string dir = parentOf(target);
    // each refusal says why, for the user who has to put it right
    struct stat st;
    if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0) throw IoError(3, path_, std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) throw IoError(3, path_, std::strerror(ENOTDIR));
    mode_t mode = 0666;   // the umask applies as for any new file
    if (::stat(target.c_str(), &st) == 0) {
        // A read-only file is not replaced, as DOS refused to open it for writing.
        if (!S_ISREG(st.st_mode)) throw IoError(5, path_, "not an ordinary file");
        if ((st.st_mode & 0222) == 0) throw IoError(5, path_, "the file is read-only");
        if (::access(target.c_str(), W_OK) != 0) throw IoError(5, path_, std::strerror(errno));
        mode = st.st_mode & 07777;
    }
    std::random_device rd;
    std::string prefix = (dir.empty() ? std::string() : dir + "/") + "." + nameOf(target) + ".";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(rd()));
        temp_ = prefix + tag + ".tmp";
        int err = 0;
        {
            EndingSignalsDeferred deferred;
            fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) onSignal_.hold(temp_);
            else err = errno;
        }
        if (fd_ < 0 && err != EEXIST) {
            temp_.clear();
            throw IoError(err == ENOSPC || err == EDQUOT ? 101 : openErrorCode(err, path_), path_,
                          std::strerror(err));
        }
    }
    if (fd_ < 0) { temp_.clear(); throw IoError(5, path_, "no temporary file could be made beside it"); }
    if (mode != 0666) ::fchmod(fd_, mode);
    target_ = target;
}

SafeFileWriter::~SafeFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    EndingSignalsDeferred deferred;
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    onSignal_.release();
}

void SafeFileWriter::write(std::string_view bytes) {
    // finish sets fd_ to -1, so writing after it is an error.
    if (fd_ < 0) throw IoError(101, path_);
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw IoError(101, path_, std::strerror(n < 0 ? errno : ENOSPC));
        // write may take only part: if 6 of 10 bytes went out, the next pass sends the other 4.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void SafeFileWriter::writeLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    write(line);
}

void SafeFileWriter::finish() {
    if (fd_ < 0 || committed_) throw IoError(101, path_);
    bool ok = ::fsync(fd_) == 0 || errno == EINVAL || errno == EROFS;
    int err = errno;
    // the rename keeps the file, its size and its time
    struct stat st;
    stamp_ = ::fstat(fd_, &st) == 0 ? stampOf(st) : FileStamp{};
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (!ok) throw IoError(101, path_, std::strerror(err));
    finished_ = true;
}

void SafeFileWriter::commit() {
    if (!finished_) finish();
    if (committed_) throw IoError(101, path_);
    EndingSignalsDeferred deferred;
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        throw IoError(101, path_, std::strerror(errno));
    onSignal_.release();
    committed_ = true;
}

namespace {

// The lock file opened, made empty when it is not there yet. Throws IoError.
int openLockFile(const std::string& pathText) {
    const std::string path = resolvePath(pathText);
    // read-only, so that a lock file another user made serves as well; no
    // link followed and no wait on a FIFO planted under its name
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int err = errno;
        throw IoError(openErrorCode(err, path), path, std::strerror(err));
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IoError(5, path, "not an ordinary file");
    }
    return fd;
}

} // namespace

void checkLockFile(const std::string& path) { ::close(openLockFile(path)); }

FileLock::FileLock(const std::string& pathText) {
    fd_ = openLockFile(pathText);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // no locks on this file system: the files are still put in place
        // only once all are written
        break;
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);   // closing releases the lock
}

namespace {

// A hidden name beside path that nothing has yet, ".summary.csv.1a2b3c4d.old".
std::string unusedNameBeside(const std::string& path) {
    std::random_device rd;
    const std::string dir = parentOf(path);
    const std::string prefix = (dir.empty() ? std::string() : dir + "/") + "." + nameOf(path) + ".";
    struct stat st;
    std::string name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(rd()));
        name = prefix + tag + ".old";
        if (::lstat(name.c_str(), &st) != 0) break;   // none there, or the link or rename will say why
    }
    return name;
}

// A second, hidden name for the file at path (a hard link), so that it can be
// put back after it has been replaced; empty when the file system keeps no
// such links.
std::string keptUnderSecondName(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string kept = unusedNameBeside(path);
        if (::link(path.c_str(), kept.c_str()) == 0) return kept;
        if (errno != EEXIST) break;
    }
    return {};
}

bool isOrdinaryFile(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void commitTogether(const std::vector<SafeFileWriter*>& files, const std::string& lockPath,
                    const std::vector<std::string>& stale) {
    for (SafeFileWriter* file : files) file->finish();
    FileLock lock(lockPath);
    EndingSignalsDeferred deferred;   // all in place, or none: no signal ends it half-way

    struct Place {
        SafeFileWriter* file;
        bool existed;
        std::string kept;   // the old file's second name; empty: none
    };
    std::vector<Place> places;
    for (SafeFileWriter* file : files) {
        const bool existed = isOrdinaryFile(file->target_);
        places.push_back({file, existed, existed ? keptUnderSecondName(file->target_) : std::string()});
    }
    // an old file that could not be kept is replaced last, when nothing can
    // fail after it but another such one
    std::stable_partition(places.begin(), places.end(), [](const Place& p) { return !p.existed || !p.kept.empty(); });
    std::vector<std::pair<std::string, std::string>> withdrawn;   // a stale file and its second name
    std::size_t committed = 0;
    auto putBack = [&] {
        for (std::size_t i = 0; i < committed; ++i) {
            const Place& p = places[i];
            if (!p.kept.empty()) ::rename(p.kept.c_str(), p.file->target_.c_str());
            else if (!p.existed) ::unlink(p.file->target_.c_str());
        }
        for (const auto& [path, kept] : withdrawn) ::rename(kept.c_str(), path.c_str());
        for (const Place& p : places)
            if (!p.kept.empty()) ::unlink(p.kept.c_str());
    };
    try {
        // a stale file goes under a hidden name first, and only once all are in place for good
        for (const std::string& name : stale) {
            const std::string path = resolvePath(name);
            if (!isOrdinaryFile(path)) continue;
            std::string kept = unusedNameBeside(path);
            if (::rename(path.c_str(), kept.c_str()) != 0) throw IoError(101, path, std::strerror(errno));
            withdrawn.emplace_back(path, std::move(kept));
        }
        for (; committed < places.size(); ++committed) places[committed].file->commit();
    } catch (...) {
        putBack();
        throw;
    }
    for (const Place& p : places)
        if (!p.kept.empty()) ::unlink(p.kept.c_str());
    for (const auto& withdrawnFile : withdrawn) ::unlink(withdrawnFile.second.c_str());
}

void makeDirectory(const std::string& pathText) {
    const std::string path = resolvePath(pathText);
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) throw IoError(5, path, "not a directory");
        return;
    }
    // Makes only the last component; a missing parent gives code 3. EEXIST counts as success.
    if (::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST) return;
    const int err = errno;
    throw IoError(err == ENOENT || err == ENOTDIR ? 3 : err == ENOSPC || err == EDQUOT ? 101 : 5, path,
                  std::strerror(err));
}

std::vector<std::string> listFiles(const std::string& directory, const std::string& ext) {
    std::string wanted = ext;
    // "*.TXT", ".TXT" and "TXT" all ask for the same extension.
    if (wanted.rfind("*.", 0) == 0) wanted.erase(0, 2);
    else if (!wanted.empty() && wanted[0] == '.') wanted.erase(0, 1);
    std::string dir = resolvePath(directory);
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    // A directory that cannot be opened gives an empty list, not an error.
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        auto dot = name.find_last_of('.');
        // A name whose only dot comes first, like ".profile", has no extension.
        if (dot == std::string::npos || dot == 0) continue;
        if (!sameIgnoringCase(std::string_view(name).substr(dot + 1), wanted)) continue;
        struct stat st;
        if (::stat((dir + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    ::closedir(d);
    // readdir promises no order; sorting by bytes puts capitals before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The program's own path stays the same while it runs: looked up once.
const std::string& executableDataDir() {
    static const std::string dir = [] {
        char buf[4096];
        ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) return std::string();
        std::string exe(buf, static_cast<size_t>(n));
        std::string bin = parentOf(exe);
        std::string prefix = parentOf(bin);
        if (prefix.empty()) return std::string();
        return prefix + "/share/vaprix";
    }();
    return dir;
}

} // namespace

std::string findProgramFile(const std::string& name) {
    if (std::string here = resolvePath(name); regularFileAt(here)) return here;
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("VAPRIX_DATA_DIR"); env && *env) dirs.emplace_back(env);
    dirs.push_back(executableDataDir());
    // a binary in a build tree takes its own source tree's files, not those
    // of an older installation
#ifdef VAPRIX_SOURCE_DATA_DIR
    dirs.emplace_back(VAPRIX_SOURCE_DATA_DIR);
#endif
#ifdef VAPRIX_INSTALL_DATA_DIR
    dirs.emplace_back(VAPRIX_INSTALL_DATA_DIR);
#endif
    for (const auto& dir : dirs) {
        if (dir.empty()) continue;
        std::string candidate = resolvePath(dir + "/" + name);
        if (regularFileAt(candidate)) return candidate;
    }
    return name;
}

} // namespace vaprix
