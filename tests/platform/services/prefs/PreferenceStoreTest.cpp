/*
 * Tests a store of integer preferences kept in an SQLite file: each store test prepares a path
 * under a fresh temporary directory, opens it, and checks the values read back, the files left on
 * disk or the lines logged. Free helpers write, damage and inspect files without the fixture's
 * log, so what they cause is not counted in its lines. Where a test needs a killed process, an
 * ordinary user or a read-only mount, it forks; the child shares the files but only has a copy of
 * the fixture, so its verdict comes back as an exit or signal status. The last test checks how the
 * default path follows from environment variables.
 */
#include "platform/services/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "FaultyDisk.h"
#include "platform/services/prefs/DataDirectory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The stream is a temporary, so the bytes are flushed and the file
// closed before the function returns, and a store may be opened on it right after.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Raw SQL on a closed store, to build files the store itself would never write.
void execSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Returns -1 when opening, preparing or stepping fails as well as when there is no row, so callers
// should expect a value other than -1.
int queryInt(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int result = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        result = sqlite3_column_int(statement, 0);
    // Finalizing comes first because sqlite3_close refuses a connection that still has a
    // statement. Both calls accept null, which covers the paths where opening or preparing failed.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// What must survive the move aside: a file's bytes, or a directory's entries.
std::string contentOf(const fs::path& path) {
    // A directory becomes one string of name=bytes pairs, so one file "inside" holding "kept"
    // gives "inside=kept;". Entries come in whatever order the directory yields them, and
    // subdirectories are not descended into.
    if (!fs::is_directory(path)) return readBytes(path);
    std::string content;
    for (const auto& entry : fs::directory_iterator(path))
        content += entry.path().filename().string() + "=" + readBytes(entry.path()) + ";";
    return content;
}

// A store with flushed keys, closed so that everything is in the main file.
void writeRealStore(const fs::path& path, int keys) {
    // The log is local, so lines from building the file never reach the fixture. It is declared
    // before the store and therefore outlives it, including anything the store does while closing.
    Log log;
    auto store = PreferenceStore::open(path.string(), log);
    // Values equal their index: key0 is 0, key1 is 1, key2 is 2. The tests rely on this when they
    // look for an original value.
    for (int i = 0; i < keys; ++i) store->setInt("key" + std::to_string(i), i);
    store->flush();
}

// A store with flushed keys whose process was killed, so they are still in the "-wal".
void writeStoreAndCrash(const fs::path& path, int keys) {
    // The fork comes before the store is opened, so the SQLite connection exists in the child
    // alone and dies with it; the parent never holds a handle or lock on the file.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log log;
        // Releasing the pointer leaves nobody to destroy the store. A clean close of the last
        // connection would move the "-wal" into the main file and delete it, which is the state
        // this helper must avoid.
        auto* store = PreferenceStore::open(path.string(), log).release();
        for (int i = 0; i < keys; ++i) store->setInt("key" + std::to_string(i), i);
        store->flush();
        raise(SIGKILL);
        // Reached only if the signal could not be raised; the parent then sees a normal exit and
        // its WIFSIGNALED check fails instead of the test going on with a wrong set of files.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Gives each test its own directory and a log whose lines are collected. Tests that loop over
// cases clear the lines after preparing a case, because they assert exact counts.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the X characters in place, so the pattern must be a mutable string;
        // afterwards it holds the name of the directory created. That directory is open to its
        // owner only, which matters to the runs as another user.
        std::string pattern = (fs::temp_directory_path() / "cs-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        log_.addSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::unique_ptr<PreferenceStore> open(const fs::path& path) { return PreferenceStore::open(path.string(), log_); }

    fs::path dir_;
    Log log_;
    std::vector<std::string> lines_;
};

// Covers both ends of the int range, zero, a negative number and the empty key, in a directory
// whose parents do not exist yet. The fallback 99 is none of the stored values, so a lost key
// cannot pass for a stored one.
TEST_F(PreferenceStoreTest, KeepsSigned32BitValuesAcrossReopen) {
    const fs::path path = dir_ / "missing" / "parents" / "prefs.sqlite";
    const std::vector<std::pair<std::string, int>> values = {
        {"zero", 0}, {"negative", -42}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 7}};
    {
        auto store = open(path);
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->getInt("absent", -3), -3);
        // Gives "max" a first value that the loop below overwrites before any flush: the later
        // write has to win, both in memory and in the file.
        store->setInt("max", 1);
        for (const auto& [key, value] : values) store->setInt(key, value);
        for (const auto& [key, value] : values) EXPECT_EQ(store->getInt(key, 99), value) << "unflushed " << key;
        store->flush();
    }
    auto reopened = open(path);
    for (const auto& [key, value] : values) EXPECT_EQ(reopened->getInt(key, 99), value) << "reopened " << key;
    EXPECT_EQ(reopened->getInt("absent", 5), 5);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// Two keys are in the file and one is only pending when everything is deleted; all three must be
// gone at once and after reopening. The key set afterwards must survive, so the deletion may not
// swallow later writes.
TEST_F(PreferenceStoreTest, DeleteAllRemovesFlushedAndPendingKeys) {
    const fs::path path = dir_ / "prefs.sqlite";
    {
        auto store = open(path);
        store->setInt("level", 3);
        store->setInt("coins", 250);
        store->flush();
        store->setInt("pending", 1);
        store->deleteAll();
        for (const char* key : {"level", "coins", "pending"}) EXPECT_EQ(store->getInt(key, -1), -1) << key;
        store->setInt("after", 2);
        store->flush();
    }
    auto reopened = open(path);
    for (const char* key : {"level", "coins", "pending"}) EXPECT_EQ(reopened->getInt(key, -1), -1) << key;
    EXPECT_EQ(reopened->getInt("after", -1), 2);
}

TEST_F(PreferenceStoreTest, FlushedValueSurvivesSigkill) {
    const fs::path path = dir_ / "prefs.sqlite";
    // The child logs into its own copy of the lines, so the check at the end of the test sees only
    // what the parent's reopening reports.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Released without running destructors: the close-time commit must not be what saves it.
        auto* store = open(path).release();
        store->setInt("level", 12);
        store->flush();
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Asks for SIGKILL by number: a child that crashed for another reason before or during the
    // flush must not count as the intended kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(open(path)->getInt("level", 0), 12);
    EXPECT_TRUE(lines_.empty());
}

// One way to spoil a preference file: make builds it at the given path, and withWal says that a
// "-wal" companion was written too and has to move along with it.
struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool withWal = false;
};

// Each case must end with one error line, one moved file with its content intact, and an empty,
// working store at the old path. The cases range from bytes that are no database to valid
// databases whose tables are not the expected ones.
TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndReplaced) {
    auto corruptRealStore = [](const char* sql) {
        // Returns a function to be called later with the path. The SQL is captured as a pointer,
        // which is fine for the string literals passed here.
        return [sql](const fs::path& path) {
            writeRealStore(path, 3);
            execSql(path, sql);
        };
    };
    const std::vector<BadFile> cases = {
        {"garbage bytes", [](const fs::path& path) { writeBytes(path, std::string(5000, '\x5a')); }},
        {"garbage with a WAL companion",
         [](const fs::path& path) {
             writeBytes(path, "not a database at all");
             writeBytes(path.string() + "-wal", "stale log");
         },
         true},
        {"truncated real store",
         [](const fs::path& path) {
             // Two thousand rows make the file large enough that its first half still begins with
             // a proper SQLite header while later rows are cut off, unlike the garbage cases,
             // where the header itself is missing.
             writeRealStore(path, 2000);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"another program's database",
         [](const fs::path& path) { execSql(path, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        {"extra column", corruptRealStore("ALTER TABLE prefs ADD COLUMN note TEXT;")},
    };
    // Matched against the whole file name, so a companion such as the moved "-wal" is not counted
    // as a second moved file.
    const std::regex asideName(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6})");

    for (const auto& badFile : cases) {
        SCOPED_TRACE(badFile.name);
        const fs::path caseDir = dir_ / badFile.name;
        fs::create_directory(caseDir);
        const fs::path path = caseDir / "prefs.sqlite";
        badFile.make(path);
        // Taken before opening, since opening is what moves the file; the moved copy is compared
        // with it below.
        const std::string original = contentOf(path);
        lines_.clear();

        auto store = open(path);
        // Fatal, because the next line takes the first element.
        ASSERT_EQ(lines_.size(), 1u);
        const std::string& line = lines_.front();
        EXPECT_NE(line.find("error: preference file '" + path.string() + "'"), std::string::npos) << line;

        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(caseDir))
            if (std::regex_match(entry.path().filename().string(), asideName)) asides.push_back(entry.path());
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_NE(line.find("moved it to '" + asides.front().string() + "'"), std::string::npos) << line;
        EXPECT_EQ(contentOf(asides.front()), original);
        if (badFile.withWal) {
            EXPECT_EQ(readBytes(asides.front().string() + "-wal"), "stale log");
        }

        EXPECT_TRUE(store->isPersistent());
        // The value -1 is the fallback: the replacement starts empty, even where the spoiled store
        // still held a readable key1.
        EXPECT_EQ(store->getInt("key1", -1), -1);
        store->setInt("key1", 8);
        store->flush();
        // Closes the store before the file is opened again, so the 8 is read from disk by a new
        // store. The log must still hold just the first line: the replacement opens without
        // complaint.
        store.reset();
        EXPECT_EQ(open(path)->getInt("key1", -1), 8);
        EXPECT_EQ(lines_.size(), 1u) << lines_.back();
    }
}

// Looks for the marker anywhere in the name, so moved companions would be found as well; tests use
// it to show that nothing at all was moved.
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) moved.push_back(entry.path());
    return moved;
}

// A single bad row, unlike a bad file, costs only that row: the other keys are read, the store
// stays persistent and the file is neither moved nor altered. The numbers lie just outside 32
// bits: 4294967296 is 2^32 and would become 0 if cut down, and -2147483649 is one below INT_MIN
// and would wrap to 2147483647.
TEST_F(PreferenceStoreTest, UnusableRowIsSkippedAndTheRestKept) {
    const struct {
        const char* sql;
        std::string reported;
    } cases[] = {
        {"UPDATE prefs SET value = 'high' WHERE key = 'key1';", "'key1' (its value is text, not an integer)"},
        {"UPDATE prefs SET value = 2.5 WHERE key = 'key1';", "'key1' (its value is real, not an integer)"},
        {"UPDATE prefs SET value = 4294967296 WHERE key = 'key1';",
         "'key1' (its value 4294967296 does not fit in 32 bits)"},
        {"UPDATE prefs SET value = -2147483649 WHERE key = 'key1';",
         "'key1' (its value -2147483649 does not fit in 32 bits)"},
        {"UPDATE prefs SET key = X'6B657931' WHERE key = 'key1';", "X'6B657931' (its key is blob, not text)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // The index of the case names its directory, as SQL text would make a poor file name. This
        // works only while c is a reference into the array; the address of a copy would give no
        // index.
        const fs::path caseDir = dir_ / std::to_string(&c - cases);
        fs::create_directory(caseDir);
        const fs::path path = caseDir / "prefs.sqlite";
        writeRealStore(path, 3);
        execSql(path, c.sql);
        const std::string original = readBytes(path);
        lines_.clear();

        auto store = open(path);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_.front().find("error: preference file '" + path.string() + "': ignoring key " + c.reported),
                  std::string::npos)
            << lines_.front();
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(store->getInt("key0", -1), 0);
        EXPECT_EQ(store->getInt("key1", -1), -1);
        EXPECT_EQ(store->getInt("key2", -1), 2);
        // Closing comes before the comparison, so that a write made on close would show up too.
        // Reading past the bad row must leave every byte as it was.
        store.reset();
        EXPECT_EQ(readBytes(path), original);
        EXPECT_TRUE(movedAside(caseDir).empty());

        // Saving the key again gives it a usable row; a blob key stays a row of its own.
        open(path)->setInt("key1", 5);
        lines_.clear();
        // Replacing the text, real or oversized value makes key1 readable again. For the blob case
        // a line about the blob row may remain, so the check rules out only complaints that name
        // the text key 'key1'.
        EXPECT_EQ(open(path)->getInt("key1", -1), 5);
        for (const auto& line : lines_) EXPECT_EQ(line.find("key 'key1'"), std::string::npos) << line;
    }
}

// A directory is no damaged store, so it must not be renamed or emptied. The store still works
// from memory: flushing does no harm, the 4 reads back, and no second line is logged.
TEST_F(PreferenceStoreTest, DirectoryAtThePathIsLeftAlone) {
    const fs::path path = dir_ / "prefs.sqlite";
    fs::create_directory(path);
    writeBytes(path / "inside", "kept");

    auto store = open(path);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_.front().find("error: preference file '" + path.string() + "' cannot be used (it is a directory)"),
              std::string::npos)
        << lines_.front();
    EXPECT_FALSE(store->isPersistent());
    store->setInt("level", 4);
    store->flush();
    EXPECT_EQ(store->getInt("level", 1), 4);
    store.reset();
    EXPECT_EQ(contentOf(path), "inside=kept;");
    EXPECT_TRUE(movedAside(dir_).empty());
    EXPECT_EQ(lines_.size(), 1u);
}

// Runs body where file modes bind: as root, in a child that has become "nobody".
void runAsOrdinaryUser(const fs::path& dir, const std::function<void()>& body) {
    // An ordinary user is already bound by file modes, so body runs directly in this process and
    // its changes to the fixture persist, unlike in the forked case.
    if (geteuid() != 0) {
        body();
        return;
    }
    // The temporary directory belongs to root with owner-only access, so the child could not even
    // reach the files in it once it has changed user.
    fs::permissions(dir, fs::perms::all);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group has to change first: after setuid has given up root, setgid would no longer be
        // permitted. Status 2 is reserved for "cannot switch" and becomes a skip in the parent.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        body();
        // Assertion results live in the child's memory, so they are passed on as status 1 or 0.
        // _exit also keeps the child from running the remaining tests or the parent's exit
        // handlers.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal, for instance by a crash in body, has no exit status to read and
    // fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "running as root and cannot switch to an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the ordinary user's run failed, see above";
}

// Runs body in a child that sees dir through a read-only bind mount, as on read-only media;
// unlike file modes, that binds root too.
void runOnReadOnlyMount(const fs::path& dir, const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An ordinary user gets a private mount namespace only inside a user namespace of its own.
        if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(2);
        // The three steps depend on their order. Making the tree private keeps the mounts from
        // spreading to the rest of the system, binding the directory onto itself makes it a mount
        // point, and only a remount applies the read-only flag, which a first bind ignores. The
        // mounts vanish with the child's namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _exit(2);
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot make a private read-only bind mount here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run on the read-only mount failed, see above";
}

// Read-only files must give their saved values, including those still in the "-wal", while changes
// stay in memory. Permissions and mounts are tested separately because root ignores the former but
// not the latter.
TEST_F(PreferenceStoreTest, ReadOnlyStoreIsReadAndKeepsWritesInMemory) {
    constexpr auto readOnlyMode = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr auto readOnlyFolder =
        readOnlyMode | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // A cleanly closed store leaves no "-shm", which a WAL reader would otherwise have to create.
    const struct {
        const char* name;
        // Decides whether SQLite could create companion files beside the store, apart from whether
        // the store itself can be written.
        bool folderReadOnly;
        bool mounted;
        bool crashed = false;
        // Looked at only when crashed is set; a cleanly closed store has no "-shm" to lose.
        bool shmLost = false;
    } cases[] = {
        {"read-only file in a writable folder", false, false},
        {"read-only file and folder", true, false},
        {"read-only medium", false, true},
        // The flushed values are still in the "-wal", which the "-shm" left beside it indexes.
        {"read-only medium after a crash", false, true, true},
        // A copy of the files, say, that kept the "-wal" but not its index.
        {"read-only folder after a crash, its -shm gone", true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = dir_ / c.name;
        fs::create_directory(caseDir);
        const fs::path path = caseDir / "prefs.sqlite";
        if (c.crashed) {
            writeStoreAndCrash(path, 3);
            // Checks the premise: without a "-wal" the case would quietly test the same thing as a
            // clean close.
            ASSERT_TRUE(fs::exists(path.string() + "-wal"));
            if (c.shmLost) fs::remove(path.string() + "-shm");
        } else {
            writeRealStore(path, 3);
            ASSERT_FALSE(fs::exists(path.string() + "-shm"));
        }
        fs::permissions(path, readOnlyMode);
        // The folder was made by the current user, so under root it must be opened to all for the
        // "writable folder" case to hold for the ordinary user as well.
        fs::permissions(caseDir, c.folderReadOnly ? readOnlyFolder : fs::perms::all);
        // Only the main file is compared. In the crash cases this also shows that the flushed
        // values were read from the "-wal" without being copied into it.
        const std::string original = readBytes(path);
        const std::string readOnlyLine = "error: preference file '" + path.string() +
                                         "' is read-only; its saved progress is used, but changes are kept in"
                                         " memory for this run and will not be saved";

        const auto body = [&] {
            // The second run must find key1 at 1 again, not the 9 set in the first, and log the
            // same line; this shows that the first run left nothing behind.
            for (int run = 0; run < 2; ++run) {
                SCOPED_TRACE("run " + std::to_string(run));
                lines_.clear();
                auto store = open(path);
                ASSERT_EQ(lines_.size(), 1u);
                EXPECT_NE(lines_.front().find(readOnlyLine), std::string::npos) << lines_.front();
                EXPECT_FALSE(store->isPersistent());
                EXPECT_EQ(store->getInt("key1", -1), 1);
                EXPECT_EQ(store->getInt("key2", -1), 2);
                store->setInt("key1", 9);
                store->setInt("new", 3);
                store->flush();
                EXPECT_EQ(store->getInt("key1", -1), 9);
                EXPECT_EQ(store->getInt("new", -1), 3);
                store.reset();
                EXPECT_EQ(lines_.size(), 1u) << lines_.back();
                EXPECT_EQ(readBytes(path), original);
                EXPECT_TRUE(movedAside(caseDir).empty());
            }
        };
        // The mount covers just this case's folder, whereas the user switch is given the whole
        // temporary directory, which has to be opened for the child to get through.
        if (c.mounted) {
            runOnReadOnlyMount(caseDir, body);
        } else {
            runAsOrdinaryUser(dir_, body);
        }
        // Gives the owner write access back, without which an ordinary user could not delete the
        // folder's contents in teardown.
        fs::permissions(caseDir, fs::perms::owner_all);
    }
}

// An added index, table, view or trigger leaves the columns of prefs as they were, so the store
// must be used as it is; contrast the extra column, which gets a file moved aside.
TEST_F(PreferenceStoreTest, ObjectsBesideAnIntactTableAreKept) {
    const char* extras[] = {
        "CREATE INDEX byValue ON prefs(value);",
        "CREATE TABLE notes(text TEXT);",
        "CREATE VIEW highLevels AS SELECT key FROM prefs WHERE value > 1;",
        "CREATE TRIGGER stamp AFTER UPDATE ON prefs BEGIN SELECT 1; END;",
    };
    for (const auto& extra : extras) {
        SCOPED_TRACE(extra);
        const fs::path caseDir = dir_ / std::to_string(&extra - extras);
        fs::create_directory(caseDir);
        const fs::path path = caseDir / "prefs.sqlite";
        writeRealStore(path, 3);
        execSql(path, extra);
        lines_.clear();

        {
            auto store = open(path);
            EXPECT_TRUE(store->isPersistent());
            EXPECT_EQ(store->getInt("key2", -1), 2);
            // Not flushed on purpose: the 7 read back below has to be saved by closing the store.
            store->setInt("key2", 7);
        }
        EXPECT_EQ(open(path)->getInt("key2", -1), 7);
        EXPECT_TRUE(lines_.empty()) << lines_.front();
        EXPECT_TRUE(movedAside(caseDir).empty());
        // Two objects are expected: prefs and the extra one. Names starting with "sqlite_" are
        // SQLite's own, such as automatic indexes; GLOB takes the underscore literally, where LIKE
        // would treat it as a wildcard.
        EXPECT_EQ(queryInt(path, "SELECT count(*) FROM sqlite_schema WHERE name NOT GLOB 'sqlite_*'"), 2);
    }
}

TEST_F(PreferenceStoreTest, StoreThePlayerCannotReadIsLeftAlone) {
    const fs::path path = dir_ / "prefs.sqlite";
    writeRealStore(path, 3);
    fs::permissions(path, fs::perms::none);

    runAsOrdinaryUser(dir_, [&] {
        auto store = open(path);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_.front().find("error: preference file '" + path.string() + "' cannot be used ("),
                  std::string::npos)
            << lines_.front();
        EXPECT_FALSE(store->isPersistent());
        EXPECT_TRUE(movedAside(dir_).empty());
    });
    // Reading alone is enough for the final check, which shows that the failed attempt left the
    // values intact and that access alone was missing.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(open(path)->getInt("key2", -1), 2);
}

// The second spoiled file is moved while the first moved one is still there and must not replace
// it. The contents differ by letter, so both can be told apart afterwards.
TEST_F(PreferenceStoreTest, SecondCorruptionKeepsTheFirstMovedFile) {
    const fs::path path = dir_ / "prefs.sqlite";
    writeBytes(path, std::string(600, 'a'));
    open(path);
    writeBytes(path, std::string(600, 'b'));
    open(path);

    std::vector<std::string> moved;
    // Matches the prefix only, leaving open how the second file's name ends. Directory order is
    // unspecified, hence the sort before comparing.
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
            moved.push_back(readBytes(entry.path()));
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(moved, (std::vector<std::string>{std::string(600, 'a'), std::string(600, 'b')}));
}

TEST_F(PreferenceStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
    // A regular file stands where a parent directory is needed. Creating the directory then fails
    // for root too, so no change of user is required.
    const fs::path blocker = dir_ / "blocker";
    writeBytes(blocker, "a file where a directory should be");
    auto store = open(blocker / "prefs.sqlite");

    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_.front().find("error: cannot create the directory of preference file '" +
                                  (blocker / "prefs.sqlite").string() + "'"),
              std::string::npos)
        << lines_.front();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->getInt("level", 1), 1);
    store->setInt("level", 4);
    store->flush();
    EXPECT_EQ(store->getInt("level", 1), 4);
    EXPECT_EQ(readBytes(blocker), "a file where a directory should be");
    EXPECT_EQ(lines_.size(), 1u);
}

// Restores an environment variable when the test ends.
// A disk that fills up or fails says nothing about the store on it: the progress read is
// played from, the player hears once that it is not being saved, and it is saved when the
// disk allows, with what changed meanwhile.
TEST_F(PreferenceStoreTest, DiskFailuresNeverCostTheProgress) {
    // AtStart makes the first reading of the file meet the fault; AfterOpening lets the values
    // load first and then breaks the disk under an open store.
    enum class When { AtStart, AfterOpening };
    const struct {
        const char* name;
        When when;
        bool full;
        bool readErrors;
        // Whether the saved values can be read while the disk fails: a full disk can still be
        // read, one with read errors cannot.
        bool progressReadable;
    } cases[] = {
        {"full disk at start", When::AtStart, true, false, true},
        {"full disk while playing", When::AfterOpening, true, false, true},
        {"read errors at start", When::AtStart, false, true, false},
        {"read and write errors at start", When::AtStart, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path caseDir = dir_ / c.name;
        fs::create_directory(caseDir);
        const fs::path path = caseDir / "prefs.sqlite";
        writeRealStore(path, 3);
        lines_.clear();
        {
            // Created after the real store was written, so the setup is untouched by it. It is
            // declared before the store below, so the store closes while this disk is still in
            // place.
            FaultyDisk disk;
            const auto fail = [&] {
                disk.setFull(c.full);
                disk.setReadErrors(c.readErrors);
            };
            if (c.when == When::AtStart) fail();
            auto store = open(path);
            if (c.when == When::AfterOpening) fail();
            // The condition groups as (readable or opened before the fault) ? 1 : -1. For "read
            // errors at start" both parts are false, so the fallback -1 is expected, although the
            // file still holds 1.
            EXPECT_EQ(store->getInt("key1", -1), c.progressReadable || c.when == When::AfterOpening ? 1 : -1);
            // The file has 2 for key2. The 20 set here must win once the disk recovers, even when
            // the store could not read the old value.
            store->setInt("key2", 20);
            store->setInt("new", 7);
            EXPECT_FALSE(store->flush());
            // A second failed flush must report failure again without logging again, which is why
            // one line is expected below.
            EXPECT_FALSE(store->flush());
            EXPECT_EQ(store->getInt("new", -1), 7);
            ASSERT_EQ(lines_.size(), 1u) << lines_.back();
            EXPECT_NE(lines_.front().find("error: preference file '" + path.string() + "'"), std::string::npos);
            EXPECT_NE(lines_.front().find("saved when the disk allows"), std::string::npos) << lines_.front();
            EXPECT_TRUE(movedAside(caseDir).empty());

            disk.setFull(false);
            disk.setReadErrors(false);
            // A change made after the recovery is saved by the same flush as the ones held back
            // during the fault.
            store->setInt("later", 8);
            EXPECT_TRUE(store->flush());
            ASSERT_EQ(lines_.size(), 2u);
            EXPECT_NE(lines_.back().find("progress is being saved again"), std::string::npos) << lines_.back();
        }
        auto reopened = open(path);
        EXPECT_EQ(reopened->getInt("key0", -1), 0);
        // In the read error cases the store never saw this 1, so writing out its own view of the
        // values as the whole truth would have lost it.
        EXPECT_EQ(reopened->getInt("key1", -1), 1);
        EXPECT_EQ(reopened->getInt("key2", -1), 20);
        EXPECT_EQ(reopened->getInt("new", -1), 7);
        EXPECT_EQ(reopened->getInt("later", -1), 8);
        EXPECT_EQ(lines_.size(), 2u) << lines_.back();
    }
}

// Sets or, given no value, unsets a variable for the lifetime of the object, then puts back the
// earlier state, including "not set". Nested objects for one variable unwind correctly because
// they are destroyed in reverse order.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer getenv returns may become invalid when
        // the variable is changed on the next line.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }

private:
    void set(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    // Only the pointer is kept and it is used again in the destructor, so the name must outlive
    // the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Only an absolute XDG_DATA_HOME counts. Empty, relative and unset values fall back to
// .local/share under HOME, and a trailing slash is not doubled.
TEST(DataDirectoryTest, FollowsXdgBaseDirectoryRules) {
    const struct {
        std::optional<std::string> dataHome;
        std::string expected;
    } cases[] = {
        {"/data/home", "/data/home/Site/prefs.sqlite"},
        {"/data/home/", "/data/home/Site/prefs.sqlite"},
        {"", "/home/player/.local/share/Site/prefs.sqlite"},
        {"relative/data", "/home/player/.local/share/Site/prefs.sqlite"},
        {std::nullopt, "/home/player/.local/share/Site/prefs.sqlite"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        // Lives for one round, so each case starts from the variable's original state, while HOME
        // stays set for the whole loop.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(defaultPreferencePath("Site"), c.expected) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
}  // namespace platform
