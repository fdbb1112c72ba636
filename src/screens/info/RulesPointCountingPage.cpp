/*
 * Queues the scoring texts, headlines and tables from top to bottom. The id given to addTable()
 * does more than name a table: PointTable builds its cell text ids from it, so two tables of the
 * same class show different texts. Renaming such an id needs matching text ids in the collection
 * "rules".
 */
#include "screens/info/RulesPointCountingPage.hpp"

#include <cmath>
#include <memory>

#include "screens/info/PointTable.hpp"

namespace vesk::screens::info {

namespace {
const std::string COLLECTION = "rules";
}

void RulesPointCountingPage::addContent() {
    // pageWidth() is already known when addContent() runs; 320.5 gives floor(315.5) = 315. The
    // local hides the inherited tableWidth() within this method.
    const double tableWidth = std::floor(pageWidth() - 5.0);
    addText("content_1", "point_counting_content_1_text", COLLECTION);
    addHeadline("sub_title_1", "point_counting_sub_title_1_text", COLLECTION);
    addText("table_heading_1", "point_counting_table_heading_text", COLLECTION);
    addTable("standard_table", std::make_shared<StandardGameTable>(), tableWidth);
    addHeadline("sub_title_2", "point_counting_sub_title_2_text", COLLECTION);
    addText("table_heading_2", "point_counting_table_heading_text", COLLECTION);
    addTable("vesk_table", std::make_shared<StandardGameTable>(), tableWidth);
    addHeadline("sub_title_3", "point_counting_sub_title_3_text", COLLECTION);
    addText("table_heading_3", "point_counting_table_heading_text", COLLECTION);
    addTable("little_vesk_table", std::make_shared<LittleVeskGameTable>(), tableWidth);
    addHeadline("sub_title_4", "point_counting_sub_title_4_text", COLLECTION);
    addText("content_2", "point_counting_content_2_text", COLLECTION);
    addHeadline("table_heading_2_title", "point_counting_table_heading_2_text", COLLECTION);
    addText("table_heading_3_text", "point_counting_table_heading_3_text", COLLECTION);
    addTable("galds_1_table", std::make_shared<GaldsGameTable>(), tableWidth);
    addText("table_heading_4_text", "point_counting_table_heading_4_text", COLLECTION);
    addTable("galds_2_table", std::make_shared<GaldsGameTable>(), tableWidth);
}

}  // namespace vesk::screens::info
