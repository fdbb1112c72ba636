/*
 * Puts one text on the page through a single addText call.
 */
#include "screens/info/AboutPage.hpp"

namespace vesk::screens::info {

void AboutPage::addContent() {
    addText("about", "about_txt", "about");
}

}  // namespace vesk::screens::info
