// The main of every test suite: GoogleTest's, plus one rule. Under CI (the variable `CI` set and not empty) a test
// that skips fails, so that a green CI run means that every check ran. Elsewhere a skip stays a skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Turns each skip into a failure at the same place, with the reason the test gave. GoogleTest holds a lock while
// it reports a result, so the failure is added when the test ends (this listener hears that before the printer).
class SkipFailsUnderCi : public ::testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.skipped()) return;
        skips_.push_back({result.file_name() != nullptr ? result.file_name() : "unknown file", result.line_number(),
                          result.message()});
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        auto skips = std::move(skips_);
        skips_.clear();
        for (const auto& s : skips) {
            ADD_FAILURE_AT(s.file.c_str(), s.line) << "skipped under CI, where every check must run: " << s.message;
        }
    }

private:
    struct Skip {
        std::string file;
        int line = 0;
        std::string message;
    };
    std::vector<Skip> skips_;
};

bool underCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (underCi()) ::testing::UnitTest::GetInstance()->listeners().Append(new SkipFailsUnderCi);
    return RUN_ALL_TESTS();
}
