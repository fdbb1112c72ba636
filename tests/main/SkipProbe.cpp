// A suite of one test that skips and one that passes: run with and without `CI` to check the rule of TestMain.
#include <gtest/gtest.h>

TEST(SkipProbe, Skips) { GTEST_SKIP() << "the probe's resource is missing"; }

TEST(SkipProbe, Passes) { SUCCEED(); }
