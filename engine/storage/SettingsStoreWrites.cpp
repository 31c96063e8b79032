// Writing the settings store: a flush on the caller's thread, and while another
// program holds the file's lock, the writer thread's tries until it lets go.
#include <unistd.h>

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/SettingsStoreImpl.h"

namespace gb {

using storage::execute;
using storage::isBusy;
using storage::queryText;
using storage::Statement;
using storage::SteadyClock;
using storage::Values;

namespace {

// The writer thread's wait for the lock in one try, and its pause between tries.
constexpr int kWriterLockWaitMs = 200;
constexpr auto kWriterPause = std::chrono::milliseconds(100);
// Values that wait longer than this for the lock are trouble the player hears of.
constexpr auto kTroubleAfter = std::chrono::seconds(3);

// Writes `batch` in one committed transaction; SQLite's result code.
int writeBatch(sqlite3* db, const Values& batch, std::string& why) {
    auto fail = [&](const char* what) {
        int code = sqlite3_errcode(db);
        why = std::string(what) + ": " + sqlite3_errmsg(db);
        execute(db, "ROLLBACK");
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (!execute(db, "BEGIN IMMEDIATE")) return fail("begin");
    {
        Statement upsert(db,
                         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        if (!upsert) return fail("prepare");
        for (const auto& kv : batch) {
            sqlite3_bind_text(upsert.get(), 1, kv.first.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(upsert.get(), 2, kv.second);
            if (sqlite3_step(upsert.get()) != SQLITE_DONE) return fail("write");
            sqlite3_reset(upsert.get());
        }
    }
    // In rollback-journal mode a reader's lock makes the commit busy; the
    // transaction is rolled back and tried again whole.
    if (!execute(db, "COMMIT")) return fail("commit");
    return SQLITE_OK;
}

}  // namespace

void SettingsStore::Impl::traceSaved(const Values& batch) const {
    if (!traceSaves) return;
    std::string line = "settings saved:";
    for (const auto& kv : batch) line += " " + kv.first + "=" + std::to_string(kv.second);
    line += "\n";
    // One write of the whole line: a kill leaves it whole or absent.
    ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}

void SettingsStore::Impl::noteTroubleLocked() {
    if (!troubleTold) trouble = true;
}

void SettingsStore::Impl::noteSavedLocked() {
    ++committed;
    if (writeFailing) log("SettingsStore: saving works again");
    writeFailing = false;
    trouble = false;
    troubleTold = false;
    if (wantWal) tryWriteAheadLogLocked();
}

void SettingsStore::Impl::tryWriteAheadLogLocked() {
    bool ok = false;
    if (queryText(db, "PRAGMA journal_mode=WAL", ok) == "wal" && ok) wantWal = false;
}

bool SettingsStore::Impl::flushLocked() {
    if (!db || readOnly) {
        noteTroubleLocked();
        return false;
    }
    if (writerOwnsDb) {
        for (auto& kv : pending) waiting[kv.first] = kv.second;
        pending.clear();
        wake.notify_all();
        return true;
    }
    if (pending.empty()) return true;
    std::string why;
    int code = writeBatch(db, pending, why);
    if (code == SQLITE_OK) {
        traceSaved(pending);
        pending.clear();
        noteSavedLocked();
        return true;
    }
    if (isBusy(code)) {
        waiting = std::move(pending);
        pending.clear();
        writerOwnsDb = true;
        waitingSince = SteadyClock::now();
        log("SettingsStore: the store is busy (%s); values kept and written when it is free",
            why.c_str());
        wake.notify_all();
        return true;
    }
    if (!writeFailing)
        log("SettingsStore: flush failed (%s); values kept for the next flush", why.c_str());
    writeFailing = true;
    noteTroubleLocked();
    return false;
}

void SettingsStore::Impl::startWriter() {
    stopping = false;
    writer = std::thread([this] { writerLoop(); });
}

void SettingsStore::Impl::stopWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (writer.joinable()) writer.join();
}

void SettingsStore::Impl::writerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        wake.wait(lock, [this] { return stopping || (writerOwnsDb && !waiting.empty()); });
        if (stopping) break;
        Values batch = waiting;
        sqlite3* connection = db;
        // The main thread leaves the connection alone while the writer owns it.
        lock.unlock();
        sqlite3_busy_timeout(connection, kWriterLockWaitMs);
        std::string why;
        int code = writeBatch(connection, batch, why);
        sqlite3_busy_timeout(connection, 0);
        lock.lock();
        if (code == SQLITE_OK) {
            traceSaved(batch);
            // What was set again meanwhile is still to be written.
            for (const auto& kv : batch) {
                auto it = waiting.find(kv.first);
                if (it != waiting.end() && it->second == kv.second) waiting.erase(it);
            }
            noteSavedLocked();
            if (waiting.empty()) {
                writerOwnsDb = false;
                log("SettingsStore: the values kept while the store was busy are saved");
                written.notify_all();
            }
            continue;
        }
        if (!isBusy(code) && !writeFailing) {
            log("SettingsStore: writing the kept values failed (%s); trying again", why.c_str());
            writeFailing = true;
        }
        if (!isBusy(code) || SteadyClock::now() - waitingSince > kTroubleAfter) noteTroubleLocked();
        wake.wait_for(lock, kWriterPause, [this] { return stopping; });
    }
}

}  // namespace gb
