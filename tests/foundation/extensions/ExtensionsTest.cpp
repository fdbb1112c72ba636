/*
 * Exercises the native extension layer: wrappers for immersive mode and stored settings, the file
 * store beneath the settings, and the context through which an extension is called. Extensions are
 * registered by id for the whole process and each wrapper has a shared instance, so tests destroy
 * that instance to make the next one look up its extension anew. A test that changes a
 * registration restores or removes it before it ends. The store is also tested with corrupt files,
 * an unfinished write and a writer that gets killed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/extensions/ImmersiveMode.hpp"
#include "foundation/extensions/SettingsExtension.hpp"
#include "platform/native/DesktopSettingsExtension.hpp"
#include "platform/native/ExtensionContext.hpp"
#include "platform/native/SettingsStore.hpp"

namespace vesk::foundation {
namespace {

namespace fs = std::filesystem;

// A settings folder of its own for each test, used by the desktop store.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time from sharing a folder.
        folder = fs::temp_directory_path() / ("vesk-settings-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an earlier run could have the same name and
        // hold old values.
        fs::remove_all(folder);
        platform::SettingsStore::useFolder(folder.string());
    }
    void TearDown() override {
        // The shared settings instance outlives a single test, so it is dropped here and the next
        // test builds its own on its own folder.
        if (auto s = SettingsExtension::instance()) s->destroy();
        platform::SettingsStore::useFolder("");
        fs::remove_all(folder);
    }
    std::string file() const { return (folder / platform::SettingsStore::FILE_NAME).string(); }
    fs::path folder;
};

TEST(ImmersiveModeTest, WithoutTheExtensionEveryCallGivesItsDefaultAndOneTraceLine) {
    // A wrapper left by an earlier test could have written its trace line already, so a new one
    // has to be built while stderr is captured.
    if (auto old = ImmersiveMode::instance()) old->destroy();
    ::testing::internal::CaptureStderr();
    auto mode = ImmersiveMode::instance();
    EXPECT_FALSE(mode->isSupported());
    EXPECT_EQ(mode->fullScreenWidth(), 0);
    EXPECT_EQ(mode->fullScreenHeight(), 0);
    mode->activate();
    EXPECT_EQ(ImmersiveMode::instance(), mode);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // rfind from position 0 can match only at the very start, which makes this a prefix check. The
    // newline count below then shows that the later calls added no lines.
    EXPECT_EQ(err.rfind("ImmersiveMode extension is not supported ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// A stand-in for a device's immersive extension.
class FakeImmersive : public platform::INativeExtension {
public:
    // Answers by method name. The height comes back as a string, which the wrapper must turn into
    // its default of 0, and methods without an answer give an empty any.
    std::any call(const std::string& method, const std::vector<std::any>&) override {
        if (method == "ImmersiveModeIsSupported") return true;
        if (method == "ImmersiveModeWidth") return 2400.0;
        if (method == "ImmersiveModeHeight") return std::string("not a number");
        if (method == "ImmersiveModeActivate") ++activations;
        return {};
    }
    int activations = 0;
};

TEST(ImmersiveModeTest, DestroyGivesANewWrapperWithANewContext) {
    if (auto old = ImmersiveMode::instance()) old->destroy();
    auto fake = std::make_shared<FakeImmersive>();
    // The factory hands out this same object each time, so the test can read its activation count
    // afterwards.
    platform::ExtensionContext::registerExtension(ImmersiveMode::EXTENSION_ID, [fake] { return fake; });
    auto mode = ImmersiveMode::instance();
    EXPECT_TRUE(mode->isSupported());
    EXPECT_EQ(mode->fullScreenWidth(), 2400);
    EXPECT_EQ(mode->fullScreenHeight(), 0);
    mode->activate();
    EXPECT_EQ(fake->activations, 1);
    EXPECT_FALSE(std::make_shared<ImmersiveMode>()->hasContext());  // a second wrapper gets no context
    mode->destroy();
    // Unregistered between the two wrappers, so a new one that really looks the extension up again
    // finds no support.
    platform::ExtensionContext::unregisterExtension(ImmersiveMode::EXTENSION_ID);
    ::testing::internal::CaptureStderr();
    auto fresh = ImmersiveMode::instance();
    ::testing::internal::GetCapturedStderr();
    // mode is still held, so its address cannot have been reused and the comparison does show two
    // different objects.
    EXPECT_NE(fresh, mode);
    EXPECT_FALSE(fresh->isSupported());
    fresh->destroy();
}

TEST_F(SettingsFolder, NothingStoredGivesEmptyThenAValueSurvivesARestart) {
    auto settings = SettingsExtension::instance();
    EXPECT_EQ(settings->getSettingsValueByID("languageCode"), "");
    settings->setSettingsValueByID("languageCode", "en");
    EXPECT_EQ(settings->getSettingsValueByID("languageCode"), "en");
    // Stands in for a restart of the program: the next instance must get the value from the store
    // and not from this wrapper.
    settings->destroy();
    auto restarted = SettingsExtension::instance();
    EXPECT_NE(restarted, settings);
    EXPECT_EQ(restarted->getSettingsValueByID("languageCode"), "en");
    EXPECT_TRUE(fs::exists(file()));
    // A finished write renames its temporary file, so none may remain.
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(SettingsFolder, WithoutTheExtensionReadsGiveEmptyAndWritesDoNothing) {
    // The id stays registered, but its factory yields no object, which must count as an extension
    // that is not there.
    platform::ExtensionContext::registerExtension(SettingsExtension::EXTENSION_ID, [] { return nullptr; });
    ::testing::internal::CaptureStderr();
    auto settings = SettingsExtension::instance();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("SettingsExtension extension is not supported ", 0), 0u) << err;
    settings->setSettingsValueByID("languageCode", "lv");
    EXPECT_EQ(settings->getSettingsValueByID("languageCode"), "");
    EXPECT_FALSE(fs::exists(file()));
    settings->destroy();
    // Registrations are shared by the whole process, and other settings tests need the desktop
    // extension back.
    platform::ExtensionContext::registerExtension(SettingsExtension::EXTENSION_ID,
                                                  [] { return std::make_shared<platform::DesktopSettingsExtension>(); });
}

TEST_F(SettingsFolder, CorruptFileReadsAsNoValuesWithADiagnostic) {
    fs::create_directories(folder);
    // JSON cut off inside a string, valid JSON that is not an object, and raw bytes. The length of
    // 3 is needed because a plain literal would end at its first zero byte.
    const std::string bad[] = {"{\"languageCode\": \"e", "[1,2]", std::string("\0\0\xff", 3)};
    for (const auto& bytes : bad) {
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
        ::testing::internal::CaptureStderr();
        // The capture surrounds only the constructor, so the file has to be read and reported on
        // here and not at the first get.
        platform::SettingsStore store(folder.string());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.get("languageCode").has_value());
        EXPECT_NE(err.find("not a settings file"), std::string::npos);
        EXPECT_TRUE(store.set("languageCode", "ru"));  // and a write replaces the broken file
        // A second store has to read the file, so this shows that the write got past the first
        // store's memory.
        EXPECT_EQ(platform::SettingsStore(folder.string()).get("languageCode"), "ru");
    }
}

TEST_F(SettingsFolder, WriteCutShortBeforeTheRenameLosesNothing) {
    platform::SettingsStore store(folder.string());
    ASSERT_TRUE(store.set("languageCode", "de"));
    // A writer that died mid-write leaves only a partial temporary file behind.
    std::ofstream(file() + ".tmp", std::ios::binary | std::ios::trunc) << "{\"languageCode\": \"r";
    // The partial file must be ignored: the result is "de" and not the value that was being
    // written.
    EXPECT_EQ(platform::SettingsStore(folder.string()).get("languageCode"), "de");
}

TEST_F(SettingsFolder, WriterKilledAtRandomMomentsNeverTearsTheFile) {
    // Puts a complete value in place, so a child killed before its first write still leaves
    // something to read.
    platform::SettingsStore(folder.string()).set("languageCode", "v0");
    // The rounds wait 5, 8, 11, 14 and 17 ms before the kill, to cut the writer off at different
    // moments.
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it never returns into the test framework and runs
        // no tests of its own.
        if (child == 0) {
            platform::SettingsStore store(folder.string());
            for (int i = 1;; ++i) {
                // The parent cannot know which write was the last, so each value starts with v,
                // the one thing it can check.
                store.set("languageCode", std::string("v").append(std::to_string(i)).append(200, 'x'));
            }
        }
        ::usleep(static_cast<useconds_t>(5000 + round * 3000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::testing::internal::CaptureStderr();
        // The child has been waited for, so nothing is writing any more. Whichever value got
        // through must be readable, with no diagnostic.
        auto value = platform::SettingsStore(folder.string()).get("languageCode");
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(value.has_value()) << "round " << round;
        EXPECT_EQ(value->front(), 'v');
        EXPECT_TRUE(err.empty()) << err;
    }
}

TEST(ExtensionContextTest, UnknownExtensionFailsWithAReasonAndReleaseSilencesCalls) {
    std::string error;
    EXPECT_EQ(platform::ExtensionContext::createExtensionContext("no.such.Extension", "", &error), nullptr);
    // The reason has to name the id that was asked for, not just say that creation failed.
    EXPECT_NE(error.find("no.such.Extension"), std::string::npos);
    auto fake = std::make_shared<FakeImmersive>();
    platform::ExtensionContext::registerExtension("test.Fake", [fake] { return fake; });
    auto ctx = platform::ExtensionContext::createExtensionContext("test.Fake", "");
    // Ends the test on null, since the calls below go through this pointer.
    ASSERT_NE(ctx, nullptr);
    EXPECT_TRUE(std::any_cast<bool>(ctx->call("ImmersiveModeIsSupported")));
    ctx->dispose();
    // The fake is still registered and would answer true, so the empty result shows that a
    // disposed context no longer passes calls on.
    EXPECT_FALSE(ctx->call("ImmersiveModeIsSupported").has_value());
    platform::ExtensionContext::unregisterExtension("test.Fake");
}

}  // namespace
}  // namespace vesk::foundation
