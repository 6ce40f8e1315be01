#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine/Log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Signed 32-bit integers by key, kept in one SQLite file: the game's saved progress.
// Writes collect in a transaction; flush() commits it durably (WAL, synchronous=FULL).
// Nothing here throws, and saved progress is never thrown away while it can be read:
// a row that is not a key with a 32-bit integer is skipped with one error line and left
// in the file; tables, indexes or triggers beside an intact prefs table are left alone;
// a read-only store is read (in a read-only folder or on read-only media too), and its
// writes stay in memory for the run;
// a directory or other non-file at the path, or a file the player may not open, is left
// alone and the store lives in memory. Only a file that is not a store at all is moved aside to
// "<path>.corrupt-YYYYMMDD-HHMMSS" (UTC) with one error line, and the store starts empty.
// Runtime SQLite failures give one error line each. Single-threaded: use it from the
// main thread.
class PreferenceStore {
public:
    // Opens or creates the store at path, creating missing parent directories. Never null.
    static std::unique_ptr<PreferenceStore> open(const std::string& path, Log& log);
    // Commits pending writes, so a clean shutdown keeps them without an explicit flush.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Sees this store's unflushed writes.
    int getInt(std::string_view key, int defaultValue);
    void setInt(std::string_view key, int value);
    // Removes every key; like setInt, it becomes durable at the next flush.
    void deleteAll();
    // After it returns, the writes so far survive the process being killed. A failed
    // commit keeps the writes pending when SQLite allows, so the next flush retries.
    void flush();

    // False when the store fell back to memory and nothing will be saved.
    bool isPersistent() const { return persistent_; }

private:
    PreferenceStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

    void fallBackToMemory(const std::string& reason);
    void useReadOnlyFile(const std::string& file);
    void openMemory();
    void prepareStatements();
    bool beginIfNeeded();
    void reportFailure(std::string_view action);

    std::string path_;
    Log& log_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace platform
