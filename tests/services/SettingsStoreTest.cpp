/*
 * Tests the settings store against real SQLite files in temporary folders: values live in memory,
 * are written by flush() or close(), and are read back through a second store or a plain SQLite
 * connection. The cases go from simple reopening to a writer killed in mid-work, files that may
 * not be written, damaged files, transactions, and locks held by another connection. Some tests
 * use child processes, which must leave by _exit. The log capture and the virtual clock are shared
 * by the whole process, so tests empty the log before counting lines and give the real clock back
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// Finds the files by the start of their name, rfind with position 0 matching nowhere else.
// Directory order is not defined, so callers use the count or look at a single entry.
std::vector<std::string> movedAsideFiles(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("settings.sqlite.damaged-", 0) == 0) names.push_back(name);
    }
    return names;
}

// Works through a connection of its own, without the store. sqlite3_open creates a missing file,
// which is how the damage cases make their databases, and sqlite3_exec runs several statements
// separated by semicolons.
void runSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(SettingsStore, FlushedValuesSurviveReopenAndUnflushedOnesAreVisibleBeforehand) {
    TempDir dir;
    {
        // The inner block ends this store before the second one opens, so everything checked after
        // it has come from the file.
        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        store.setInt("glod", 250);
        store.setBool("isExisted", true);
        // Too large for 32 bits, so a store that cut the value to an int anywhere would fail when
        // it is read back.
        store.setInt64("lastTimeStamp", 1700000000123LL);
        store.setInt("power", -3);
        EXPECT_EQ(store.getInt("glod"), 250);  // readable before any flush
        EXPECT_EQ(store.getInt("missing", 7), 7);
        EXPECT_TRUE(store.getBool("missing", true));
        ASSERT_TRUE(store.flush());
        store.setInt("glod", 260);  // close() flushes what is left
    }
    gb::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    EXPECT_EQ(store.getInt("glod"), 260);
    EXPECT_TRUE(store.getBool("isExisted"));
    EXPECT_EQ(store.getInt64("lastTimeStamp"), 1700000000123LL);
    EXPECT_EQ(store.getInt("power"), -3);
    EXPECT_TRUE(store.hasKey("power"));
    EXPECT_FALSE(store.hasKey("missing"));
    // Four keys were set. Asking for "missing" with a default handed the default back without
    // storing it.
    EXPECT_EQ(store.entries().size(), 4u);
}

TEST(SettingsStore, WorksInMemoryWhenNeverOpenedButFlushSaysNothingWasSaved) {
    gb::SettingsStore store;
    store.setInt("a", 1);
    EXPECT_EQ(store.getInt("a"), 1);
    // Nothing has gone to a file, so flush() must say so, although the value itself can be read.
    EXPECT_FALSE(store.flush());
}

TEST(SettingsStore, WriterKilledMidWritesLosesNothingItFlushed) {
    TempDir dir;
    // The pipe carries the number of each finished round from the writer to the test. It is the
    // test's only knowledge of what the child had flushed when it died.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, which would then run twice. It loops until
    // it is killed and leaves by _exit on trouble, with 3, 4 or 5 telling whether open, flush or
    // the pipe failed.
    if (child == 0) {
        close(fds[0]);
        gb::LogCapture::setEchoToStderr(false);
        gb::SettingsStore store;
        if (!store.open(dir.path())) _exit(3);
        for (int i = 0;; ++i) {
            // Several keys per transaction, so a kill can land inside one.
            for (int k = 0; k < 3; ++k) store.setInt("key" + std::to_string(i * 3 + k), i);
            if (!store.flush()) _exit(4);
            // Sent only after flush() has returned true, so every number in the pipe stands for
            // three keys that must be in the file. The other order would report rounds that were
            // never saved.
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(5);
        }
    }
    // The test has to close its own copy of the write end. While it stays open, read() would never
    // report the end of the pipe, and the draining loop after the kill would wait for ever.
    close(fds[1]);
    std::set<int> reported;
    int index = 0;
    // Kill at an irregular point after a good number of commits.
    const int killAfter = 150 + static_cast<int>(getpid() % 97);
    // The target lies between 150 and 246 rounds, depending on the process id. The loop also ends
    // if the child dies early, since read() then returns 0.
    while (static_cast<int>(reported.size()) < killAfter &&
           read(fds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
        reported.insert(index);
    }
    // SIGKILL cannot be caught, so no destructor and no close() gets a chance to save anything on
    // the way out.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Indices written to the pipe before the kill were flushed as well.
    while (read(fds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index))
        reported.insert(index);
    close(fds[0]);
    // If the child left by itself the test has proved nothing, and the status shows which of its
    // exit codes it used.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own with " << status;
    ASSERT_GE(static_cast<int>(reported.size()), killAfter);

    gb::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    // A store cut off in the middle of its work is not a damaged one: it must open as it is, with
    // its log taken up.
    EXPECT_TRUE(movedAsideFiles(dir).empty());
    // Round i wrote keys i * 3 to i * 3 + 2, so round 5 gave key15, key16 and key17 the value 5. A
    // last round flushed but not yet reported may also be in the file, which is why only reported
    // rounds are checked.
    for (int i : reported) {
        for (int k = 0; k < 3; ++k) {
            std::string key = "key" + std::to_string(i * 3 + k);
            ASSERT_TRUE(store.hasKey(key)) << key << " was flushed but is lost";
            EXPECT_EQ(store.getInt(key), i);
        }
    }
}

// Each fixture spoils the store in a different way; all must be moved aside.
namespace {

// Opens the store in `data` as a player who may not write there and checks what a
// read-only store promises; exits 0 when it holds, else 1 after saying what broke.
// Root may write anywhere, so a root test process becomes "nobody" first.
[[noreturn]] void openAsReaderAndCheck(const std::string& data, const char* reason) {
    // The group goes first: once the user id has changed, the process no longer has the right to
    // change its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::fprintf(stderr, "cannot drop root\n");
        _exit(1);
    }
    // This runs in a child process, where a failed gtest check would not reach the parent. The
    // exit code carries the result and stderr says what broke.
    auto fail = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        _exit(1);
    };
    gb::LogCapture::setEchoToStderr(false);
    // Empties the log, so that only lines from this store are counted below.
    gb::LogCapture::take();
    gb::SettingsStore store;
    // open() succeeds here: a store that can be read but not written is usable, and isReadOnly()
    // tells the difference.
    if (!store.open(data) || !store.isReadOnly()) fail("not open read-only");
    if (store.getInt("glod") != 420 || store.getInt("power") != 17) fail("values not loaded");
    store.setInt("glod", 1);
    if (store.flush()) fail("flush claims to have saved");
    if (store.getInt("glod") != 1) fail("the change is not kept in memory");
    // Closed before the log is read, so a second notice given while closing would be counted as
    // well.
    store.close();
    int notices = 0;
    for (const std::string& line : gb::LogCapture::take()) {
        if (line.find("damaged") != std::string::npos) fail(line.c_str());
        if (line.find("changes will not be saved") != std::string::npos) {
            if (line.find(reason) == std::string::npos) fail(line.c_str());
            ++notices;
        }
    }
    // One notice for the whole session: open, the failed flush and close must not each give their
    // own.
    if (notices != 1) fail("not exactly one line saying changes are not saved");
    for (const auto& entry : fs::directory_iterator(data)) {
        std::string name = entry.path().filename().string();
        if (name.find("damaged") != std::string::npos) fail("the store was moved aside");
    }
    _exit(0);
}

}  // namespace

TEST(SettingsStore, IntactStoreThatCannotBeWrittenLoadsReadOnlyAndSaysSoOnce) {
    using fs::perms;
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    // On a folder the execute bit is the right to reach the files in it. Without it the store
    // could not even be read.
    const perms enterable = perms::owner_exec | perms::group_exec | perms::others_exec;
    const struct {
        const char* what;
        // In the first case the file itself may be written and only the folder may not. SQLite
        // keeps its journal or log in files beside the database, so that alone is enough to
        // prevent saving.
        perms folder, file;
        const char* reason;
    } cases[] = {
        {"read-only folder", readable | enterable,
         readable | perms::owner_write | perms::group_write | perms::others_write,
         "(the folder is read-only)"},
        {"read-only file", perms::all, readable, "(the file is read-only)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string data = dir / "data";
        {
            gb::SettingsStore store;
            ASSERT_TRUE(store.open(data));
            store.setInt("glod", 420);
            store.setInt("power", 17);
            ASSERT_TRUE(store.flush());
        }
        // The child may have turned into another user, who needs to get through the temporary
        // folder to reach the data folder inside it.
        fs::permissions(dir.path(), perms::owner_all | readable | enterable);
        fs::permissions(data + "/settings.sqlite", c.file);
        fs::permissions(data, c.folder);
        // Runs the check in a child process, so giving up root there does not touch the tests that
        // follow. The empty pattern accepts whatever is on stderr; only exit code 0 counts.
        EXPECT_EXIT(openAsReaderAndCheck(data, c.reason), ::testing::ExitedWithCode(0), "");
        // Write permission on the folder is what allows the files in it to be deleted again.
        fs::permissions(data, perms::owner_all);
        fs::permissions(data + "/settings.sqlite", perms::owner_read | perms::owner_write);
    }
}

TEST(SettingsStore, DamagedStoreIsMovedAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
        // Called with a path where no file exists yet. Each one creates its own bad store there
        // before the settings store sees the folder.
        std::function<void(const std::string& file)> spoil;
    };
    const std::vector<Case> cases = {
        {"not a database",
         [](const std::string& file) {
             std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
         }},
        {"wrong column types",
         [](const std::string& file) {
             runSql(file, "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT)");
         }},
        {"foreign tables only",
         [](const std::string& file) { runSql(file, "CREATE TABLE other(a INTEGER)"); }},
        {"corrupted pages",
         [](const std::string& file) {
             // The rollback journal keeps the rows in the main file and not in a separate log, so
             // the garbage written below really hits them. The 2000 rows make the table large
             // enough to fill many pages.
             runSql(file,
                    "PRAGMA journal_mode=DELETE;"
                    "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000)"
                    " INSERT INTO settings SELECT 'k' || i, i FROM n;");
             // Garbage over the middle of the file breaks b-tree pages, not the header.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
             f << std::string(3000, '\x7f');
         }},
    };
    // The moved-aside file carries the time in its name. A fixed clock makes that name
    // predictable, so it can be compared in full.
    gb::Clock::useVirtual(1700000000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string file = dir / "settings.sqlite";
        c.spoil(file);
        gb::LogCapture::take();

        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        // None of the old contents are carried over, not even rows that might still have been
        // readable in the half-broken file.
        EXPECT_TRUE(store.entries().empty());
        store.setInt("fresh", 1);
        ASSERT_TRUE(store.flush());

        std::vector<std::string> aside = movedAsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], "settings.sqlite.damaged-20231114-221320");
        bool logged = false;
        for (const auto& line : gb::LogCapture::take())
            logged = logged || line.find("moved aside") != std::string::npos;
        EXPECT_TRUE(logged);

        store.close();
        gb::SettingsStore again;
        // The replacement must be a sound store of its own: it opens again with its value, and the
        // count of files set aside stays at one.
        ASSERT_TRUE(again.open(dir.path()));
        EXPECT_EQ(again.getInt("fresh"), 1);
        EXPECT_EQ(movedAsideFiles(dir).size(), 1u);
    }
    gb::Clock::useReal();
}

namespace {

// A second reader of the same file sees what has been committed, nothing else.
std::map<std::string, int64_t> committedValues(const TempDir& dir) {
    gb::SettingsStore reader;
    if (!reader.open(dir.path())) return {};
    return reader.entries();
}

// Makes the file refuse every write of `key`, so a flush that holds it fails.
void refuseWritesOf(const TempDir& dir, const char* key) {
    std::string sql =
        std::string("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = '") + key +
        "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    runSql(dir.path() + "/settings.sqlite", sql.c_str());
}

}  // namespace

TEST(SettingsStore, ATransactionIsSavedWholeAtItsCommitAndItsFlushesWait) {
    TempDir dir;
    gb::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("before", 1);  // set earlier and not flushed: saved with it
    {
        gb::SettingsStore::Transaction transaction(store);
        store.setInt("glod", 400);
        // Inside a transaction this writes nothing yet, as the empty file below shows. Code that
        // flushes by habit can therefore run inside one without splitting it.
        store.flush();
        store.setInt("PROP_LINE", 1);
        store.flush();
        EXPECT_EQ(store.getInt("glod"), 400) << "the values are readable at once";
        EXPECT_TRUE(committedValues(dir).empty()) << "a flush inside saved part of it";
        ASSERT_TRUE(transaction.commit());
    }
    using Values = std::map<std::string, int64_t>;
    // The commit writes all that was waiting, the value set before the transaction as well.
    EXPECT_EQ(committedValues(dir), (Values{{"before", 1}, {"glod", 400}, {"PROP_LINE", 1}}));
}

TEST(SettingsStore, ATransactionThatCannotBeSavedOrIsLeftIsUndoneWhole) {
    using Values = std::map<std::string, int64_t>;
    // Three ways to fail: the file refuses one of the values at commit, the transaction goes out
    // of scope without a commit, or an inner one does so and takes the outer one down with it.
    enum class End { WriteFails, LeftUncommitted, InnerLeftUncommitted };
    for (End end : {End::WriteFails, End::LeftUncommitted, End::InnerLeftUncommitted}) {
        SCOPED_TRACE(static_cast<int>(end));
        TempDir dir;
        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        store.setInt("glod", 100);
        ASSERT_TRUE(store.flush());
        store.setInt("pending", 5);  // unflushed before the transaction: it stays pending
        // Installed only after the first flush, so that 100 is already in the file when the
        // refusals begin.
        if (end == End::WriteFails) refuseWritesOf(dir, "refused");
        bool saved = false;
        {
            gb::SettingsStore::Transaction transaction(store);
            store.setInt("glod", 40);
            store.setInt("pending", 6);
            store.setBool("ANIMALOWN_A01_S02", true);
            if (end == End::WriteFails) store.setInt("refused", 1);
            if (end == End::InnerLeftUncommitted) {
                gb::SettingsStore::Transaction inner(store);
                // The inner transaction ends at the next brace without a commit. From then on the
                // outer commit has to fail, since part of what it would save was given up.
                store.setInt("glod", 30);
            }
            // Where the transaction is simply left, commit() is not called and saved keeps its
            // starting value of false.
            if (end != End::LeftUncommitted) saved = transaction.commit();
        }
        EXPECT_FALSE(saved);
        // Memory goes back to the state before the outer transaction: 100, and not the 40 or 30
        // set inside.
        EXPECT_EQ(store.getInt("glod"), 100);
        // Back to 5, the waiting value from before. Returning to what the file holds would lose
        // the key altogether.
        EXPECT_EQ(store.getInt("pending"), 5);
        EXPECT_FALSE(store.hasKey("ANIMALOWN_A01_S02"));
        EXPECT_FALSE(store.hasKey("refused"));
        EXPECT_EQ(committedValues(dir), (Values{{"glod", 100}}));
        // The trigger has to go before the next flush, so that the file is an ordinary store again
        // for the last check.
        if (end == End::WriteFails) runSql(dir.path() + "/settings.sqlite", "DROP TRIGGER refuse");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(committedValues(dir), (Values{{"glod", 100}, {"pending", 5}}))
            << "what was pending before the transaction is still saved later";
    }
}

// Here a commit that returns false does not undo the values. With no file behind the store there
// is nothing to disagree with, and the game must be able to play on in memory.
TEST(SettingsStore, ATransactionOfAStoreThatSavesNothingKeepsItsValuesInMemory) {
    gb::SettingsStore store;  // never opened
    gb::SettingsStore::Transaction transaction(store);
    store.setInt("glod", 7);
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(store.getInt("glod"), 7);
}

TEST(SettingsStore, ClosingTheStoreInsideATransactionSavesNoneOfIt) {
    TempDir dir;
    gb::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("glod", 100);
    ASSERT_TRUE(store.flush());
    {
        gb::SettingsStore::Transaction transaction(store);
        store.setInt("glod", 40);
        store.close();  // flushes what is pending: not the transaction's values
        // The store is closed by now, so the commit has nowhere to write and must say so. The file
        // keeps the 100 flushed before the transaction.
        EXPECT_FALSE(transaction.commit());
    }
    using Values = std::map<std::string, int64_t>;
    EXPECT_EQ(committedValues(dir), (Values{{"glod", 100}}));
}

namespace {

// Another program's connection to the store, holding a lock until it lets go.
class LockHolder {
  public:
    // The SQL must leave its transaction open, because the lock lasts as long as the transaction
    // and this connection do. The checks are EXPECT since gtest's ASSERT cannot be used in a
    // constructor.
    LockHolder(const std::string& file, const char* sql) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~LockHolder() { letGo(); }
    // Can be called more than once: the null pointer marks a connection already given up, so the
    // destructor does nothing after an explicit call. Closing also ends exclusive locking mode,
    // which a COMMIT alone would leave in force.
    void letGo() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

// A store of the game's with some progress in it, closed.
void writeProgress(const TempDir& dir, const char* journalMode = "wal") {
    {
        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        store.setInt("glod", 5000);
        store.setInt("_maxLevel", 12);
        ASSERT_TRUE(store.flush());
    }
    // The mode is changed only after the store above has closed, because SQLite cannot leave the
    // write-ahead log while another connection is using the file.
    if (std::string(journalMode) != "wal") {
        std::string sql = std::string("PRAGMA journal_mode=") + journalMode;
        runSql(dir.path() + "/settings.sqlite", sql.c_str());
    }
}

std::string journalModeOf(const TempDir& dir) {
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() + "/settings.sqlite").c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    std::string mode;
    if (sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return mode;
}

using Values = std::map<std::string, int64_t>;

}  // namespace

// A lock that keeps the store from being read for longer than the open waits:
// the store is left alone (never moved aside, never written over with a fresh
// profile), the session keeps its values in memory and the trouble is told.
TEST(SettingsStore, AStoreLockedAgainstReadingIsNeverTakenForADamagedOne) {
    // The two modes need different locks to shut readers out. With a write-ahead log readers carry
    // on beside a writer, so only exclusive locking mode stops them; with a rollback journal an
    // exclusive transaction is enough. Setting value = value writes without changing any number.
    const struct {
        const char* what;
        const char* journalMode;
        const char* lock;
    } cases[] = {
        {"write-ahead log, exclusive locking", "wal",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET value = value"},
        {"rollback journal, exclusive transaction", "delete",
         "BEGIN EXCLUSIVE; UPDATE settings SET value = value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeProgress(dir, c.journalMode);
        {
            // Declared before the store, so the lock is still held while the store opens, flushes
            // and closes, and ends only after it.
            LockHolder other(dir / "settings.sqlite", c.lock);
            gb::SettingsStore store;
            // Has to come before open(), the call that waits for the lock.
            store.setLockWait(100);
            gb::LogCapture::take();
            EXPECT_FALSE(store.open(dir.path()));
            EXPECT_TRUE(movedAsideFiles(dir).empty());
            // Asking also clears the notice, so a caller can ask again and again and still show it
            // to the player only once.
            EXPECT_TRUE(store.takeSaveTrouble()) << "the player is told";
            EXPECT_FALSE(store.takeSaveTrouble()) << "once";
            store.setInt("glod", 0);  // a fresh profile's, never to reach the file
            store.flush();
            store.close();
        }
        // With the lock gone the old progress is intact: neither the 0 set in memory nor a fresh
        // profile has reached the file.
        EXPECT_EQ(committedValues(dir), (Values{{"_maxLevel", 12}, {"glod", 5000}}));
    }
}

// A held write transaction: flushes neither wait for it nor lose their values,
// which land whole once the lock goes; the same at close.
TEST(SettingsStore, AHeldWriteTransactionNeitherStallsFlushesNorLosesThem) {
    for (bool letGoBeforeClose : {true, false}) {
        SCOPED_TRACE(letGoBeforeClose ? "let go in play" : "let go while closing");
        TempDir dir;
        writeProgress(dir);
        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        // An immediate transaction takes the write lock but leaves readers alone, so the store
        // opened normally and only its writes are held up. The pointer lets the second half share
        // the holder with a thread.
        auto other = std::make_unique<LockHolder>(
            dir / "settings.sqlite", "BEGIN IMMEDIATE; UPDATE settings SET value = value");
        const auto start = std::chrono::steady_clock::now();
        // Eight wins while the lock is held, from level 13 with 5013 up to level 20 with 5020.
        for (int level = 13; level <= 20; ++level) {
            gb::SettingsStore::Transaction win(store);
            store.setInt("_maxLevel", level);
            store.setInt("glod", 5000 + level);
            // True here means accepted, not yet on disk, unlike the commits above that return
            // false and are undone.
            EXPECT_TRUE(win.commit()) << "kept, to land whole";
        }
        const auto took = std::chrono::steady_clock::now() - start;
        // Before, each of the eight waited the 2 s busy timeout.
        EXPECT_LT(took, std::chrono::seconds(1));
        // Two and not sixteen: a newer value takes the place of the waiting one with the same key,
        // so only the last win is still to be written.
        EXPECT_EQ(store.waitingValues(), 2u);
        EXPECT_EQ(store.getInt("glod"), 5020);
        if (letGoBeforeClose) {
            other->letGo();
            // The call gives the store time to write by itself. No further flush() is made, so the
            // waiting values must go out once the lock is free.
            EXPECT_TRUE(store.waitUntilWritten(5000));
            EXPECT_EQ(committedValues(dir), (Values{{"_maxLevel", 20}, {"glod", 5020}}));
        } else {
            // The lock goes about 300 ms after close() is called, so close() has to wait for it
            // and must not give up at the first refusal.
            std::thread later([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                other->letGo();
            });
            store.close();
            // Joined inside this block, because the thread uses other by reference and must be
            // done before it is destroyed.
            later.join();
        }
        // In the second round the store is already closed, so this also checks that closing twice
        // changes nothing.
        store.close();
        EXPECT_EQ(committedValues(dir), (Values{{"_maxLevel", 20}, {"glod", 5020}}));
    }
}

// A store in rollback-journal mode that someone holds a lock on opens for
// writing, not read-only; the win lands once the lock goes, and the store
// moves to the write-ahead log after it.
TEST(SettingsStore, ARollbackJournalStoreWithALockHeldOpensForWriting) {
    // Neither lock keeps others from reading, so the old values must load. The open SELECT holds a
    // shared lock, which in this mode stops a writer from finishing; the immediate transaction
    // keeps other writers out altogether.
    const struct {
        const char* what;
        const char* lock;
    } cases[] = {
        {"a reader", "BEGIN; SELECT count(*) FROM settings"},
        {"a writer", "BEGIN IMMEDIATE; UPDATE settings SET value = value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // "delete" is the mode under test: the store writes the log mode by itself, so the file
        // has to be turned back first.
        writeProgress(dir, "delete");
        auto other = std::make_unique<LockHolder>(dir / "settings.sqlite", c.lock);
        gb::SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_FALSE(store.isReadOnly());
        EXPECT_EQ(store.getInt("glod"), 5000);
        store.setInt("_maxLevel", 13);
        // Returns true while the lock is still held, because the value is kept for later. The
        // check after waitUntilWritten() shows that it arrived.
        EXPECT_TRUE(store.flush());
        other->letGo();
        EXPECT_TRUE(store.waitUntilWritten(5000));
        store.close();
        EXPECT_EQ(committedValues(dir), (Values{{"_maxLevel", 13}, {"glod", 5000}}));
        // The change of mode needs the file to itself, so it could not happen at open and has to
        // be made up for once the holder is gone.
        EXPECT_EQ(journalModeOf(dir), "wal");
    }
}
