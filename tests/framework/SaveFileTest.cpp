/*
 * Lets a child process fail or die at a chosen system call or file size while it writes a save,
 * then checks from the parent which save the file holds. A seccomp filter stays with its process
 * for good, so each attempt forks, and the child's exit code or fatal signal carries the outcome
 * back. The other test puts garbage in the save's place and expects to find it again beside the
 * new save.
 */
#include <csignal>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "framework/PlayedSave.h"
#include "framework/save/SaveFile.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

enum class Outcome { Written, Failed, Killed, NotSabotaged };

#ifdef SYS_rename
constexpr int kRenameCall = SYS_rename;
#else
constexpr int kRenameCall = SYS_renameat;
#endif

/// From now on the kernel answers one system call of this process with `action`.
bool Intercept(std::uint32_t call, std::uint32_t action) {
    // A match skips no step and so returns `action`; a mismatch skips one step and reaches the
    // line that allows the call.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(steps), steps};
    // The order matters: without this flag the kernel refuses a filter from an unprivileged
    // process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// From now on a write past that size kills this process, or fails as on a full disk.
bool LimitFileSize(rlim_t size, bool kills) {
    // By default SIGXFSZ ends the process. When it is ignored, the write itself fails with an
    // error instead.
    std::signal(SIGXFSZ, kills ? SIG_DFL : SIG_IGN);
    const rlimit limit{size, size};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

class SaveFileTest : public testing::Test {
protected:
    SaveData Load() const { return *SaveFile(path).Load(kSaveTime); }

    /// Writes the new save over the old one, in a process of its own that `sabotage` has prepared.
    Outcome Overwrite(const std::function<bool()>& sabotage) const {
        EXPECT_TRUE(SaveFile(path).Write(oldSave));
        const pid_t child = fork();
        if (child == 0) {
            // Both ways of being killed here would otherwise dump core.
            prctl(PR_SET_DUMPABLE, 0);
            const Outcome outcome = !sabotage()                     ? Outcome::NotSabotaged
                                    : SaveFile(path).Write(newSave) ? Outcome::Written
                                                                    : Outcome::Failed;
            // `_exit` runs no exit handlers and flushes no buffers, both of which the child has
            // copied from the parent.
            _exit(static_cast<int>(outcome));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? Outcome::Killed : static_cast<Outcome>(WEXITSTATUS(status));
    }

    // Members are set up in this order, and `path` needs `folder`.
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "GameConfig.save";
    const SaveData oldSave = PlayedSave();
    const SaveData newSave = SaveData::FirstRun(kSaveTime.Plus(60));
};

TEST_F(SaveFileTest, TheOldSaveOutlivesAFailureOrAKillAtEachStepOfAWrite) {
    for (const int call : {SYS_openat, SYS_write, SYS_fsync, kRenameCall}) {
        SCOPED_TRACE(call);
        // The low 16 bits of the action carry the error number that the call returns.
        EXPECT_EQ(Overwrite([&] { return Intercept(call, SECCOMP_RET_ERRNO | EIO); }), Outcome::Failed);
        EXPECT_EQ(Load(), oldSave);
        // After the fork the child has a single thread, so killing the thread ends the process
        // with a signal.
        EXPECT_EQ(Overwrite([&] { return Intercept(call, SECCOMP_RET_KILL_THREAD); }), Outcome::Killed);
        EXPECT_EQ(Load(), oldSave);
    }
    for (const bool kills : {false, true}) {
        // This works only while the new save takes more than 1000 bytes; a shorter one would be
        // written whole.
        EXPECT_EQ(Overwrite([&] { return LimitFileSize(1000, kills); }),
                  kills ? Outcome::Killed : Outcome::Failed);
        EXPECT_EQ(Load(), oldSave);
    }
    // Without sabotage the same path must replace the save, or the failures above would prove
    // nothing.
    EXPECT_EQ(Overwrite([] { return true; }), Outcome::Written);
    EXPECT_EQ(Load(), newSave);
}

TEST_F(SaveFileTest, EveryUnreadableFileIsKeptBeforeItIsReplaced) {
    // The first round's garbage goes to `.unreadable` and the second's to `.unreadable2`. The
    // second Write of a round replaces a good save and must set nothing aside.
    for (const char* garbage : {"first", ""}) {
        ASSERT_TRUE(WriteFileAtomically(path, garbage));
        SaveFile file(path);
        EXPECT_FALSE(file.Load(kSaveTime));
        EXPECT_TRUE(file.Write(oldSave));
        EXPECT_TRUE(file.Write(newSave));
        EXPECT_EQ(Load(), newSave);
    }
    EXPECT_EQ(*ReadFile(path.string() + ".unreadable"), "first");
    EXPECT_EQ(*ReadFile(path.string() + ".unreadable2"), "");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".unreadable3"));
}

}  // namespace
}  // namespace hearthside
