/*
 * Holds integer settings in memory and saves them to an SQLite file. Setters change the value map
 * and note the change as pending; getters read the map alone, so a new value is visible before it
 * is saved. Opening tries the file for writing, then for reading only, then moves a damaged file
 * aside and starts afresh, and otherwise carries on in memory. Transactions remember the earlier
 * state of each changed key so that it can be put back. One mutex guards the shared state, and the
 * methods ending in Locked expect their caller to hold it.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/SettingsStoreImpl.h"

namespace gb {
namespace fs = std::filesystem;
using storage::execute;
using storage::isBusy;
using storage::queryText;
using storage::Statement;

namespace {

const char* const kFileName = "settings.sqlite";

// At close the last values may wait this long for the lock: the session ends.
constexpr int kCloseLockWaitMs = 2000;

bool integrityOk(sqlite3* db) {
    Statement st(db, "PRAGMA integrity_check");
    if (!st) return false;
    // A sound database answers with exactly one row, "ok".
    if (sqlite3_step(st.get()) != SQLITE_ROW) return false;
    // The text belongs to the statement and lasts only until its next step, so it is compared
    // before stepping again. A second row would mean more than one finding, which also fails the
    // check.
    const unsigned char* text = sqlite3_column_text(st.get(), 0);
    if (!text || std::string(reinterpret_cast<const char*>(text)) != "ok") return false;
    return sqlite3_step(st.get()) == SQLITE_DONE;
}

// True when the table is ours, exactly: key TEXT PRIMARY KEY, value INTEGER NOT NULL.
bool settingsTableMatches(sqlite3* db) {
    // Each row describes one column: field 1 is its name, 2 its declared type, 3 the NOT NULL flag
    // and 5 its place in the primary key, counted from 1, with 0 for none. A missing table gives
    // no rows, so the column count of 0 fails the test at the end.
    Statement st(db, "PRAGMA table_info(settings)");
    if (!st) return false;
    int columns = 0;
    bool keyOk = false, valueOk = false;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        ++columns;
        auto text = [&](int i) {
            const unsigned char* t = sqlite3_column_text(st.get(), i);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        std::string name = text(1), type = text(2);
        int notNull = sqlite3_column_int(st.get(), 3);
        int pk = sqlite3_column_int(st.get(), 5);
        if (name == "key" && type == "TEXT" && pk == 1) keyOk = true;
        if (name == "value" && type == "INTEGER" && notNull == 1 && pk == 0) valueOk = true;
    }
    return columns == 2 && keyOk && valueOk;
}

std::string timestampSuffix() {
    // The time is UTC, so the name does not depend on the device's time zone. The result has 15
    // characters and fits the buffer easily.
    std::time_t seconds = static_cast<std::time_t>(Clock::nowSeconds());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

// Moves the store and its journal files aside; returns the new name of the store.
std::string moveAside(const std::string& path) {
    std::string base = path + ".damaged-" + timestampSuffix();
    std::string target = base;
    std::error_code ec;
    // Two damaged stores within the same second would get one name, so the later ones end in "-2",
    // "-3" and so on.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return "";
    // A journal left beside a fresh store would be replayed into it.
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code sideEc;
        // The side files take the store's new name plus their own suffix, so SQLite still finds
        // the log that belongs to the moved database. A failure here is ignored, since the store
        // itself has already moved.
        if (fs::exists(path + side, sideEc)) fs::rename(path + side, target + side, sideEc);
    }
    return target;
}

}  // namespace

// On success the connection stays open, the values are loaded and the path is set. On any other
// outcome the connection is closed and db is null again, so the caller can try another way of
// opening.
OpenOutcome SettingsStore::Impl::openChecked(const std::string& file, std::string& why) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const std::string& reason) {
        const bool busy = db && isBusy(sqlite3_errcode(db));
        // Whatever step met the lock, the lock is the reason.
        why = busy ? std::string(sqlite3_errmsg(db)) : reason;
        // The error code and message belong to the connection, so both are read before this. A
        // failed open usually still leaves a handle that has to be closed.
        sqlite3_close(db);
        db = nullptr;
        return busy ? OpenOutcome::Busy : OpenOutcome::Failed;
    };
    if (rc != SQLITE_OK) return fail(std::string("cannot open: ") + sqlite3_errstr(rc));
    // SQLite quietly opens a write-protected file for reading only.
    if (sqlite3_db_readonly(db, "main") == 1) return fail("the file is read-only");

    // Changing the journal mode needs the file to itself: with another program's
    // lock the store keeps its mode for now and changes it after a later write.
    sqlite3_busy_timeout(db, 0);
    bool ok = false;
    std::string mode = queryText(db, "PRAGMA journal_mode=WAL", ok);
    wantWal = false;
    if (!ok && isBusy(sqlite3_errcode(db))) {
        // The switch met a lock, so this only asks for the present mode. A store still in "delete"
        // mode is then accepted below, with wantWal recording that the change is owed; without the
        // lock, anything but "wal" is refused.
        mode = queryText(db, "PRAGMA journal_mode", ok);
        wantWal = true;
    }
    if (!ok) return fail(std::string("not a readable SQLite database: ") + sqlite3_errmsg(db));
    if (mode != "wal" &&
        !(wantWal && (mode == "delete" || mode == "truncate" || mode == "persist")))
        return fail("cannot switch to write-ahead logging (" + mode + ")");
    // With FULL, SQLite syncs the write-ahead log at every commit, so a committed value survives a
    // power cut.
    if (!execute(db, "PRAGMA synchronous=FULL"))
        return fail(std::string("cannot set synchronous=FULL: ") + sqlite3_errmsg(db));
    // Reading waits a while for a lock held by someone else.
    sqlite3_busy_timeout(db, lockWaitMs);
    if (!integrityOk(db)) return fail("integrity check failed");

    std::string tables = queryText(
        db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='settings'", ok);
    if (!ok) return fail(std::string("cannot read the schema: ") + sqlite3_errmsg(db));
    if (tables == "0") {
        // A new file has no schema objects at all and gets the table. A file with other tables,
        // indexes or views but no settings table is refused, and nothing is created in it.
        std::string objects = queryText(db, "SELECT count(*) FROM sqlite_master", ok);
        // Someone else's database: not ours to write into.
        if (!ok || objects != "0") return fail("wrong schema: no settings table");
        if (!execute(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)"))
            return fail(std::string("cannot create the settings table: ") + sqlite3_errmsg(db));
    } else if (!settingsTableMatches(db)) {
        return fail("wrong schema of the settings table");
    }
    if (!loadValues(why)) return fail(why);
    // From here on a busy file never holds up the caller: the writer thread waits.
    sqlite3_busy_timeout(db, 0);
    path = file;
    return OpenOutcome::Opened;
}

// Opens and checks in one chain, where each step runs only if the one before it succeeded. The
// reason for a failure is dropped, so open() goes on reporting why the store could not be opened
// for writing.
bool SettingsStore::Impl::checkReadOnly(const std::string& uri, int flags) {
    std::string why;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) == SQLITE_OK && integrityOk(db) &&
        settingsTableMatches(db) && loadValues(why))
        return true;
    sqlite3_close(db);
    db = nullptr;
    return false;
}

bool SettingsStore::Impl::openReadOnly(const std::string& file) {
    // A store in write-ahead-log mode needs its shared-memory file even to be read, and a
    // reader cannot remove the files it creates. With no log left to replay, the main
    // file holds every value and is read as unchanging, which creates nothing.
    std::error_code ec;
    bool opened = false;
    if (fs::exists(file + "-wal", ec)) {
        opened = checkReadOnly(file, SQLITE_OPEN_READONLY);
    } else {
        std::string uri = "file:";
        for (char c : file) {
            // These three characters have a meaning of their own in a URI, so they are written as
            // hex codes: "save#1" becomes "save%231". Unescaped, the "#" would end the file name
            // early. The buffer holds the three characters and the closing null.
            if (c == '%' || c == '?' || c == '#') {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
                uri += escaped;
            } else {
                uri += c;
            }
        }
        opened = checkReadOnly(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (!opened) return false;
    path = file;
    readOnly = true;
    return true;
}

// Reads into a local map and replaces the values only at the end, so a failed read leaves the ones
// in memory as they were.
bool SettingsStore::Impl::loadValues(std::string& why) {
    Statement st(db, "SELECT key, value FROM settings");
    if (!st) {
        why = std::string("cannot read settings: ") + sqlite3_errmsg(db);
        return false;
    }
    std::map<std::string, int64_t> loaded;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(st.get(), 0);
        // SQLite allows NULL in a primary key that is not an integer one, so a row may come
        // without a key.
        if (!key) continue;
        // A declared INTEGER column can still hold text or a fraction, because SQLite does not
        // enforce column types. Such a row is skipped, and its key then counts as not set.
        if (sqlite3_column_type(st.get(), 1) != SQLITE_INTEGER) {
            log("SettingsStore: ignoring non-integer value of \"%s\"", key);
            continue;
        }
        loaded[reinterpret_cast<const char*>(key)] = sqlite3_column_int64(st.get(), 1);
    }
    // The loop also ends on an error, and only SQLITE_DONE proves that every row was read.
    if (rc != SQLITE_DONE) {
        why = std::string("cannot read settings: ") + sqlite3_errmsg(db);
        return false;
    }
    // Values set before open() stay on top of what the file holds and are written
    // with the next flush.
    for (const auto& kv : pending) loaded[kv.first] = kv.second;
    values = std::move(loaded);
    return true;
}

// Puts each key changed in the transaction back to its state before the first change. If "coins"
// was saved as 5 and then set to 9, the value returns to 5 and the pending 9 is erased; a key that
// did not exist disappears again. The record itself is left for the caller to clear.
void SettingsStore::Impl::undoTransactionLocked() {
    for (const auto& [key, old] : before) {
        if (old.value)
            values[key] = *old.value;
        else
            values.erase(key);
        if (old.pending)
            pending[key] = *old.pending;
        else
            pending.erase(key);
    }
}

bool SettingsStore::Impl::endTransactionLocked(bool commit) {
    if (transactionDepth <= 0) return false;
    // Only the outermost transaction saves or undoes. If an inner one of two ends without a
    // commit, the depth falls to 1 and the whole is doomed, so the outer commit undoes the changes
    // of both and returns false. An inner commit returns true although nothing is saved yet.
    if (--transactionDepth > 0) {
        if (!commit) transactionDoomed = true;
        return commit;
    }
    bool saved = false;
    if (commit && !transactionDoomed) {
        saved = flushLocked();
        // With no writable file nothing is ever saved; the values live in memory.
        if (!saved && db && !readOnly) undoTransactionLocked();
    } else {
        undoTransactionLocked();
    }
    before.clear();
    transactionDoomed = false;
    return saved;
}

// The mutex is held only while counting. Keeping it for the life of the transaction would lock up
// the setters called inside it, since std::mutex cannot be taken twice by one thread.
SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    std::lock_guard<std::mutex> lock(store_.impl_->mutex);
    ++store_.impl_->transactionDepth;
}

SettingsStore::Transaction::~Transaction() {
    if (!open_) return;
    std::lock_guard<std::mutex> lock(store_.impl_->mutex);
    store_.impl_->endTransactionLocked(false);
}

bool SettingsStore::Transaction::commit() {
    if (!open_) return false;
    // Cleared first, so that the destructor does not end the transaction a second time and lower
    // the depth of an outer one.
    open_ = false;
    std::lock_guard<std::mutex> lock(store_.impl_->mutex);
    return store_.impl_->endTransactionLocked(true);
}

// Expects the writer thread to be stopped already, and does nothing when no file is open, so
// values kept only in memory stay there.
void SettingsStore::Impl::closeLocked() {
    if (!db) return;
    // A transaction still open is not committed: its values are not saved.
    if (transactionDepth > 0) {
        undoTransactionLocked();
        before.clear();
        // Transaction objects may outlive this close. The mark makes their commit fail, and it is
        // reset when the outermost one ends.
        transactionDoomed = true;
    }
    // The writer has stopped: what it kept goes out with the rest, newer on top.
    if (writerOwnsDb || !waiting.empty()) {
        // The waiting values are older than the pending ones, so pending overwrites them: "coins"
        // waiting as 5 and pending as 7 is saved as 7.
        for (auto& kv : pending) waiting[kv.first] = kv.second;
        pending = std::move(waiting);
        waiting.clear();
        writerOwnsDb = false;
    }
    if (!readOnly && !pending.empty()) {
        sqlite3_busy_timeout(db, kCloseLockWaitMs);
        if (!flushLocked())
            log("SettingsStore: %zu values could not be saved before closing", pending.size());
        // The flush can leave values waiting for the writer once more when the file stays locked.
        // No writer is running to take them, so they are counted in the log and dropped.
        if (writerOwnsDb) {
            log("SettingsStore: the store stayed busy; %zu values could not be saved",
                waiting.size());
            waiting.clear();
            writerOwnsDb = false;
        }
    }
    sqlite3_close(db);
    db = nullptr;
    path.clear();
    readOnly = false;
    wantWal = false;
    // Wakes callers of waitUntilWritten(), which would otherwise sleep until their timeout
    // although the writer no longer has the connection.
    written.notify_all();
}

// Created on the first call, which C++ makes safe across threads, and destroyed at normal program
// exit, where the destructor closes the store.
SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

SettingsStore::SettingsStore() : impl_(new Impl) {}

SettingsStore::~SettingsStore() {
    close();
}

// Returns true also for a store that can only be read; false means that the settings live in
// memory alone. A store already open is closed first, with its unsaved values written if possible.
bool SettingsStore::open(const std::string& dataDirectory) {
    // Comes before the lock and before closeLocked(), which takes over whatever the writer had
    // left.
    impl_->stopWriter();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->closeLocked();

    auto inMemory = [&] {
        impl_->noteTroubleLocked();
        return false;
    };
    // Only a store opened for writing gets a writer thread; the read-only way out below returns
    // without starting one.
    auto opened = [&] {
        impl_->startWriter();
        return true;
    };
    std::error_code ec;
    fs::create_directories(dataDirectory, ec);
    if (ec) {
        log("SettingsStore: cannot create data directory \"%s\" (%s); settings kept in memory",
            dataDirectory.c_str(), ec.message().c_str());
        return inMemory();
    }
    std::string file = (fs::path(dataDirectory) / kFileName).string();
    // Must be asked before openChecked(), which creates a missing file. It separates a damaged
    // store, worth reading or moving aside, from one that could not be created.
    bool existed = fs::exists(file, ec);
    std::string why;
    OpenOutcome outcome = impl_->openChecked(file, why);
    if (outcome == OpenOutcome::Opened) return opened();
    if (outcome == OpenOutcome::Busy) {
        // Nothing of it could be read: writing this session's values over it would
        // overwrite the player's progress with a fresh profile's.
        log("SettingsStore: store \"%s\" is locked by another program (%s); its settings "
            "cannot be read, so this session keeps its values in memory and writes nothing",
            file.c_str(), why.c_str());
        return inMemory();
    }

    // An intact store that merely cannot be written is used as it is. Only a file that fails this
    // check too is treated as damaged and moved.
    if (existed && impl_->openReadOnly(file)) {
        // SQLite's own words for this are misleading ("not a database" and the like).
        if (access(dataDirectory.c_str(), W_OK) != 0)
            why = "the folder is read-only";
        else if (access(file.c_str(), W_OK) != 0)
            why = "the file is read-only";
        log("SettingsStore: store \"%s\" cannot be written (%s); its settings are loaded, but "
            "changes will not be saved",
            file.c_str(), why.c_str());
        impl_->noteTroubleLocked();
        return true;
    }
    if (existed) {
        std::string aside = moveAside(file);
        if (aside.empty()) {
            log("SettingsStore: store \"%s\" is damaged (%s) and cannot be moved aside; "
                "settings kept in memory",
                file.c_str(), why.c_str());
            return inMemory();
        }
        log("SettingsStore: store \"%s\" is damaged (%s); moved aside to \"%s\", starting a "
            "fresh one",
            file.c_str(), why.c_str(), aside.c_str());
        // The old file is gone from this path, so the same call now creates an empty store. If
        // that fails as well, the reason logged below is the new one.
        if (impl_->openChecked(file, why) == OpenOutcome::Opened) return opened();
    }
    log("SettingsStore: cannot create store \"%s\" (%s); settings kept in memory", file.c_str(),
        why.c_str());
    return inMemory();
}

// openChecked() reads this value, so it has to be set before open() to change how long loading
// waits for a lock. Negative times count as 0.
void SettingsStore::setLockWait(int milliseconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->lockWaitMs = std::max(0, milliseconds);
}

void SettingsStore::close() {
    impl_->stopWriter();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->closeLocked();
}

// True for a read-only store as well; isReadOnly() tells the two apart.
bool SettingsStore::isOpen() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->db != nullptr;
}

bool SettingsStore::isReadOnly() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->readOnly;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    int64_t v = getInt64(key, defaultValue);
    // A stored value beyond the range of int is held at its limit instead of being cut to its low
    // bits: with a 32-bit int, 5000000000 reads as 2147483647.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

void SettingsStore::setInt(const std::string& key, int value) {
    setInt64(key, value);
}

int64_t SettingsStore::getInt64(const std::string& key, int64_t defaultValue) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? defaultValue : it->second;
}

void SettingsStore::setInt64(const std::string& key, int64_t value) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Only the first change of a key is recorded: going from 5 to 9 to 12 keeps 5 as the value to
    // return to. The depth belongs to the store, not to a thread, so changes made elsewhere in the
    // meantime join the transaction.
    if (impl_->transactionDepth > 0 && !impl_->before.count(key)) {
        // Creates the entry even for an unknown key. Its fields then stay empty, which tells the
        // undo to erase the key.
        Impl::Before& old = impl_->before[key];
        if (auto it = impl_->values.find(key); it != impl_->values.end()) old.value = it->second;
        if (auto it = impl_->pending.find(key); it != impl_->pending.end())
            old.pending = it->second;
    }
    impl_->values[key] = value;
    impl_->pending[key] = value;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
    return getInt64(key, defaultValue ? 1 : 0) != 0;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setInt64(key, value ? 1 : 0);
}

bool SettingsStore::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->values.count(key) != 0;
}

// Inside a transaction nothing is written yet, and the result only says whether there is a
// writable store for the commit to use.
bool SettingsStore::flush() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The transaction's commit saves it with the rest.
    if (impl_->transactionDepth > 0) return impl_->db && !impl_->readOnly;
    return impl_->flushLocked();
}

// Returns a copy, so the caller can walk through it without the lock while other threads go on
// changing settings.
std::map<std::string, int64_t> SettingsStore::entries() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->values;
}

// Reports trouble once: reading the flag clears it, and the next call returns false unless it has
// been set again.
bool SettingsStore::takeSaveTrouble() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->trouble) return false;
    impl_->trouble = false;
    impl_->troubleTold = true;
    return true;
}

// Counts the values handed over for the writer thread; changes that are still pending are not
// included.
size_t SettingsStore::waitingValues() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->waiting.size();
}

bool SettingsStore::waitUntilWritten(int milliseconds) {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // The mutex is released during the wait, so other threads can change the state being waited
    // for. It returns at once if the writer does not have the connection, and false if it still
    // has it when the time is up.
    return impl_->written.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return !impl_->writerOwnsDb; });
}

uint64_t SettingsStore::committedWrites() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->committed;
}

// Empty while no file is open, since closing clears the path and a failed open does not set it.
std::string SettingsStore::filePath() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->path;
}

}  // namespace gb
