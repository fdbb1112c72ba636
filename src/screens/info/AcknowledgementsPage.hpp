#pragma once

#include "platform/ui/ScrollText.hpp"

namespace vesk::screens::info {

// The notices of the fonts and libraries that Vesk is made with, as one scrolling text.
class AcknowledgementsPage : public platform::ScrollText {
public:
    AcknowledgementsPage();

private:
    void onAddedToStage(platform::Event& event);
};

}  // namespace vesk::screens::info
