/*
 * Runs SettingsStore against real files in a temporary folder and checks what it reads, what it
 * writes and what becomes of a file it cannot use. The fixture prepares an empty folder and the
 * path of the settings file in it; a test puts something at that path, opens a store on the
 * folder, and then looks at the values, the return codes, the stderr text and the files left
 * behind. Order matters: the odd file must be there before the store is constructed, because the
 * constructor reads it, while moving it aside is expected only at the first set().
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/native/SettingsStore.hpp"

using namespace vesk::platform;
namespace fs = std::filesystem;

namespace {

// A fresh settings folder per test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time apart, and the test name keeps the tests
        // of one run apart.
        folder = fs::temp_directory_path() /
                 ("vesk_settings_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would bring its kept files along
        // and change the names the tests expect. Removing a missing folder is no error.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / SettingsStore::FILE_NAME;
    }
    void TearDown() override {
        std::error_code ec;
        // One test changes the permissions, so they are opened again before the removal. The
        // error_code overloads keep a failed cleanup from throwing.
        fs::permissions(folder, fs::perms::all, ec);
        fs::remove_all(folder, ec);
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next line opens a store.
    void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        // A missing or empty file yields an empty string, so a wrong result shows up in the
        // comparison and not as an exception.
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder;
    fs::path file;
};

}  // namespace

TEST_F(SettingsStoreTest, AGoodFileIsReadAndReplacedInPlace) {
    // "other" is never set by the test; finding it again below shows that set() writes back the
    // values it did not change.
    write(file, R"({"languageCode": "de", "other": "x"})");
    SettingsStore store(folder.string());
    EXPECT_EQ(store.get("languageCode"), "de");
    EXPECT_TRUE(store.set("languageCode", "ru"));
    EXPECT_TRUE(store.keptAsidePath().empty());
    EXPECT_FALSE(fs::exists(folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX)));
    // A second store is opened so that the values come from the disk and not from the first
    // store's memory.
    EXPECT_EQ(SettingsStore(folder.string()).values(),
              (std::map<std::string, std::string>{{"languageCode", "ru"}, {"other", "x"}}));
}

TEST_F(SettingsStoreTest, OddFilesInItsPlaceAreNotReadButKeptAsideBeforeTheNextWrite) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
        std::map<std::string, std::string> values;  // what is still read from it
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file", {}},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file", {}},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file", {}},
        {"a file too large", [](const fs::path& p) {
             // The JSON is valid and 22 bytes long; the MAX_FILE_SIZE spaces after it push the
             // file over the limit, so size is the only ground for refusing it.
             std::ofstream(p) << R"({"languageCode": "de"})" << std::string(SettingsStore::MAX_FILE_SIZE, ' ');
         }, "larger than", {}},
        {"broken JSON", [](const fs::path& p) { std::ofstream(p) << R"({"languageCode": "de")"; },
         "not a settings file", {}},
        {"the wrong shape", [](const fs::path& p) { std::ofstream(p) << R"(["languageCode", "de"])"; },
         "not a settings file", {}},
        {"a value that is no text", [](const fs::path& p) { std::ofstream(p) << R"({"languageCode": "de", "n": 3})"; },
         "not texts", {{"languageCode", "de"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh folder, the file kept by the previous case would still hold the plain
        // kept name and this case would get a numbered one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(file);
        // symlink_status does not follow links: the link to /dev/zero counts as a link, not as a
        // device. The same type is expected under the kept name, so the thing itself must have
        // been moved and not its content copied.
        const auto type = fs::symlink_status(file).type();

        testing::internal::CaptureStderr();
        SettingsStore store(folder.string());
        const std::string readErr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.values(), c.values);
        EXPECT_NE(readErr.find(c.reason), std::string::npos) << readErr;
        EXPECT_NE(readErr.find(file.string()), std::string::npos) << readErr;

        testing::internal::CaptureStderr();
        EXPECT_TRUE(store.set("languageCode", "en"));
        const std::string writeErr = testing::internal::GetCapturedStderr();
        const fs::path kept = folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX);
        EXPECT_EQ(store.keptAsidePath(), kept.string());
        EXPECT_EQ(fs::symlink_status(kept).type(), type);
        EXPECT_NE(writeErr.find(kept.string()), std::string::npos) << writeErr;
        // The new file has to be a regular one of its own; writing through the old link or into
        // the FIFO would leave the odd type in place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(SettingsStore(folder.string()).get("languageCode"), "en");
    }
}

TEST_F(SettingsStoreTest, AnEarlierKeptFileIsNotOverwritten) {
    const fs::path kept = folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX);
    write(kept, "first");
    write(file, "second");
    testing::internal::CaptureStderr();
    SettingsStore store(folder.string());
    EXPECT_TRUE(store.set("languageCode", "lv"));
    // Ends the capture and drops the text, which does not matter here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(kept), "first");
    EXPECT_EQ(read(kept.string() + ".1"), "second");
    EXPECT_EQ(store.keptAsidePath(), kept.string() + ".1");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeKeptAsideIsNotOverwritten) {
    write(file, "damaged");
    testing::internal::CaptureStderr();
    SettingsStore store(folder.string());
    testing::internal::GetCapturedStderr();
    // Every kept name is taken (permissions would not hold root back).
    write(folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX), "k");
    // Suffixes .1 to .99 and the plain kept name make 100 taken names, so set() finds none free
    // and has to return false.
    for (int n = 1; n < 100; ++n) write(folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX + "." +
                                                   std::to_string(n)), "k");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.set("languageCode", "lv"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not replaced"), std::string::npos) << err;
    EXPECT_EQ(read(file), "damaged");
}

// Reading a file its user may not read: the reason is said, the store is empty, and the file survives the next
// write under its kept name. Root reads everything, so the check then runs as "nobody" in a child process.
TEST_F(SettingsStoreTest, AnUnreadableFileIsNamedAndKeptAside) {
    write(file, R"({"languageCode": "ru"})");
    fs::permissions(file, fs::perms::none);
    // Moving a file needs write permission on its folder, not on the file, so the store can still
    // set the unreadable file aside.
    fs::permissions(folder, fs::perms::all);
    // Runs in a child process and ends it with _Exit in each branch; the exit code tells which
    // check failed, from 3 for the change of user to 7 for the language read back.
    const auto check = [this] {
        if (::geteuid() == 0) {
            ::chown(folder.c_str(), 65534, 65534);
            ::chown(file.c_str(), 65534, 65534);
            // The group is changed first, because a process that has given up root may no longer
            // change it.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
        }
        SettingsStore store(folder.string());
        if (!store.values().empty()) std::_Exit(4);
        if (!store.set("languageCode", "en")) std::_Exit(5);
        const std::string kept = file.string() + SettingsStore::KEPT_SUFFIX;
        if (store.keptAsidePath() != kept) std::_Exit(6);
        if (SettingsStore(folder.string()).get("languageCode") != std::optional<std::string>("en")) std::_Exit(7);
        std::_Exit(0);
    };
    // The "fast" style forks here, so the child finds the files as prepared above, and its change
    // of user does not reach the parent.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "cannot read .*settings.json: Permission denied");
    // The kept file still holds the stored language.
    fs::permissions(folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX), fs::perms::owner_read);
    EXPECT_EQ(read(folder / (SettingsStore::FILE_NAME + SettingsStore::KEPT_SUFFIX)), R"({"languageCode": "ru"})");
}
