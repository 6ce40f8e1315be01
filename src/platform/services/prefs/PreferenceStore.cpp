#include "platform/services/prefs/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Marks the file as this game's preferences ("CSPF"); user_version is the schema version.
constexpr int applicationId = 0x43535046;
constexpr int schemaVersion = 1;
constexpr const char* expectedColumns = "key:TEXT:1:1,value:INTEGER:1:0";
// Rows another program or an older build may have left; they are skipped, never deleted.
constexpr const char* usableRow =
    "typeof(key) = 'text' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647";

// Why a file cannot serve as the store. Only a bad file is moved aside: a locked one
// may belong to another running copy of the game, and one the game may not open or
// write may be an intact store that the player's permissions keep out of reach.
// A disk that is full or fails says nothing about the file, which may be intact.
struct Problem {
    std::string reason;
    bool badFile = true;
    bool disk = false;
};

Problem sqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool disk = primary == SQLITE_FULL || primary == SQLITE_IOERR;
    const bool notTheContent = disk || primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
                               primary == SQLITE_INTERRUPT || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
                               primary == SQLITE_READONLY || primary == SQLITE_AUTH;
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), !notTheContent, disk};
}

// The first column of the first row, or the problem. Running the query is what
// detects garbage and truncation, since SQLite reads the file lazily.
std::optional<Problem> queryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            result.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    return std::nullopt;
}

std::optional<Problem> exec(sqlite3* db, const std::string& sql) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    return std::nullopt;
}

std::optional<Problem> createSchema(sqlite3* db) {
    return exec(db,
                "BEGIN;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                "PRAGMA application_id=" +
                    std::to_string(applicationId) +
                    ";"
                    "PRAGMA user_version=" +
                    std::to_string(schemaVersion) +
                    ";"
                    "COMMIT;");
}

// Checks before switching to WAL, so a foreign file is not touched before it is moved.
std::optional<Problem> checkOrCreateSchema(sqlite3* db, bool readOnly) {
    std::string id, version, objects;
    if (auto p = queryText(db, "PRAGMA application_id", id)) return p;
    if (auto p = queryText(db, "PRAGMA user_version", version)) return p;
    if (auto p = queryText(db, "SELECT count(*) FROM sqlite_schema WHERE name NOT GLOB 'sqlite_*'", objects)) return p;
    if (id == "0" && version == "0" && objects == "0") {
        // Moving an empty file aside would gain nothing, and whoever made it read-only meant it.
        if (readOnly) return Problem{"it is empty and cannot be written", false};
        return createSchema(db);
    }
    if (id != std::to_string(applicationId)) return Problem{"it is not this game's preference file"};
    if (version != std::to_string(schemaVersion)) return Problem{"it has unknown schema version " + version};

    std::string check;
    if (auto p = queryText(db, "PRAGMA quick_check", check)) return p;
    if (check != "ok") return Problem{"it is damaged: " + check};

    std::string columns;
    if (auto p = queryText(db,
                           "SELECT group_concat(name || ':' || type || ':' || \"notnull\" || ':' || pk)"
                           " FROM pragma_table_info('prefs')",
                           columns))
        return p;
    // Indexes, tables or triggers a tool added beside an intact table do not touch the progress in it.
    if (columns != expectedColumns) return Problem{"it has an unexpected schema"};
    return std::nullopt;
}

// One line per row the store skips, so a single odd row costs only its own key.
void reportUnusableRows(sqlite3* db, const std::string& file, Log& log) {
    const std::string sql =
        "SELECT quote(key), CASE"
        " WHEN typeof(key) <> 'text' THEN 'its key is ' || typeof(key) || ', not text'"
        " WHEN typeof(value) <> 'integer' THEN 'its value is ' || typeof(value) || ', not an integer'"
        " ELSE 'its value ' || value || ' does not fit in 32 bits' END"
        " FROM prefs WHERE NOT (" +
        std::string(usableRow) + ") ORDER BY key";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto text = [statement](int column) {
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            };
            log.error(file + ": ignoring key " + text(0) + " (" + text(1) + ")");
        }
    }
    sqlite3_finalize(statement);
}

// SQLite adopts and then clears a "-wal" beside any file it opens, so garbage is caught
// here first, leaving its companions intact for whoever inspects the moved copy.
bool hasForeignHeader(const std::string& path) {
    static constexpr char magic[] = "SQLite format 3";
    char header[sizeof magic] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    return in.gcount() > 0 && std::memcmp(header, magic, sizeof magic) != 0;
}

bool folderWritable(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
}

bool hasContent(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size > 0;
}

std::string readOnlyUri(const std::string& path, bool immutable) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// The file and its "-wal" copied where SQLite may build the "-shm" that reading the WAL needs.
class ScratchCopy {
public:
    explicit ScratchCopy(const std::string& path) {
        std::string pattern = (fs::temp_directory_path(error_) / "cs-prefs-read-XXXXXX").string();
        if (error_ || !mkdtemp(pattern.data())) return;
        folder_ = pattern;
        const fs::path copy = folder_ / "prefs";
        if (fs::copy_file(path, copy, error_) && fs::copy_file(path + "-wal", copy.string() + "-wal", error_))
            path_ = copy.string();
    }
    ~ScratchCopy() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    const std::string& path() const { return path_; }

private:
    std::error_code error_;
    fs::path folder_;
    std::string path_;
};

std::optional<Problem> openAndCheck(const std::string& name, int flags, sqlite3*& db) {
    sqlite3_close(db);
    db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    std::optional<Problem> problem = rc == SQLITE_OK ? checkOrCreateSchema(db, true) : sqliteProblem(db, rc);
    if (problem) {
        sqlite3_close(db);
        db = nullptr;
    }
    return problem;
}

// Opens the file for reading only, by the first way that reads all of it. A WAL reader
// needs a "-shm" beside the file and creates one when none is left (as after a clean
// exit), which a read-only folder or medium and a full disk forbid. Then the committed
// changes still in a "-wal" are read from a scratch copy, and a clean exit's main file
// is read as immutable, without locks or "-shm". caveat says what could not be read.
std::optional<Problem> openForReading(const std::string& path, sqlite3*& db, std::string& caveat) {
    std::optional<Problem> problem;
    std::error_code ec;
    if (fs::exists(path + "-shm", ec) || folderWritable(path)) {
        problem = openAndCheck(readOnlyUri(path, false), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
        if (!problem || !problem->disk) return problem;
    }
    if (hasContent(path + "-wal")) {
        const ScratchCopy copy(path);
        // The rows are read at once, so the copy may go when this returns.
        if (!copy.path().empty() && !openAndCheck(copy.path(), SQLITE_OPEN_READWRITE, db)) return std::nullopt;
        caveat = "; the last changes, in its '-wal' file, cannot be read here";
    }
    return openAndCheck(readOnlyUri(path, true), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
}

// readOnly tells whether SQLite could only open the file for reading; such a file is
// checked but never switched to WAL.
std::optional<Problem> openFile(const std::string& path, sqlite3*& db, bool& readOnly, std::string& caveat) {
    readOnly = false;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Not ours to rename: a directory may hold anything, a device or pipe is someone's on purpose.
    if (fs::is_directory(status)) return Problem{"it is a directory", false};
    if (fs::exists(status) && !fs::is_regular_file(status)) return Problem{"it is not a regular file", false};
    if (hasForeignHeader(path)) return Problem{"it is not an SQLite database"};

    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        readOnly = true;
        return openForReading(path, db, caveat);
    }
    std::optional<Problem> problem;
    if (rc != SQLITE_OK) {
        problem = sqliteProblem(db, rc);
    } else {
        // Another running copy may hold the write lock for a moment.
        sqlite3_busy_timeout(db, 2000);
        problem = checkOrCreateSchema(db, readOnly);
    }
    if (!problem) {
        std::string mode;
        problem = queryText(db, "PRAGMA journal_mode=WAL", mode);
        if (!problem && mode != "wal") problem = Problem{"it cannot use write-ahead logging", false};
        if (!problem) problem = exec(db, "PRAGMA synchronous=FULL");
    }
    if (problem) {
        sqlite3_close(db);
        db = nullptr;
    }
    return problem;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames the file and its WAL companions together, so the moved copy stays readable.
// Returns the new name, or sets error.
std::string moveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + utcStamp();
    std::string aside = base;
    for (int counter = 1; exists(aside) || exists(aside + "-wal") || exists(aside + "-shm"); ++counter)
        aside = base + "-" + std::to_string(counter);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!exists(from)) continue;
        std::error_code ec;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            error = "cannot rename '" + from + "': " + ec.message();
            return {};
        }
    }
    return aside;
}

std::string fileName(const std::string& path) { return "preference file '" + path + "'"; }

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::string& path, Log& log) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(path, log));
    try {
        store->openOrRecover();
    } catch (const std::exception& e) {
        store->keepInMemory(fileName(path) + " cannot be opened (" + e.what() + ")");
    }
    return store;
}

void PreferenceStore::openOrRecover() {
    const std::string file = fileName(path_);
    if (path_.empty()) return keepInMemory("no preference file path was given");
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) return keepInMemory("cannot create the directory of " + file + " (" + ec.message() + ")");

    sqlite3* db = nullptr;
    bool readOnly = false;
    std::string caveat;
    auto problem = openFile(path_, db, readOnly, caveat);
    if (problem && problem->badFile && (exists(path_) || exists(path_ + "-wal"))) {
        const std::string why = file + " is not a readable store (" + problem->reason + ")";
        std::string error;
        const std::string aside = moveAside(path_, error);
        if (aside.empty()) return keepInMemory(why + " and cannot be moved aside (" + error + ")");
        if (auto again = openFile(path_, db, readOnly, caveat))
            return keepInMemory(why + "; moved it to '" + aside + "' but cannot create a new one (" + again->reason +
                                ")");
        log_.error(why + "; moved it to '" + aside + "' and started with empty preferences");
    } else if (problem && problem->disk) {
        // The progress may be intact: play from what can be read and save once the disk allows.
        retryOpen_ = true;
        std::string unread;
        if (auto unreadable = openForReading(path_, db, caveat))
            unread = "; none of it could be read (" + unreadable->reason + ")";
        reportSaving(false, file + " cannot be written (" + problem->reason + ")" + unread + caveat);
        if (db) readFrom(db, file);
        sqlite3_close(db);
        return;
    } else if (problem) {
        return keepInMemory(file + " cannot be used (" + problem->reason + ")");
    }
    if (readOnly) {
        log_.error(file +
                   " is read-only; its saved progress is used, but changes are kept in memory for this"
                   " run and will not be saved" +
                   caveat);
        readFrom(db, file);
        sqlite3_close(db);
        return;
    }
    readFrom(db, file);
    db_ = db;
}

PreferenceStore::~PreferenceStore() {
    flush();
    sqlite3_close(db_);
}

void PreferenceStore::keepInMemory(const std::string& reason) {
    log_.error(reason + "; preferences are kept in memory for this run and will not be saved");
}

void PreferenceStore::readFrom(sqlite3* db, const std::string& file) {
    reportUnusableRows(db, file, log_);
    sqlite3_stmt* rows = nullptr;
    const std::string sql = "SELECT key, value FROM prefs WHERE " + std::string(usableRow);
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
            values_[key] = sqlite3_column_int(rows, 1);
        }
    }
    if (rc != SQLITE_DONE) log_.error(file + ": cannot read all of its saved progress (" + sqlite3_errmsg(db) + ")");
    sqlite3_finalize(rows);
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    changed_.insert(values_.insert_or_assign(std::string(key), value).first->first);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    changed_.clear();
    clearFile_ = true;
}

bool PreferenceStore::flush() {
    const bool pending = clearFile_ || !changed_.empty();
    if (!db_ && !(pending && retryOpen_ && retryOpen())) return false;
    return !pending || writePending();
}

bool PreferenceStore::retryOpen() {
    sqlite3* db = nullptr;
    bool readOnly = false;
    std::string caveat;
    const auto problem = openFile(path_, db, readOnly, caveat);
    if (problem || readOnly) {
        sqlite3_close(db);
        // Only the disk can change its mind; a file that turned bad or read-only stays unsaved.
        retryOpen_ = problem && problem->disk;
        return false;
    }
    db_ = db;
    retryOpen_ = false;
    return true;
}

// Everything changed since the last good write, in one transaction; on failure all of it
// stays pending for the next flush.
bool PreferenceStore::writePending() {
    sqlite3_stmt* upsert = nullptr;
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              (!clearFile_ || sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK) &&
              sqlite3_prepare_v2(db_,
                                 "INSERT INTO prefs(key, value) VALUES(?1, ?2)"
                                 " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &upsert, nullptr) == SQLITE_OK;
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) {
        sqlite3_bind_text(upsert, 1, key->c_str(), static_cast<int>(key->size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, values_.find(*key)->second);
        ok = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string reason = ok ? "" : sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reportSaving(ok, fileName(path_) + ": progress is not being saved (" + reason + ")");
    if (ok) {
        changed_.clear();
        clearFile_ = false;
    }
    return ok;
}

// Once when saving stops and once when it works again, however many flushes fail between.
void PreferenceStore::reportSaving(bool works, const std::string& why) {
    if (works == !savingFails_) return;
    savingFails_ = !works;
    if (works) {
        log_.info(fileName(path_) + ": progress is being saved again");
    } else {
        log_.error(why + "; changes are kept in memory and saved when the disk allows");
    }
}

}  // namespace platform
