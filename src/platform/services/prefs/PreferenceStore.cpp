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
struct Problem {
    std::string reason;
    bool badFile = true;
};

Problem sqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool notTheContent = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
                               primary == SQLITE_NOMEM || primary == SQLITE_FULL ||
                               primary == SQLITE_INTERRUPT || primary == SQLITE_CANTOPEN ||
                               primary == SQLITE_PERM || primary == SQLITE_READONLY ||
                               primary == SQLITE_AUTH;
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), !notTheContent};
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
                "PRAGMA application_id=" + std::to_string(applicationId) + ";"
                "PRAGMA user_version=" + std::to_string(schemaVersion) + ";"
                "COMMIT;");
}

// Checks before switching to WAL, so a foreign file is not touched before it is moved.
std::optional<Problem> checkOrCreateSchema(sqlite3* db, bool readOnly) {
    std::string id, version, objects;
    if (auto p = queryText(db, "PRAGMA application_id", id)) return p;
    if (auto p = queryText(db, "PRAGMA user_version", version)) return p;
    if (auto p = queryText(db, "SELECT count(*) FROM sqlite_schema WHERE name NOT GLOB 'sqlite_*'",
                           objects))
        return p;
    if (id == "0" && version == "0" && objects == "0") {
        // Moving an empty file aside would gain nothing, and whoever made it read-only meant it.
        if (readOnly) return Problem{"it is empty and cannot be written", false};
        return createSchema(db);
    }
    if (id != std::to_string(applicationId)) return Problem{"it is not this game's preference file"};
    if (version != std::to_string(schemaVersion))
        return Problem{"it has unknown schema version " + version};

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
        " FROM prefs WHERE NOT (" + std::string(usableRow) + ") ORDER BY key";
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

// A WAL reader needs a "-shm" beside the file, and creates one when none is left (as after
// a clean exit), which a read-only folder or medium forbids. Then the file is read as
// immutable, without locks or "-shm": a clean exit left everything in the main file, and
// the store copies it into memory at once.
std::string readOnlyUri(const std::string& path) {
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
    uri += "?mode=ro";
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    std::error_code ec;
    if (!fs::exists(path + "-shm", ec) && access(folder.c_str(), W_OK) != 0) uri += "&immutable=1";
    return uri;
}

// readOnly tells whether SQLite could only open the file for reading; such a file is
// checked but never switched to WAL.
std::optional<Problem> openFile(const std::string& path, sqlite3*& db, bool& readOnly) {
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
        sqlite3_close(db);
        db = nullptr;
        rc = sqlite3_open_v2(readOnlyUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    std::optional<Problem> problem;
    if (rc != SQLITE_OK) {
        problem = sqliteProblem(db, rc);
    } else {
        // Another running copy may hold the write lock for a moment.
        sqlite3_busy_timeout(db, 2000);
        problem = checkOrCreateSchema(db, readOnly);
    }
    if (!problem && !readOnly) {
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

bool run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::string& path, Log& log) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(path, log));
    const std::string file = "preference file '" + path + "'";
    try {
        if (path.empty()) {
            store->fallBackToMemory("no preference file path was given");
            return store;
        }
        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        if (ec) {
            store->fallBackToMemory("cannot create the directory of " + file + " (" + ec.message() + ")");
            return store;
        }

        bool readOnly = false;
        auto problem = openFile(path, store->db_, readOnly);
        if (problem && problem->badFile && (exists(path) || exists(path + "-wal"))) {
            const std::string why = file + " is not a readable store (" + problem->reason + ")";
            std::string error;
            const std::string aside = moveAside(path, error);
            if (aside.empty()) {
                store->fallBackToMemory(why + " and cannot be moved aside (" + error + ")");
                return store;
            }
            if (auto again = openFile(path, store->db_, readOnly)) {
                store->fallBackToMemory(why + "; moved it to '" + aside + "' but cannot create a new one (" +
                                        again->reason + ")");
                return store;
            }
            log.error(why + "; moved it to '" + aside + "' and started with empty preferences");
        } else if (problem) {
            store->fallBackToMemory(file + " cannot be used (" + problem->reason + ")");
            return store;
        }
        reportUnusableRows(store->db_, file, log);
        if (readOnly) {
            store->useReadOnlyFile(file);
            return store;
        }
        store->persistent_ = true;
        store->prepareStatements();
    } catch (const std::exception& e) {
        store->fallBackToMemory(file + " cannot be opened (" + e.what() + ")");
    }
    return store;
}

PreferenceStore::~PreferenceStore() {
    flush();
    for (sqlite3_stmt* statement : {select_, upsert_, deleteAll_, begin_, commit_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void PreferenceStore::fallBackToMemory(const std::string& reason) {
    log_.error(reason + "; preferences are kept in memory for this run and will not be saved");
    openMemory();
}

void PreferenceStore::useReadOnlyFile(const std::string& file) {
    log_.error(file + " is read-only; its saved progress is used, but changes are kept in memory for this"
                      " run and will not be saved");
    sqlite3* saved = std::exchange(db_, nullptr);
    openMemory();
    sqlite3_stmt* rows = nullptr;
    const std::string sql = "SELECT key, value FROM prefs WHERE " + std::string(usableRow);
    int rc = sqlite3_prepare_v2(saved, sql.c_str(), -1, &rows, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            const std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
            setInt(key, sqlite3_column_int(rows, 1));
        }
    }
    if (rc != SQLITE_DONE) log_.error(file + ": cannot read all of its saved progress (" + sqlite3_errmsg(saved) + ")");
    sqlite3_finalize(rows);
    sqlite3_close(saved);
    flush();
}

void PreferenceStore::openMemory() {
    sqlite3_close(db_);
    db_ = nullptr;
    persistent_ = false;
    // Without even a memory database every read gives its default, which the game survives.
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || createSchema(db_)) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    prepareStatements();
}

void PreferenceStore::prepareStatements() {
    // Persistent statements: a saved-progress write is eight upserts and a commit.
    auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            reportFailure("cannot prepare a statement");
    };
    prepare(("SELECT value FROM prefs WHERE key = ?1 AND " + std::string(usableRow)).c_str(), select_);
    prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2)"
            " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
            upsert_);
    prepare("DELETE FROM prefs", deleteAll_);
    prepare("BEGIN", begin_);
    prepare("COMMIT", commit_);
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) {
    if (!select_) return defaultValue;
    bindKey(select_, key);
    const int rc = sqlite3_step(select_);
    const int value = rc == SQLITE_ROW ? sqlite3_column_int(select_, 0) : defaultValue;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) reportFailure("cannot read '" + std::string(key) + "'");
    sqlite3_reset(select_);
    return value;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    if (!upsert_ || !beginIfNeeded()) return;
    bindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, value);
    if (!run(upsert_)) reportFailure("cannot store '" + std::string(key) + "'");
}

void PreferenceStore::deleteAll() {
    if (!deleteAll_ || !beginIfNeeded()) return;
    if (!run(deleteAll_)) reportFailure("cannot delete all preferences");
}

void PreferenceStore::flush() {
    if (!commit_ || sqlite3_get_autocommit(db_)) return;
    if (run(commit_)) return;
    // SQLite rolls back on some errors (disk full, I/O) and keeps the transaction on others.
    reportFailure(sqlite3_get_autocommit(db_) ? "commit failed, unsaved changes are lost"
                                              : "commit failed, will retry at the next flush");
}

bool PreferenceStore::beginIfNeeded() {
    if (!sqlite3_get_autocommit(db_)) return true;
    if (run(begin_)) return true;
    reportFailure("cannot begin a transaction");
    return false;
}

void PreferenceStore::reportFailure(std::string_view action) {
    log_.error("preference file '" + path_ + "': " + std::string(action) + " (" + sqlite3_errmsg(db_) + ")");
}

}  // namespace platform
