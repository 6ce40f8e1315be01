/*
 * Puts a layer between SQLite and its usual file system that can act as a full disk or fail reads
 * on demand. While a FaultyDisk exists its VFS is SQLite's default, and files opened through it
 * are wrapped so that their calls pass through the functions here. These either return an error or
 * hand the call to the real file. The switches and the real VFS are globals shared by all such
 * files, so only one FaultyDisk should exist at a time.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <cstdlib>

namespace {

// Looked up on each call, so switching it also affects files that are already open.
bool full = false;
bool readErrors = false;
sqlite3_vfs* real = nullptr;

// SQLite allocates this and sees only the base, which must stay the first member for the casts to
// hold. The real file lives in its own allocation, as its size is known only at run time.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

// The real file is closed before its memory is freed, and the result of that close is what SQLite
// gets.
int closeFile(sqlite3_file* file) {
    const int rc = inner(file)->pMethods ? inner(file)->pMethods->xClose(inner(file)) : SQLITE_OK;
    std::free(inner(file));
    return rc;
}
int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (readErrors) return SQLITE_IOERR_READ;
    return inner(file)->pMethods->xRead(inner(file), buffer, amount, offset);
}
// Refuses every write while full, even one that would only overwrite existing bytes.
int writeFile(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (full) return SQLITE_FULL;
    return inner(file)->pMethods->xWrite(inner(file), buffer, amount, offset);
}
int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    if (full) return SQLITE_IOERR_TRUNCATE;
    return inner(file)->pMethods->xTruncate(inner(file), size);
}
// Fails too, so data written before the disk filled up can't be reported as flushed.
int syncFile(sqlite3_file* file, int flags) {
    if (full) return SQLITE_IOERR_FSYNC;
    return inner(file)->pMethods->xSync(inner(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) { return inner(file)->pMethods->xFileSize(inner(file), size); }
int lock(sqlite3_file* file, int level) { return inner(file)->pMethods->xLock(inner(file), level); }
int unlock(sqlite3_file* file, int level) { return inner(file)->pMethods->xUnlock(inner(file), level); }
int checkReservedLock(sqlite3_file* file, int* out) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return inner(file)->pMethods->xFileControl(inner(file), op, arg);
}
int sectorSize(sqlite3_file* file) { return inner(file)->pMethods->xSectorSize(inner(file)); }
int deviceCharacteristics(sqlite3_file* file) { return inner(file)->pMethods->xDeviceCharacteristics(inner(file)); }
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    // Building the index of a "-wal" grows the "-shm" file, which a full disk refuses.
    if (full) return SQLITE_IOERR_SHMSIZE;
    return inner(file)->pMethods->xShmMap(inner(file), region, size, extend, out);
}
int shmLock(sqlite3_file* file, int offset, int n, int flags) {
    return inner(file)->pMethods->xShmLock(inner(file), offset, n, flags);
}
void shmBarrier(sqlite3_file* file) { inner(file)->pMethods->xShmBarrier(inner(file)); }
int shmUnmap(sqlite3_file* file, int deleteFlag) { return inner(file)->pMethods->xShmUnmap(inner(file), deleteFlag); }

// Version 2: no memory-mapped reads, so every read passes readFile.
const sqlite3_io_methods methods = {
    2,        closeFile,         readFile,    writeFile,  truncateFile,          syncFile, fileSize, lock,
    unlock,   checkReservedLock, fileControl, sectorSize, deviceCharacteristics, shmMap,   shmLock,  shmBarrier,
    shmUnmap, nullptr,           nullptr};

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if the methods are set. Null here means that the
    // early returns below need no close.
    wrapped->base.pMethods = nullptr;
    // Zeroed, so the real file's methods are null until its own open sets them.
    wrapped->inner = static_cast<sqlite3_file*>(std::calloc(1, static_cast<std::size_t>(real->szOsFile)));
    if (!wrapped->inner) return SQLITE_NOMEM;
    const int rc = real->xOpen(real, name, wrapped->inner, flags, outFlags);
    if (rc != SQLITE_OK) {
        // Must be freed here, since closeFile won't run for a file that failed to open.
        std::free(wrapped->inner);
        return rc;
    }
    wrapped->base.pMethods = &methods;
    return SQLITE_OK;
}

// Not subject to the switches: files can still be deleted on a full disk.
int deleteFile(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int currentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int lastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }

// The file size of 0 and the path length of 1024 are replaced in the constructor before SQLite
// sees them. Version 1 means that SQLite uses none of the later members, and the null entries
// before randomness leave out loading of extensions.
sqlite3_vfs vfs = {1,        0,          1024,       nullptr,      "faulty-disk", nullptr,
                   openFile, deleteFile, access,     fullPathname, nullptr,       nullptr,
                   nullptr,  nullptr,    randomness, sleep,        currentTime,   lastError,
                   nullptr,  nullptr,    nullptr,    nullptr};

}  // namespace

FaultyDisk::FaultyDisk() {
    // Has to come before the registration below; afterwards the default would be this VFS itself
    // and calls would recurse.
    real = sqlite3_vfs_find(nullptr);
    vfs.szOsFile = static_cast<int>(sizeof(File));
    vfs.mxPathname = real->mxPathname;
    // The 1 makes it the default, so databases opened without naming a VFS go through it.
    sqlite3_vfs_register(&vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    // Makes the real VFS the default again before this one is removed, so SQLite isn't left to
    // pick a default itself.
    sqlite3_vfs_register(real, 1);
    sqlite3_vfs_unregister(&vfs);
    // The switches outlive the object, so they are cleared for the next one.
    full = readErrors = false;
}

void FaultyDisk::setFull(bool value) { full = value; }
void FaultyDisk::setReadErrors(bool failing) { readErrors = failing; }
