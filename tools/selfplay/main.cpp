// vesk-selfplay: plays Vesk headless through the real seats, messages and transport, and writes a transcript.

#include <iostream>
#include <string>
#include <vector>

#include "SelfPlay.hpp"
#include "SelfPlayOptions.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vesk::tools::SelfPlayOptions options;
    std::string error;
    if (!vesk::tools::SelfPlayOptions::parse(args, options, error)) {
        std::cerr << "vesk-selfplay: " << error << "\n" << vesk::tools::SelfPlayOptions::usage() << "\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    return vesk::tools::SelfPlay::run(options, std::cout);
}
