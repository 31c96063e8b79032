#pragma once
// The settings store's inside, shared by its two files: SettingsStore.cpp opens,
// reads and closes the store; SettingsStoreWrites.cpp writes it, on the caller's
// thread or, while another program holds the lock, on the writer thread.
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/SettingsStore.h"

namespace gb {
namespace storage {

using Values = std::map<std::string, int64_t>;
using SteadyClock = std::chrono::steady_clock;

inline bool isBusy(int code) {
    code &= 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// RAII for one prepared statement; every value reaches SQL through a bound parameter.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

inline bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// First column of the first row as text, or "" (with ok=false) when the query fails.
inline std::string queryText(sqlite3* db, const char* sql, bool& ok) {
    Statement st(db, sql);
    ok = false;
    if (!st) return "";
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) {
        ok = true;
        return "";
    }
    if (rc != SQLITE_ROW) return "";
    ok = true;
    const unsigned char* text = sqlite3_column_text(st.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace storage

enum class OpenOutcome { Opened, Busy, Failed };

struct SettingsStore::Impl {
    using Values = storage::Values;
    using SteadyClock = storage::SteadyClock;

    mutable std::mutex mutex;
    sqlite3* db = nullptr;
    std::string path;
    Values values;   // everything, flushed or not
    Values pending;  // set since the last flush

    bool readOnly = false;  // the file could only be read: flushes keep values in memory
    int lockWaitMs = 3000;
    bool wantWal = false;  // opened in another journal mode because the file was busy

    // While the file is busy the writer thread owns the connection: flushes hand
    // their values to `waiting`, which it writes whole when the lock goes.
    Values waiting;
    bool writerOwnsDb = false;
    SteadyClock::time_point waitingSince;
    std::thread writer;
    std::condition_variable wake;
    std::condition_variable written;
    bool stopping = false;

    uint64_t committed = 0;
    // GB_TRACE_SAVES set: each committed write's values go to stderr as one line
    // once they are on disk (a test that kills the game knows what was saved).
    bool traceSaves = std::getenv("GB_TRACE_SAVES") != nullptr;
    void traceSaved(const Values& batch) const;
    bool trouble = false;       // saving is in trouble and the player has not heard
    bool troubleTold = false;   // heard of it; told again only after saving worked
    bool writeFailing = false;  // the last write failed (one log line per run of them)

    // The open transaction: its depth, whether an inner one was abandoned, and
    // what each key it set held before (no value: the key was absent).
    int transactionDepth = 0;
    bool transactionDoomed = false;
    struct Before {
        std::optional<int64_t> value;
        std::optional<int64_t> pending;
    };
    std::map<std::string, Before> before;

    void undoTransactionLocked();
    bool endTransactionLocked(bool commit);

    // Opens and checks the file; on failure closes it and says why.
    OpenOutcome openChecked(const std::string& file, std::string& why);
    // Opens an intact store that cannot be written (its folder or file is read-only).
    bool openReadOnly(const std::string& file);
    bool checkReadOnly(const std::string& uri, int flags);
    bool loadValues(std::string& why);
    bool flushLocked();
    void closeLocked();
    void noteTroubleLocked();
    void noteSavedLocked();
    void tryWriteAheadLogLocked();
    void startWriter();
    void stopWriter();
    void writerLoop();
};

}  // namespace gb
