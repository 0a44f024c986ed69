#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace engine::testing {

// Every SQLite file opened while it lives goes through it, to a disk that can fill up and that counts its syncs:
// while full is set, each write answers SQLITE_FULL, as a real full disk does; each disk sync is counted as
// asked for from the thread that made the disk (the game's, in a test) or from another (the store's own).
// It becomes the default file system of SQLite for its lifetime, so the store under test needs no hook.
class TestDisk {
public:
    TestDisk() : maker_(std::this_thread::get_id()) {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "test-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &TestDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~TestDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    void set_full(bool full) { full_ = full; }
    int syncs_on_this_thread() const { return syncs_by_maker_; }
    int syncs_on_other_threads() const { return syncs_by_others_; }

private:
    struct File {
        sqlite3_file base;
        TestDisk* disk;
        sqlite3_file* real;
        sqlite3_io_methods methods;
    };

    static File* shim(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return shim(file)->real; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
        auto* disk = static_cast<TestDisk*>(vfs->pAppData);
        File* f = shim(file);
        f->disk = disk;
        f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        const int result = disk->real_->xOpen(disk->real_, name, f->real, flags, out_flags);
        if (f->real->pMethods == nullptr) {
            f->base.pMethods = nullptr;
            return result;
        }
        // Everything passes through to the real file, except writes on a full disk; syncs are counted.
        f->methods = *f->real->pMethods;
        f->methods.xClose = [](sqlite3_file* x) { return real(x)->pMethods->xClose(real(x)); };
        f->methods.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return real(x)->pMethods->xRead(real(x), b, n, o); };
        f->methods.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
            if (shim(x)->disk->full_) return SQLITE_FULL;
            return real(x)->pMethods->xWrite(real(x), b, n, o);
        };
        f->methods.xTruncate = [](sqlite3_file* x, sqlite3_int64 s) { return real(x)->pMethods->xTruncate(real(x), s); };
        f->methods.xSync = [](sqlite3_file* x, int g) {
            TestDisk& disk = *shim(x)->disk;
            ++(std::this_thread::get_id() == disk.maker_ ? disk.syncs_by_maker_ : disk.syncs_by_others_);
            return real(x)->pMethods->xSync(real(x), g);
        };
        f->methods.xFileSize = [](sqlite3_file* x, sqlite3_int64* s) { return real(x)->pMethods->xFileSize(real(x), s); };
        f->methods.xLock = [](sqlite3_file* x, int l) { return real(x)->pMethods->xLock(real(x), l); };
        f->methods.xUnlock = [](sqlite3_file* x, int l) { return real(x)->pMethods->xUnlock(real(x), l); };
        f->methods.xCheckReservedLock = [](sqlite3_file* x, int* r) { return real(x)->pMethods->xCheckReservedLock(real(x), r); };
        f->methods.xFileControl = [](sqlite3_file* x, int op, void* a) { return real(x)->pMethods->xFileControl(real(x), op, a); };
        f->methods.xSectorSize = [](sqlite3_file* x) { return real(x)->pMethods->xSectorSize(real(x)); };
        f->methods.xDeviceCharacteristics = [](sqlite3_file* x) { return real(x)->pMethods->xDeviceCharacteristics(real(x)); };
        if (f->methods.iVersion >= 2) {
            f->methods.xShmMap = [](sqlite3_file* x, int p, int s, int e, void volatile** m) { return real(x)->pMethods->xShmMap(real(x), p, s, e, m); };
            f->methods.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return real(x)->pMethods->xShmLock(real(x), o, n, fl); };
            f->methods.xShmBarrier = [](sqlite3_file* x) { real(x)->pMethods->xShmBarrier(real(x)); };
            f->methods.xShmUnmap = [](sqlite3_file* x, int d) { return real(x)->pMethods->xShmUnmap(real(x), d); };
        }
        if (f->methods.iVersion >= 3) {
            f->methods.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return real(x)->pMethods->xFetch(real(x), o, n, p); };
            f->methods.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return real(x)->pMethods->xUnfetch(real(x), o, p); };
        }
        f->base.pMethods = &f->methods;
        return result;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    const std::thread::id maker_;
    std::atomic<bool> full_{false};
    std::atomic<int> syncs_by_maker_{0};
    std::atomic<int> syncs_by_others_{0};
};

}  // namespace engine::testing
