/*
 * Wraps stdio and POSIX stat for the portability layer. open turns access bits into an fopen mode
 * and returns a heap Stream, while the stat-based queries describe a name without opening it. The
 * standard streams are function-local statics handed out by pointer, so they are never passed to
 * close().
 */
#include "port/port_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

namespace Port {

Stream* File::open(const char* name, int access, int /*flags*/) {
    if (!name || !*name) return nullptr;
    const char* mode = "rb";
    // APPEND wins over WRITE, so READ|WRITE|APPEND still appends. READ|WRITE gives r+b, which
    // keeps the contents and fails when the file is missing. WRITE alone truncates or creates, and
    // anything else reads.
    if (access & APPEND)
        mode = "ab";
    else if (access & WRITE)
        mode = (access & READ) ? "r+b" : "wb";
    std::FILE* f = std::fopen(name, mode);
    if (!f) return nullptr;
    // fopen succeeds on directories for reading.
    Stream* s = new Stream(f, true);
    Stream::FileId id;
    // When fileId cannot answer, the stream is kept; only a confirmed directory is closed and
    // refused.
    if (s->fileId(id) && id.directory) {
        delete s;
        return nullptr;
    }
    return s;
}

void File::close(Stream* s) { delete s; }

bool File::isfile(const char* name) {
    struct stat st;
    return name && *name && ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

bool File::isdir(const char* name) {
    struct stat st;
    return name && *name && ::stat(name, &st) == 0 && S_ISDIR(st.st_mode);
}

File::Kind File::kind(const char* name) {
    struct stat st;
    if (!name || !*name || ::stat(name, &st) != 0) return NONE;
    if (S_ISREG(st.st_mode)) return REGULAR;
    if (S_ISDIR(st.st_mode)) return DIRECTORY;
    if (S_ISFIFO(st.st_mode)) return FIFO;
    if (S_ISCHR(st.st_mode)) return CHARACTER_DEVICE;
    if (S_ISBLK(st.st_mode)) return BLOCK_DEVICE;
    if (S_ISSOCK(st.st_mode)) return SOCKET;
    return OTHER;
}

const char* File::kindText(Kind kind) {
    switch (kind) {
    case NONE: return "missing file";
    case REGULAR: return "regular file";
    case DIRECTORY: return "directory";
    case FIFO: return "FIFO";
    case CHARACTER_DEVICE: return "character device";
    case BLOCK_DEVICE: return "block device";
    case SOCKET: return "socket";
    default: return "special file";
    }
}

bool File::mkdir(const char* name) {
    if (!name || !*name) return false;
    if (::mkdir(name, 0777) == 0) return true;
    // A failed mkdir still counts when the name already is a directory, so repeating the call is
    // harmless; an existing regular file of that name gives false.
    return errno == EEXIST && isdir(name);
}

int64_t File::getdatetime(const char* name) {
    struct stat st;
    // An empty name is not checked here; stat fails on it and 0 results.
    if (!name || ::stat(name, &st) != 0) return 0;
    return static_cast<int64_t>(st.st_mtime);
}

Stream* File::getCin() {
    // Built on the first call and shared by every caller until exit.
    static Stream s(stdin, false);
    return &s;
}

Stream* File::getCout() {
    static Stream s(stdout, false);
    return &s;
}

Stream* File::getCerr() {
    static Stream s(stderr, false);
    return &s;
}

}  // namespace Port
