/*
 * Queues one text whose id, text id and collection are all "privacy".
 */
#include "screens/info/PrivacyPage.hpp"

namespace vesk::screens::info {

void PrivacyPage::addContent() {
    addText("privacy", "privacy", "privacy");
}

}  // namespace vesk::screens::info
