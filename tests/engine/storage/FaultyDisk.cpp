/*
 * Puts a SQLite file layer in front of the system's and makes it the default. Open places the real
 * layer's file behind ours and installs kMethods, so later calls on that file arrive here and go
 * on through Real. gDisk points to the FaultyDisk whose switches Open, Write and ShmMap read, and
 * gReal to the system's layer. The constructor sets both and the destructor clears gDisk, so
 * databases must be closed before the object goes, and only one object may live at a time.
 */
#include "tests/engine/storage/FaultyDisk.h"

#include <cerrno>
#include <cstring>

namespace engine::testing {
namespace {

FaultyDisk* gDisk = nullptr;
sqlite3_vfs* gReal = nullptr;

// Our file, with the real layer's file right behind it.
struct File {
    // Must stay the first member: SQLite hands us a sqlite3_file pointer, and Real and Open cast
    // it to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// Frees nothing, since SQLite owns the memory that holds both files.
int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Read at each write, so a test can fill the disk while a database is open. errno is set
    // because GetLastError passes it on to SQLite.
    if (gDisk->full) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // With extend at 0 the call asks for no new space, so it goes through even when the disk is
    // full.
    if (gDisk->full && extend) {
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The 3 tells SQLite that the shared memory and Fetch entries are there. The list is positional,
// so its order must follow the struct.
const sqlite3_io_methods kMethods = {3,        Close,       Read,     Write,          Truncate,
                                     Sync,     FileSize,    Lock,     Unlock,         CheckReservedLock,
                                     FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                     ShmBarrier, ShmUnmap,  Fetch,    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // ours + 1 is the first byte after our File, where szOsFile leaves room for the real layer's
    // file.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    // CREATE is dropped together with READWRITE because SQLite allows it only with write access.
    if (gDisk->readOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // What the system's layer does when it may not write a file it may read.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = gReal->xOpen(gReal, name, ours->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set. Ours is therefore set only
    // when the real layer set its own, so Close has a file to pass on.
    ours->base.pMethods = ours->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int sync) { return gReal->xDelete(gReal, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gReal->xDlError(gReal, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gReal->xDlSym(gReal, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { gReal->xDlClose(gReal, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gReal->xRandomness(gReal, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return gReal->xSleep(gReal, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
// What sqlite3_system_errno reports.
int GetLastError(sqlite3_vfs*, int, char*) { return errno; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

}  // namespace

FaultyDisk::FaultyDisk() {
    gReal = sqlite3_vfs_find("unix");
    gDisk = this;
    // Version 2 adds xCurrentTimeInt64; the system call entries of version 3 are not offered.
    mVfs.iVersion = 2;
    // SQLite allocates this many bytes for an open file: our File and the real one behind it.
    mVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    mVfs.mxPathname = gReal->mxPathname;
    mVfs.zName = "faulty-disk";
    mVfs.xOpen = Open;
    mVfs.xDelete = Delete;
    mVfs.xAccess = Access;
    mVfs.xFullPathname = FullPathname;
    mVfs.xDlOpen = DlOpen;
    mVfs.xDlError = DlError;
    mVfs.xDlSym = DlSym;
    mVfs.xDlClose = DlClose;
    mVfs.xRandomness = Randomness;
    mVfs.xSleep = Sleep;
    mVfs.xCurrentTime = CurrentTime;
    mVfs.xGetLastError = GetLastError;
    mVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes this the default layer, so a store opened without naming a layer goes through
    // it.
    sqlite3_vfs_register(&mVfs, 1);
}

FaultyDisk::~FaultyDisk() {
    // Unregistered first, so that no new open finds this layer once gDisk is null.
    sqlite3_vfs_unregister(&mVfs);
    gDisk = nullptr;
}

}  // namespace engine::testing
