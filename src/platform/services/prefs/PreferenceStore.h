#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/engine/Log.h"

struct sqlite3;

namespace platform {

// Signed 32-bit integers by key, kept in one SQLite file: the game's saved progress.
// The values live in memory; flush() writes what changed since the last good flush in one
// durable transaction (WAL, synchronous=FULL). Nothing here throws, and saved progress is
// never thrown away while it can be read:
// a row that is not a key with a 32-bit integer is skipped with one error line and left
// in the file; tables, indexes or triggers beside an intact prefs table are left alone;
// a read-only store is read (in a read-only folder or on read-only media too, its "-wal"
// included), and its writes stay in memory for the run;
// a store the disk will not let the game open or write (full, I/O errors) is read as far as
// it can be, reported once, and written again by the first flush the disk allows;
// a directory or other non-file at the path, or a file the player may not open, is left
// alone and the store lives in memory. Only a file that is not a store at all is moved aside to
// "<path>.corrupt-YYYYMMDD-HHMMSS" (UTC) with one error line, and the store starts empty.
// Single-threaded: use it from the main thread.
class PreferenceStore {
public:
    // Opens or creates the store at path, creating missing parent directories. Never null.
    static std::unique_ptr<PreferenceStore> open(const std::string& path, Log& log);
    // Commits pending writes, so a clean shutdown keeps them without an explicit flush.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Sees this store's unflushed writes.
    int getInt(std::string_view key, int defaultValue) const;
    void setInt(std::string_view key, int value);
    // Removes every key; like setInt, it becomes durable at the next flush.
    void deleteAll();
    // After it returns true, the writes so far survive the process being killed. A failed
    // write keeps them pending, so a later flush saves them.
    bool flush();

    // True while writes reach the file.
    bool isPersistent() const { return db_ != nullptr; }

private:
    PreferenceStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

    void openOrRecover();
    void keepInMemory(const std::string& reason);
    void readFrom(sqlite3* db, const std::string& file);
    void adopt(sqlite3* db);
    bool retryOpen();
    bool writePending();
    void reportSaving(bool works, const std::string& why);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, int, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    bool clearFile_ = false;
    // The disk refused the file: each flush tries to open it again.
    bool retryOpen_ = false;
    bool savingFails_ = false;
};

}  // namespace platform
