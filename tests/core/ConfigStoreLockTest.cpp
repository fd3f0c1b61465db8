// config.db3 while another program holds its lock: the store waits up to its busy time-out,
// from its very first read on, then fails with "database is locked" naming the file.
#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "support/ChildProcess.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>
#include <unistd.h>

// A child process takes the write lock through its own connection and keeps it while this process
// opens the store, once for less and once for longer than the store is willing to wait.
TEST(ConfigStoreLock, AnotherProgramsLockIsWaitedForUpToTheTimeOut)
{
    struct TCase {
        const char* What;
        int HoldMs;
        bool Opens;
    };
    const TCase Cases[] = {
        {"held for 500 ms", 500, true},
        {"held beyond the time-out", TConfigStore::BusyTimeoutMs + 1500, false},
    };
    for (const TCase& C : Cases) {
        TTestInstallation Inst;
        Inst.Write();
        TPipeSignal Locked;
        // The change stays uncommitted while the child sleeps, so the exclusive transaction spans
        // the whole hold time.
        TChildProcess Holder([&] {
            TSQLiteDatabase Other;
            Other.Open(Inst.FilePath(QLatin1String(TConfigStore::FileName)));
            Other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
            Other.Exec(QStringLiteral("UPDATE Options SET ValueStr='FALSE' WHERE PropertyName='RunMaximized'"));
            Locked.Send();
            ::usleep(static_cast<useconds_t>(C.HoldMs) * 1000);
            Other.Exec(QStringLiteral("COMMIT"));
        });
        // Opening before the child has signalled could beat it to the file, and the long case
        // would then open without meeting a lock.
        ASSERT_TRUE(Locked.Await()) << C.What;
        TConfigStore Config(Inst.Path());
        try {
            // Both calls are in the try block because the time-out may strike in either one.
            Config.OpenConfigDatabase();
            Config.LoadOptions();
            EXPECT_TRUE(C.Opens) << C.What << ": opened while the lock was held";
        } catch (const EDatabaseError& E) {
            EXPECT_FALSE(C.Opens) << C.What << ": " << E.what();
            EXPECT_TRUE(E.Message().contains(QLatin1String("database is locked"))) << E.what();
            EXPECT_TRUE(E.Message().contains(Config.ConfigFileName())) << E.what();
        }
        // An error in the child, such as a failed COMMIT, would show here.
        EXPECT_EQ(Holder.Wait().End, TChildOutcome::Returned) << C.What;
    }
}
