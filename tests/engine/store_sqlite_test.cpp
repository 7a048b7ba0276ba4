/*
 * Exercises the SQLite-backed store on real files in temporary folders: values are set and
 * flushed, the store is closed or its process killed, and a later open must give the same values
 * and types. Flushed values reach a log table, and SQLite keeps a write-ahead file beside the
 * database, so some tests look at that "-wal" file or use the sqlite3 API to edit or damage the
 * save. The kill tests run the store in a child process that reports its progress through a pipe.
 * The failure listener and the log switch are set outside any one store, so the tests that use
 * them turn them off again.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "support/child.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace {

using engine::ValueType;

TEST(SqliteStore, FlushedValuesOfEveryTypeReadBackAfterReopen) {
    testsupport::TempDir dir;
    std::string path = dir.file("save.db");
    // The quote and the SQL text would break a statement built by pasting the key in; it has to
    // come back as an ordinary key.
    std::string tricky_key = "name'); DROP TABLE kv; --";
    // The explicit length of 6 keeps the zero byte: a, zero, b and the three bytes of one UTF-8
    // character. Without it the string would end after the a.
    std::string binary(std::string("a\0b\xe3\x82\xb7", 6));
    {
        auto s = engine::open_sqlite_store(path);
        ASSERT_TRUE(s);
        // The smallest int is spelled as a subtraction because 2147483648 does not fit an int
        // literal, even with a minus in front.
        s->set_int("gold", -2147483647 - 1);
        s->set_float("pcmove", 0.135f);
        s->set_bool("takara_check", true);
        s->set_string("pcname1", "シド");
        s->set_double("gpsla", 35.68123456789012);
        s->set_string(tricky_key, binary);
        s->flush();
    }
    auto s = engine::open_sqlite_store(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("gold"), -2147483647 - 1);
    EXPECT_EQ(s->get_float("pcmove"), 0.135f);  // exact, not merely close
    EXPECT_TRUE(s->get_bool("takara_check"));
    EXPECT_EQ(s->get_string("pcname1"), "シド");
    EXPECT_EQ(s->get_double("gpsla"), 35.68123456789012);
    EXPECT_EQ(s->get_string(tricky_key), binary);
    auto e = s->entries();
    ASSERT_EQ(e.size(), 6u);
    std::map<std::string, ValueType> types;
    for (const auto& x : e) types[x.key] = x.type;
    EXPECT_EQ(types["gold"], ValueType::Int);
    EXPECT_EQ(types["pcmove"], ValueType::Float);
    EXPECT_EQ(types["takara_check"], ValueType::Bool);
    EXPECT_EQ(types["pcname1"], ValueType::String);
    EXPECT_EQ(types["gpsla"], ValueType::Double);
}

TEST(SqliteStore, KeepsTheLastTypeWrittenAndCommitsOnClose) {
    testsupport::TempDir dir;
    std::string path = dir.file("save.db");
    {
        auto s = engine::open_sqlite_store(path);
        s->set_int("story_flg", 3);
        s->flush();
        s->set_string("story_flg", "x");  // rewritten with another type
        s->set_int("unflushed", 9);       // no flush: the store commits when it goes away
    }
    auto s = engine::open_sqlite_store(path);
    auto e = s->entries();
    // The rewrite replaces the Int entry instead of adding a second one, so two keys remain.
    // Entries come sorted, which puts story_flg before unflushed.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].key, "story_flg");
    EXPECT_EQ(e[0].type, ValueType::String);
    EXPECT_EQ(s->get_string("story_flg"), "x");
    EXPECT_EQ(s->get_int("unflushed"), 9);
}

// A set of the value a key holds is no write: the flush after it commits nothing and the log
// does not grow. The same number under another type, or another bit pattern, is a change.
TEST(SqliteStore, AFlushAfterSetsOfTheValuesHeldCommitsNothing) {
    using Set = std::function<void(engine::Store&)>;
    // One pair of writes to the same key: first is flushed as the starting state, second follows
    // it. The flag commits tells whether second counts as a change, and stored is the type
    // expected after a reopen.
    struct Case {
        const char* name;
        Set first, second;
        bool commits;
        ValueType stored;
    };
    // The changed cases include pairs that compare equal as numbers, such as true and 1, or 0.0
    // and -0.0. A store that compared only the numbers would drop those writes and keep the old
    // type or sign.
    const Case cases[] = {
        {"same int", [](auto& s) { s.set_int("k", 7); }, [](auto& s) { s.set_int("k", 7); }, false, ValueType::Int},
        {"same float", [](auto& s) { s.set_float("k", 0.135f); }, [](auto& s) { s.set_float("k", 0.135f); }, false,
         ValueType::Float},
        {"same string", [](auto& s) { s.set_string("k", "se_btn2.mp3"); },
         [](auto& s) { s.set_string("k", "se_btn2.mp3"); }, false, ValueType::String},
        {"same bool", [](auto& s) { s.set_bool("k", false); }, [](auto& s) { s.set_bool("k", false); }, false,
         ValueType::Bool},
        {"int to float", [](auto& s) { s.set_int("k", 7); }, [](auto& s) { s.set_float("k", 7.0f); }, true,
         ValueType::Float},
        {"bool to int", [](auto& s) { s.set_bool("k", true); }, [](auto& s) { s.set_int("k", 1); }, true,
         ValueType::Int},
        {"float to double", [](auto& s) { s.set_float("k", 0.5f); }, [](auto& s) { s.set_double("k", 0.5); }, true,
         ValueType::Double},
        {"zero to minus zero", [](auto& s) { s.set_double("k", 0.0); }, [](auto& s) { s.set_double("k", -0.0); },
         true, ValueType::Double},
        {"another int", [](auto& s) { s.set_int("k", 7); }, [](auto& s) { s.set_int("k", 8); }, true,
         ValueType::Int},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const std::string path = dir.file("save.db");
        {
            auto s = engine::open_sqlite_store(path);
            ASSERT_TRUE(s);
            c.first(*s);
            // This key gets the same value in both rounds, so it must never cause a commit itself.
            // It also sorts after k, which keeps k at e[0] below.
            s->set_int("other", 1);
            s->flush();
            const long commits = s->commit_count();
            // Measured while the store is open, because SQLite normally removes the write-ahead
            // file when the last connection closes.
            const auto log_size = std::filesystem::file_size(path + "-wal");
            c.second(*s);
            s->set_int("other", 1);
            s->flush();
            // Nothing is pending by now, so even a case that changes the value must end with
            // exactly one more commit.
            s->flush();
            EXPECT_EQ(s->commit_count(), commits + (c.commits ? 1 : 0)) << c.name;
            if (!c.commits) {
                EXPECT_EQ(std::filesystem::file_size(path + "-wal"), log_size) << c.name;
            }
        }
        auto s = engine::open_sqlite_store(path);
        auto e = s->entries();
        ASSERT_EQ(e.size(), 2u) << c.name;
        EXPECT_EQ(e[0].type, c.stored) << c.name;
        // 0.0 and -0.0 compare equal, so only the sign bit can show that the second write was
        // kept.
        if (std::string_view(c.name) == "zero to minus zero") {
            EXPECT_TRUE(std::signbit(s->get_double("k")));
        }
    }
}

// Flushes inside a batch join it; the outermost batch commits once when it ends, and a batch in
// which nothing was flushed commits nothing of its own.
TEST(SqliteStore, ABatchCommitsItsFlushesOnceWhenTheOutermostEnds) {
    testsupport::TempDir dir;
    auto s = engine::open_sqlite_store(dir.file("save.db"));
    ASSERT_TRUE(s);
    s->set_int("gold", 1);
    s->flush();
    // The baseline is taken after an ordinary flush has committed, so the later differences count
    // the batches' commits alone.
    const long commits = s->commit_count();
    {
        engine::StoreBatch outer(*s);
        s->set_int("exp1", 10);
        s->flush();
        {
            engine::StoreBatch inner(*s);
            s->set_int("lv1", 2);
            s->flush();
            s->set_int("at1", 14);
            s->flush();
        }
        EXPECT_EQ(s->commit_count(), commits) << "the inner batch ended, the outer one holds";
        EXPECT_EQ(s->batch_depth(), 1);
        // gold already has a committed value of 1; this overwrites it while the outer batch is
        // still open.
        s->set_int("gold", 50);
        s->flush();
    }
    // Four flushes ran inside the two batches, yet the count rises by one, and only once outer has
    // left its scope.
    EXPECT_EQ(s->commit_count(), commits + 1);
    EXPECT_EQ(s->batch_depth(), 0);
    {
        engine::StoreBatch quiet(*s);
        s->set_int("move", 1);  // set, never flushed: stays for the next flush
    }
    EXPECT_EQ(s->commit_count(), commits + 1);
    // The value of move set in the quiet batch is still pending, so this flush has something to
    // write and makes the second commit.
    s->flush();
    EXPECT_EQ(s->commit_count(), commits + 2);
}

// A game killed inside an action that flushes three times: the save holds the state before the
// action or after it, never the first flushes alone.
TEST(SqliteStore, AKillInsideABatchLeavesTheSaveBeforeTheActionAndAfterItTheWholeAction) {
    // With true the child dies while the batch is open, after all three flushes; with false the
    // batch ends first and the parent does the killing. No destructor of the store runs in either
    // case, so only what was already committed can be read back.
    for (bool kill_inside : {true, false}) {
        testsupport::TempDir dir;
        const std::string path = dir.file("save.db");
        testsupport::Child child([&](int to_test) {
            auto s = engine::open_sqlite_store(path);
            if (!s) return 2;
            s->set_int("exp1", 5);
            s->set_int("exp2", 5);
            s->set_int("gold", 100);
            // This flush lies outside the batch and fixes the state a kill inside must fall back
            // to: 5, 5 and 100.
            s->flush();
            {
                engine::StoreBatch action(*s);
                s->set_int("exp1", 30);
                s->flush();
                s->set_int("exp2", 30);
                s->flush();
                s->set_int("gold", 160);
                s->flush();
                // SIGKILL cannot be caught, so neither the batch nor the store gets a chance to
                // commit on the way out.
                if (kill_inside) ::raise(SIGKILL);
            }
            // The byte is sent only after the batch's scope has closed, so once the parent reads
            // it the commit has been made and the kill comes after it.
            char done = 1;
            if (::write(to_test, &done, 1) != 1) return 3;
            ::pause();  // killed here, the save as the batch left it
            return 4;
        });
        ASSERT_TRUE(child.started());
        char done = 0;
        // When the child kills itself no byte ever arrives, so the parent goes straight to
        // waiting.
        if (!kill_inside) {
            ASSERT_TRUE(child.read(done));
            child.kill();
        }
        const int status = child.wait();
        // A child that returned 2, 3 or 4 ended by itself, not by a signal; stopping here keeps a
        // failed setup from passing as a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
        auto s = engine::open_sqlite_store(path);
        ASSERT_TRUE(s);
        const int want_exp = kill_inside ? 5 : 30;
        EXPECT_EQ(s->get_int("exp1"), want_exp) << "killed inside: " << kill_inside;
        EXPECT_EQ(s->get_int("exp2"), want_exp) << "killed inside: " << kill_inside;
        EXPECT_EQ(s->get_int("gold"), kill_inside ? 100 : 160) << "killed inside: " << kill_inside;
    }
}

// Asks through a connection of its own, apart from the store, and gives 0 when the query cannot be
// prepared or yields no row. Finalizing a null statement does nothing, so the cleanup also holds
// on the failing path.
int page_size_of(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    int size = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        size = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return size;
}

// A save made with larger pages is copied onto small ones at open and keeps every value.
TEST(SqliteStore, ASaveWithLargePagesIsMovedToSmallPagesWithEveryValue) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string diary(20000, 'd');  // spans pages of either size
    {
        auto s = engine::open_sqlite_store(path);
        s->set_int("gold", 1234);
        s->set_string("diary", diary);
        s->flush();
    }
    // The store's own page size is read from a file it made, so the test keeps working if that
    // size changes, as long as it stays below 8192.
    const int small = page_size_of(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The order matters: SQLite does not change the page size of a database in WAL mode, so the
    // journal mode is switched first, and the new size takes effect only when VACUUM rebuilds the
    // file.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA page_size=8192; VACUUM;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Proves that the file really has large pages now; otherwise the open below would have nothing
    // to move.
    ASSERT_EQ(page_size_of(path), 8192);
    {
        std::string message;
        auto s = engine::open_sqlite_store(path, &message);
        ASSERT_TRUE(s);
        EXPECT_TRUE(message.empty()) << message;
        EXPECT_EQ(s->get_int("gold"), 1234);
        EXPECT_EQ(s->get_string("diary"), diary);
        // Writing after the move, then opening once more, shows that the moved save still takes
        // changes and does not just read well once.
        s->set_int("gold", 99);
        s->flush();
    }
    EXPECT_EQ(page_size_of(path), small);
    EXPECT_LT(small, 8192);
    auto s = engine::open_sqlite_store(path);
    EXPECT_EQ(s->get_int("gold"), 99);
    EXPECT_EQ(s->get_string("diary"), diary);
}

// Writes go to an append log that is folded into the key table now and then; the latest write of a
// key must win whichever side of a fold it landed on.
TEST(SqliteStore, LatestWriteWinsAcrossLogFolds) {
    testsupport::TempDir dir;
    std::string path = dir.file("save.db");
    {
        auto s = engine::open_sqlite_store(path);
        // This key is written only twice, as text here and as 2.5 in round 1000, so its latest row
        // has about 4000 newer rows of a and b behind it by the end of the loop.
        s->set_string("early", "first");
        for (int i = 0; i < 3000; ++i) {
            s->set_int("a", i);
            s->set_int("b", -i);
            if (i == 1000) s->set_double("early", 2.5);  // type changes before the fold
            s->flush();
        }
        s->set_bool("a", true);  // after the fold, into the log again
        s->flush();
    }
    // The second pass reads what the first open and close left behind, so a value lost or
    // reordered by either of them shows up.
    for (int reopen = 0; reopen < 2; ++reopen) {
        auto s = engine::open_sqlite_store(path);
        EXPECT_TRUE(s->get_bool("a"));
        EXPECT_EQ(s->get_int("b"), -2999);
        EXPECT_EQ(s->get_double("early"), 2.5);
        auto e = s->entries();
        ASSERT_EQ(e.size(), 3u);
        // Sorted order is a, b, early: the first entry must carry the Bool written last, and the
        // third the Double that replaced the text.
        EXPECT_EQ(e[0].type, ValueType::Bool);
        EXPECT_EQ(e[2].type, ValueType::Double);
    }
}

TEST(SqliteStore, AFileThatIsNotAStoreIsKeptAsideAndAFreshStoreStarted) {
    struct Case {
        const char* what;
        // Each maker receives a path in an empty folder and leaves a file there that the store
        // must not accept. The lambdas capture nothing, which lets them convert to a plain
        // function pointer.
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"text", [](const std::string& p) { std::ofstream(p) << "<?xml version=\"1.0\"?><map/>"; }},
        {"garbage", [](const std::string& p) { std::ofstream(p) << std::string(8192, '\x5a'); }},
        {"another database",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             // This is a sound SQLite database without the store's tables, so being readable by
             // SQLite is not enough to be accepted.
             sqlite3_exec(db, "CREATE TABLE other(x); INSERT INTO other VALUES(1);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"truncated store",
         [](const std::string& p) {
             {
                 auto s = engine::open_sqlite_store(p);
                 // 2000 values of 100 bytes are about 200 KB, so cutting the file in half removes
                 // pages that hold data.
                 for (int i = 0; i < 2000; ++i) s->set_string("k" + std::to_string(i), std::string(100, 'v'));
                 s->flush();
             }
             sqlite3* db = nullptr;  // fold the WAL in so the main file holds the data
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             // The start of the file survives the cut, so it still carries a SQLite header
             // although its later pages are gone.
             std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
         }},
        {"log table dropped",
         [](const std::string& p) {
             {
                 auto s = engine::open_sqlite_store(p);
                 s->set_int("story_flg", 4);
                 s->flush();
             }
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             // Leaving WAL mode removes the write-ahead file, so the main file alone is the whole
             // damaged store and can be compared byte for byte later.
             sqlite3_exec(db, "DROP TABLE log; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        std::string path = dir.file("save.db");
        c.make(path);
        // Read before the open, because the open moves the file aside; the copy must hold exactly
        // these bytes.
        auto original = engine::read_file(path);
        std::string message;
        auto s = engine::open_sqlite_store(path, &message);
        ASSERT_TRUE(s) << c.what;
        // The folder is new in each case, so the first file kept aside gets the number 1.
        EXPECT_NE(message.find("corrupt-1"), std::string::npos) << c.what << ": " << message;
        EXPECT_TRUE(s->entries().empty()) << c.what;
        EXPECT_EQ(engine::read_file(path + ".corrupt-1"), original) << c.what;
        s->set_int("gold", 5);
        s->flush();
        // The fresh store is closed before the second open, which must then accept it from disk
        // without setting it aside too. The message is cleared so that old text cannot pass for a
        // new complaint.
        s.reset();
        message.clear();
        s = engine::open_sqlite_store(path, &message);
        EXPECT_TRUE(message.empty()) << c.what << ": " << message;
        EXPECT_EQ(s->get_int("gold"), 5) << c.what;
    }
}

// A value edited outside the game: a number its key's type cannot hold, or no number at all, reads
// as the key's default and is said once in the trace; a whole value in range reads whole.
TEST(SqliteStore, AnEditedNumberOutOfItsTypeOrNotANumberReadsAsItsDefault) {
    // An edit made behind the store's back. The value is pasted into the SQL as it stands, so text
    // brings its own quotes. A damaged one must leave the key absent and be logged once; any other
    // must be present and not be mentioned.
    struct Case {
        const char* key;
        int type;
        const char* value;  // as SQL
        bool damaged;
    };
    // The int limits 2147483647 and -2147483648 are kept, while -2147483649 lies one below and is
    // damaged. 2.5 is not whole, 7 is neither 0 nor 1, and 1e300 is far above the largest float,
    // about 3.4e38.
    const Case cases[] = {
        {"gold", 0, "99999999999", true},      {"exp1", 0, "'abc'", true},
        {"lv1", 0, "2147483647", false},        {"hp1", 0, "-2147483648", false},
        {"low", 0, "-2147483649", true},        {"half", 0, "2.5", true},
        {"flag", 2, "7", true},                 {"flag2", 2, "1", false},
        {"speed", 1, "1e300", true},            {"speed2", 1, "'fast'", true},
        {"lat", 4, "'north'", true},            {"lat2", 4, "35.5", false},
        {"nothing", 0, "NULL", true},
    };
    testsupport::TempDir dir;
    std::string path = dir.file("save.db");
    {
        auto s = engine::open_sqlite_store(path);
        for (const auto& c : cases) s->set_int(c.key, 7);  // an earlier good value does not come back
        s->flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& c : cases) {
        // The row is appended after the ones the store wrote, so it is the latest for its key and
        // the one the open has to judge.
        std::string sql = "INSERT INTO log(key, type, value) VALUES('" + std::string(c.key) + "', " +
                          std::to_string(c.type) + ", " + c.value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    // Logging is on only around the open, since that is when the rows are read and the complaints
    // are made.
    engine::set_log_enabled(true);
    ::testing::internal::CaptureStderr();
    auto s = engine::open_sqlite_store(path);
    std::string said = ::testing::internal::GetCapturedStderr();
    engine::set_log_enabled(false);
    ASSERT_TRUE(s);
    for (const auto& c : cases) {
        // The word after the key keeps a search for flag from matching a line about flag2, and
        // likewise for speed and lat.
        std::string line = "key " + std::string(c.key) + " holds";
        auto at = said.find(line);
        if (!c.damaged) {
            EXPECT_EQ(at, std::string::npos) << c.key << ": " << said;
            EXPECT_TRUE(s->has(c.key)) << c.key;
            continue;
        }
        EXPECT_FALSE(s->has(c.key)) << c.key;
        // The default of -5 differs from the 7 stored earlier and from 0, so a stale or zeroed
        // value would be noticed.
        EXPECT_EQ(s->get_int(c.key, -5), -5) << c.key;
        ASSERT_NE(at, std::string::npos) << c.key << ": " << said;
        // Searching from one past the first hit finds any second line about the same key.
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << c.key << " said once";
    }
    EXPECT_EQ(s->get_int("lv1"), 2147483647);
    EXPECT_EQ(s->get_int("hp1"), -2147483647 - 1);
    EXPECT_TRUE(s->get_bool("flag2"));
    EXPECT_EQ(s->get_double("lat2"), 35.5);
    EXPECT_NE(said.find("99999999999 (out of range)"), std::string::npos) << said;
}

// A full disk: writes beyond the file-size limit fail like writes to a full file system.
TEST(SqliteStore, AFlushThatCannotBeWrittenIsKeptRetriedAndReportedOnce) {
    testsupport::TempDir dir;
    std::string path = dir.file("save.db");
    std::vector<std::string> heard;
    // The listener holds heard by reference, so it has to be unset before that vector goes out of
    // scope.
    engine::set_store_failure_listener([&](const std::string& why) { heard.push_back(why); });
    auto s = engine::open_sqlite_store(path);
    ASSERT_TRUE(s);
    s->set_int("gold", 1);
    // This flush succeeds, so the failures that follow start from a save with a known value on
    // disk.
    s->flush();

    {
        // The limit lasts for this scope only. The diary of 400 KiB cannot fit under 256 KiB, so
        // the flush that carries it must fail.
        testsupport::SmallDisk disk(256 * 1024);
        s->set_int("gold", 2);
        s->set_string("diary", std::string(400 * 1024, 'd'));  // needs more than the disk has left
        s->flush();
        // A small change on top of the failed one: the diary is still waiting, so this flush must
        // carry it too and fails again without a second report.
        s->set_int("gold", 3);
        s->flush();
    }

    ASSERT_EQ(heard.size(), 1u);  // told once, however many flushes fail
    EXPECT_NE(heard[0].find(path), std::string::npos) << heard[0];
    EXPECT_EQ(s->get_int("gold"), 3);  // play goes on from memory
    s->flush();  // space again: everything kept is written now
    engine::set_store_failure_listener(nullptr);
    s.reset();
    auto again = engine::open_sqlite_store(path);
    // The value must be 3, not the 2 of the first failed flush: a retry writes the latest state.
    EXPECT_EQ(again->get_int("gold"), 3);
    EXPECT_EQ(again->get_string("diary").size(), 400u * 1024);
}

TEST(SqliteStore, AFolderThatCannotHoldTheStoreGivesNullAndAMessage) {
    std::string message;
    // A file that is no store gets replaced by a fresh one, but without a folder there is nowhere
    // to put one, so the result is null and the message names the path.
    auto s = engine::open_sqlite_store("/nonexistent-folder/ril/save.db", &message);
    EXPECT_FALSE(s);
    EXPECT_NE(message.find("/nonexistent-folder/ril/save.db"), std::string::npos);
}

// The child sets ten keys and a round counter to the round number, flushes, and reports the round
// through a pipe; it is killed at some point of its burst. Every reported round must be on disk,
// and no round may be half there.
TEST(SqliteStore, ValuesFlushedBeforeAKillSurviveAndNoFlushIsHalfWritten) {
    // Each number is the round whose report triggers the kill, so the burst is cut at an early, a
    // middle and later points.
    for (int kill_after : {1, 37, 195, 260}) {
        testsupport::TempDir dir;
        std::string path = dir.file("save.db");
        testsupport::Child child([&](int to_test) {
            auto s = engine::open_sqlite_store(path);
            if (!s) return 2;
            for (int round = 1;; ++round) {
                for (int k = 0; k < 10; ++k) {
                    s->set_int("k" + std::to_string(k), round);
                    // The length follows the round, so a string left from another round usually
                    // has another size: round 37 gives 37 characters, and round 300 would wrap to
                    // 0. The check below uses the same formula.
                    s->set_string("s" + std::to_string(k), std::string(static_cast<std::size_t>(round % 300), 'a' + k));
                }
                s->set_int("round", round);
                s->flush();
                // The round is reported only after its flush has returned, so each number the
                // parent reads stands for data that must survive.
                if (::write(to_test, &round, sizeof round) != sizeof round) return 3;
            }
        });
        ASSERT_TRUE(child.started());
        // Reading stops at kill_after, or earlier if the pipe closes; the later comparison of
        // reported catches the early end.
        int reported = 0, r = 0;
        while (reported < kill_after && child.read(r)) reported = r;
        child.kill();
        const int status = child.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early, status " << status;
        ASSERT_EQ(reported, kill_after);

        std::string message;
        auto s = engine::open_sqlite_store(path, &message);
        ASSERT_TRUE(s);
        EXPECT_TRUE(message.empty()) << message;
        int round = s->get_int("round");
        // The child keeps running between its last report read here and the kill, so the save may
        // be ahead of that report but never behind it.
        EXPECT_GE(round, reported) << "kill after " << kill_after;
        for (int k = 0; k < 10; ++k) {
            // Compared with the round found on disk, not with the reported one: a flush written in
            // part would leave keys from two different rounds.
            EXPECT_EQ(s->get_int("k" + std::to_string(k)), round) << "key k" << k;
            EXPECT_EQ(s->get_string("s" + std::to_string(k)).size(), static_cast<std::size_t>(round % 300));
        }
    }
}

// Opening a save and closing it changes none of its bytes; a look at it (to_read) reads it as it
// is, makes nothing where there is no save, refuses a write, and reads what a killed game's log
// holds without folding it.
TEST(SqliteStore, OpeningOrLookingChangesNoByteAndALookReadsAKilledGamesLog) {
    testsupport::TempDir dir;
    const std::string path = dir.file("save.db");
    // Reads the main database file alone; what sits in the write-ahead file is not part of the
    // comparison.
    auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The last argument asks for a look. With no save there it gives an empty store, not null, and
    // creates no file.
    EXPECT_EQ(engine::open_sqlite_store(path, nullptr, nullptr, true)->entries().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        auto s = engine::open_sqlite_store(path);
        s->set_int("story_flg", 3);
    }
    const std::string before = bytes();
    // Opened and closed at once, so any upkeep done by either step would show as a changed byte.
    engine::open_sqlite_store(path).reset();
    EXPECT_EQ(bytes(), before);
    {
        auto look = engine::open_sqlite_store(path, nullptr, nullptr, true);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->get_int("story_flg"), 3);
        // The set and the flush are called as on any store; the refusal shows in the unchanged
        // bytes and in the 3 that the next open reads.
        look->set_int("story_flg", 4);
        look->flush();
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_EQ(engine::open_sqlite_store(path)->get_int("story_flg"), 3);

    // The child flushes 9 and then sleeps, so the kill comes before any close could fold the
    // write-ahead file into the main one.
    testsupport::Child game([&](int to_test) {
        auto s = engine::open_sqlite_store(path);
        s->set_int("story_flg", 9);
        s->flush();
        const char done = 1;
        if (::write(to_test, &done, 1) != 1) return 3;
        for (;;) ::pause();
    });
    char done = 0;
    ASSERT_TRUE(game.read(done));
    game.kill();
    game.wait();
    const std::string killed = bytes();
    // Without this file the look would have no unfolded data to read, and the check for 9 would
    // prove less.
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    auto look = engine::open_sqlite_store(path, nullptr, nullptr, true);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->get_int("story_flg"), 9);
    // Closed before the bytes are compared, because the last connection to close is where SQLite
    // normally folds the write-ahead file in.
    look.reset();
    EXPECT_EQ(bytes(), killed);
}

}  // namespace
