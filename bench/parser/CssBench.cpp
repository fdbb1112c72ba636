/*
 * Times StylesheetHelper::parseStringToStyleList on generated CSS, once with a single block that
 * grows and once with selectors and declarations growing together; the text is built before each
 * timed loop, so only parsing is measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/parser/StylesheetHelper.hpp"

namespace {

// One rule of `declarations` distinct properties.
std::string manyDeclarations(int declarations) {
    std::string css = ".a {";
    for (int i = 0; i < declarations; ++i) css += " p" + std::to_string(i) + ": " + std::to_string(i) + ";";
    return css + " }";
}

// One list of `selectors` selectors over a block of `declarations` properties.
std::string manySelectors(int selectors, int declarations) {
    std::string css;
    for (int i = 0; i < selectors; ++i) css += (i ? ", .s" : ".s") + std::to_string(i);
    // Dropping the first two characters removes ".a", so 2 selectors and 1 declaration give ".s0,
    // .s1 { p0: 0; }".
    return css + manyDeclarations(declarations).substr(2);
}

void declarations(benchmark::State& state) {
    const std::string css = manyDeclarations(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vesk::app::StylesheetHelper::parseStringToStyleList(css));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(declarations)->RangeMultiplier(4)->Range(2500, 40000)->Complexity()->Unit(benchmark::kMillisecond);

void selectorsTimesDeclarations(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string css = manySelectors(n, n);
    for (auto _ : state) benchmark::DoNotOptimize(vesk::app::StylesheetHelper::parseStringToStyleList(css));
}
// Ten times the argument makes a hundred times the selector and declaration pairs, from 90,000 to
// 9,000,000.
BENCHMARK(selectorsTimesDeclarations)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
