#pragma once

#include <string>

namespace vesk::platform::test {

// The folder of the app's four font files.
std::string appFontFolder();

// Registers the app's fonts with FontRegistry::main() the first time it is called; false when the font files are
// not there (the caller skips).
bool registerAppFonts();

}  // namespace vesk::platform::test
