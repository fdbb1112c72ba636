// Checks of the content that the app ships: the language files, the style sheets, the fonts
// they name, and the pictures that the build rasterises. Each test guards a fault that the app
// would only show on screen: a missing text, a letter drawn in the wrong font, a stale picture.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(VESK_SOURCE_DIR) / "content";
const fs::path kBuiltImages = fs::path(VESK_BUILD_DIR) / "content" / "img";
const fs::path kArt = fs::path(VESK_SOURCE_DIR) / "art";

const std::vector<std::string> kLanguages = {"de", "en", "lv", "ru"};

// The collections that the screens read from every language file.
const std::vector<std::string> kCollections = {
    "mainMenu", "gameMenu", "disclaimer", "gameLogin", "multiplayer_game", "general", "gamePointBox",
    "turn_decision", "info_panel", "result_table", "result", "log", "movement_info", "card_labels", "rules",
    "mini_rules", "about", "settings", "info_popup_msg", "advertisement", "tutorial"};

// The style ids that the app asks the style service for.
const std::vector<std::string> kStyleIds = {
    "advertisementHeadline", "advertisementText", "alert_message", "alert_title", "bootstrapHeadline", "bootstrapText",
    "copyright", "gameMenuButton",
    "hintBoxPlayerName", "hintBoxPlayerNameSelected", "inboxListMessage", "inboxListNick", "infoPanelLabel",
    "infoPanelLabelValue", "labelRight", "menuButton", "pointBoxFieldCenter", "pointBoxRowBlack",
    "pointBoxRowWhite", "popupTitle", "resultTable", "rulesBackButton", "rulesBackButtonOver",
    "rulesCardValueTableLabel", "rulesCardValueTableLabelCenter", "rulesHeadline", "rulesMenuButtonLabel",
    "rulesTableHeadline", "rulesTableHeadlineCenter", "rulesText", "rulesTextSmall", "shield_text",
    "startGameInputText", "text", "tutorialButton"};

// The pictures of the texture folder that the shell and its theme look up by name.
const std::vector<std::string> kPictures = {
    "logo", "loader_block_1", "loader_block_2", "loader_block_3", "loader_block_4", "flag_de", "flag_en",
    "flag_lv", "flag_ru", "button", "button_highlight", "button_disabled", "popup", "menu_button",
    "menu_button_highlight", "popup_close_button", "popup_close_button_highlight", "back_button_icon",
    "back_button_icon_over", "swicth_button", "switch_highlight_bg", "switch_bg", "info_button", "info_icon",
    "inbox_button", "inbox_icon", "inbox_alert_icon", "log_button", "log_icon", "reset", "reset_highlight",
    "confirm", "confirm_highlight", "log_panel_bg", "log_panel_pointer", "inbox_panel_bg",
    "inbox_panel_pointer", "info_panel_bg", "info_panel_pointer", "help_button", "help_button_highlight",
    "card_shadow", "games_controller", "panel_handle", "log_sign_spade", "log_sign_heart", "log_sign_club",
    "log_sign_diamond", "seperator_top", "seperator_bottom", "win_icon", "point_table_bg",
    // The card table, its seat plates, the turn arrow, the burying box and the rules tables' suit labels.
    "table_bg", "table_bg_sign", "table_bg_highlight", "table_title_upper", "table_title_selected", "crown",
    "shield", "shield_arrow", "front", "opened", "closed", "roll_over", "table_label_spade", "table_label_club",
    "table_label_heart", "table_label_diamond"};

const std::vector<std::string> kScales = {"1", "1.5", "2", "2.5", "3", "3.5", "4"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Code points of a UTF-8 text; an invalid byte becomes U+FFFD so that the coverage checks flag it.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x400 && c <= 0x4FF);
}

std::string hex(char32_t c) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return s.str();
}

// One language document: collection id -> (text id -> text), in file order.
using Texts = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

Texts readLanguage(const fs::path& path) {
    Texts texts;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        ADD_FAILURE() << path << " does not parse";
        return texts;
    }
    EXPECT_STREQ(doc.document_element().name(), "language") << path;
    for (auto collection : doc.document_element().children("collection")) {
        auto& list = texts[collection.attribute("id").value()];
        for (auto text : collection.children("text")) {
            list.emplace_back(text.attribute("id").value(), text.text().get());
        }
    }
    return texts;
}

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex tag(R"(\{[A-Z_]+\})");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        out.insert(it->str());
    }
    return out;
}

// One style sheet: style id -> property name -> value, read the way the app's reader reads it.
std::map<std::string, std::map<std::string, std::string>> readSheet(const fs::path& path) {
    std::string css = readFile(path);
    css = std::regex_replace(css, std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    std::map<std::string, std::map<std::string, std::string>> rules;
    static const std::regex rule(R"(\.([A-Za-z_][A-Za-z0-9_]*)\s*\{([^}]*)\})");
    static const std::regex decl(R"(\s*([a-z-]+)\s*:\s*([^;]+?)\s*(;|$))");
    for (auto it = std::sregex_iterator(css.begin(), css.end(), rule); it != std::sregex_iterator(); ++it) {
        const std::string body = (*it)[2];
        auto& props = rules[(*it)[1]];
        for (auto d = std::sregex_iterator(body.begin(), body.end(), decl); d != std::sregex_iterator(); ++d) {
            props[(*d)[1]] = (*d)[2];
        }
    }
    return rules;
}

std::vector<std::string> families(const std::string& value) {
    std::vector<std::string> out;
    std::stringstream s(value);
    std::string part;
    while (std::getline(s, part, ',')) {
        const auto first = part.find_first_not_of(" \t\"'");
        const auto last = part.find_last_not_of(" \t\"'");
        if (first != std::string::npos) {
            out.push_back(part.substr(first, last - first + 1));
        }
    }
    return out;
}

// The character sets of the app's own font files, by family name.
class Fonts {
public:
    Fonts() {
        config_ = FcConfigCreate();
        for (const auto& entry : fs::directory_iterator(kContent / "fonts")) {
            if (entry.path().extension() == ".ttf") {
                EXPECT_TRUE(FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(entry.path().c_str())))
                    << entry.path();
            }
        }
        FcFontSet* set = FcConfigGetFonts(config_, FcSetApplication);
        for (int i = 0; set != nullptr && i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            FcCharSet* chars = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch) {
                charsets_[reinterpret_cast<const char*>(family)] = chars;
            }
        }
    }
    ~Fonts() { FcConfigDestroy(config_); }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool has(const std::string& family) const { return charsets_.count(family) != 0; }
    bool covers(const std::string& family, char32_t c) const {
        auto it = charsets_.find(family);
        return it != charsets_.end() && FcCharSetHasChar(it->second, c);
    }
    std::size_t count() const { return charsets_.size(); }

private:
    FcConfig* config_ = nullptr;
    std::map<std::string, FcCharSet*> charsets_;
};

// A PNG of the build, or an empty surface when it cannot be read.
struct Png {
    explicit Png(const fs::path& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    std::uint32_t pixel(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        std::uint32_t p = 0;
        std::memcpy(&p, row + 4 * x, 4);
        return cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24 ? (p | 0xFF000000u) : p;
    }
    cairo_surface_t* surface;
};

// The numbers of an SVG element's viewBox.
std::vector<double> viewBox(const pugi::xml_node& svg) {
    std::vector<double> out;
    std::stringstream s(svg.attribute("viewBox").value());
    double v = 0;
    while (s >> v) {
        out.push_back(v);
        if (s.peek() == ',') s.ignore();
    }
    return out;
}

// What an SVG document draws, as markup: its root's children without comments.
std::string drawing(const pugi::xml_node& svg) {
    std::ostringstream out;
    for (auto child : svg.children()) {
        if (child.type() != pugi::node_comment) child.print(out, "", pugi::format_raw);
    }
    return out.str();
}

// The font family that an SVG element is drawn with: its own or the nearest ancestor's, from the
// attribute or the style; empty when none is set.
std::string fontFamily(pugi::xml_node node) {
    static const std::regex inStyle(R"((^|;)\s*font-family\s*:\s*([^;]+))");
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        std::smatch m;
        const std::string style = node.attribute("style").value();
        if (std::regex_search(style, m, inStyle)) return m[2];
        if (node.attribute("font-family")) return node.attribute("font-family").value();
    }
    return {};
}

// ------------------------------------------------------------------------------------------ texts

TEST(LanguageFiles, EveryLanguageHoldsTheSameCollectionsAndTexts) {
    const Texts reference = readLanguage(kContent / "language" / "en" / "language.xml");
    for (const auto& id : kCollections) {
        EXPECT_TRUE(reference.count(id)) << "en lacks the collection " << id;
    }
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang);
        const Texts texts = readLanguage(kContent / "language" / lang / "language.xml");
        ASSERT_EQ(texts.size(), reference.size());
        for (const auto& [collection, list] : reference) {
            ASSERT_TRUE(texts.count(collection)) << collection;
            const auto& other = texts.at(collection);
            ASSERT_EQ(other.size(), list.size()) << collection;
            std::set<std::string> seen;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& [id, text] = other[i];
                EXPECT_EQ(id, list[i].first) << collection;
                EXPECT_TRUE(seen.insert(id).second) << "text " << id << " twice in " << collection;
                EXPECT_FALSE(text.empty()) << id << "@" << collection;
                // A translation that loses or renames a placeholder shows the raw tag or drops the nick.
                EXPECT_EQ(placeholders(text), placeholders(list[i].second)) << id << "@" << collection;
            }
        }
    }
}

TEST(LanguageFiles, AcknowledgementsAndPrivacyHaveTheirSingleText) {
    for (const std::string name : {"acknowledgements", "privacy"}) {
        const Texts texts = readLanguage(kContent / "language" / (name + ".xml"));
        ASSERT_EQ(texts.size(), 1u) << name;
        ASSERT_TRUE(texts.count(name)) << name;
        ASSERT_EQ(texts.at(name).size(), 1u) << name;
        EXPECT_EQ(texts.at(name)[0].first, name);
        EXPECT_GT(texts.at(name)[0].second.size(), 200u) << name;
    }
    const std::string ack = readLanguage(kContent / "language" / "acknowledgements.xml").at("acknowledgements")[0].second;
    for (const std::string credit : {"Amarante", "Arbutus Slab", "Philosopher", "PT Serif", "Open Font License",
                                     "SDL2", "cairo", "Pango", "HarfBuzz", "Fontconfig", "FreeType",
                                     "librsvg", "pugixml", "JSON for Modern C++", "libpng", "zlib"}) {
        EXPECT_NE(ack.find(credit), std::string::npos) << credit;
    }
}

// ------------------------------------------------------------------------------------------ styles

struct SheetCase {
    std::string sheet;                    ///< path below content/css
    std::vector<std::string> languages;   ///< the languages shown with it
};

// Names the case by its sheet in test output.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.sheet; }

class StyleSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(StyleSheets, DefineEveryStyleInTheAppsForm) {
    const auto rules = readSheet(kContent / "css" / GetParam().sheet);
    const Fonts fonts;
    ASSERT_EQ(fonts.count(), 4u);
    static const std::regex colour("#[0-9A-Fa-f]{6}");
    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    for (const auto& id : kStyleIds) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(rules.count(id));
        const auto& p = rules.at(id);
        ASSERT_TRUE(p.count("color") && p.count("font-family") && p.count("font-size") && p.count("text-align"));
        EXPECT_TRUE(std::regex_match(p.at("color"), colour)) << p.at("color");
        EXPECT_TRUE(std::regex_match(p.at("font-size"), number)) << p.at("font-size");
        if (p.count("leading")) {
            EXPECT_TRUE(std::regex_match(p.at("leading"), number)) << p.at("leading");
        }
        EXPECT_TRUE(std::set<std::string>({"left", "center", "right"}).count(p.at("text-align")));
        const auto list = families(p.at("font-family"));
        ASSERT_FALSE(list.empty());
        for (const auto& family : list) {
            EXPECT_TRUE(fonts.has(family)) << "unregistered family " << family;
        }
    }
}

TEST_P(StyleSheets, FontsCarryTheLettersOfTheirLanguages) {
    const auto rules = readSheet(kContent / "css" / GetParam().sheet);
    const Fonts fonts;
    std::set<char32_t> letters;
    std::set<char32_t> all;
    for (const auto& lang : GetParam().languages) {
        for (const auto& [collection, list] : readLanguage(kContent / "language" / lang / "language.xml")) {
            for (const auto& item : list) {
                for (char32_t c : codePoints(item.second)) {
                    if (c > 0x20) all.insert(c);
                    if (isLetter(c)) letters.insert(c);
                }
            }
        }
    }
    // The letters of the alphabets themselves, beyond what today's texts happen to use.
    for (const auto& lang : GetParam().languages) {
        const std::string alphabet = lang == "ru"   ? "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                     : lang == "lv" ? "āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ"
                                     : lang == "de" ? "äöüßÄÖÜ"
                                                    : "abcxyzABCXYZ";
        for (char32_t c : codePoints(alphabet)) letters.insert(c);
    }
    for (const auto& id : kStyleIds) {
        const auto list = families(rules.at(id).at("font-family"));
        ASSERT_FALSE(list.empty()) << id;
        // The first family draws every letter, so no word mixes two fonts.
        for (char32_t c : letters) {
            EXPECT_TRUE(fonts.covers(list.front(), c)) << id << ": " << list.front() << " lacks " << hex(c);
        }
        // The last family catches every character, so pango never reaches for a font of its own choice.
        for (char32_t c : all) {
            EXPECT_TRUE(fonts.covers(list.back(), c)) << id << ": " << list.back() << " lacks " << hex(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, StyleSheets,
                         ::testing::Values(SheetCase{"style.css", {"de", "en", "lv"}},
                                           SheetCase{"ru/style.css", {"ru"}}),
                         [](const ::testing::TestParamInfo<SheetCase>& param) {
                             return param.index == 0 ? "Common" : "Russian";
                         });

TEST(Fonts, AcknowledgementsAndPrivacyUseOnlyCharactersOfEveryFallback) {
    const Fonts fonts;
    for (const std::string name : {"acknowledgements", "privacy"}) {
        for (char32_t c : codePoints(readLanguage(kContent / "language" / (name + ".xml")).at(name)[0].second)) {
            if (c > 0x20) {
                EXPECT_TRUE(fonts.covers("PT Serif", c)) << name << " " << hex(c);
            }
        }
    }
}

// ------------------------------------------------------------------------------------------ pictures

TEST(Pictures, EveryScaleHoldsEveryPictureAtItsPointSize) {
    for (const auto& name : kPictures) {
        SCOPED_TRACE(name);
        const Png base(kBuiltImages / "1x" / (name + ".png"));
        ASSERT_TRUE(base.ok());
        for (const auto& scale : kScales) {
            const Png png(kBuiltImages / (scale + "x") / (name + ".png"));
            ASSERT_TRUE(png.ok()) << scale;
            const double s = std::stod(scale);
            EXPECT_EQ(png.width(), std::lround(base.width() * s)) << scale;
            EXPECT_EQ(png.height(), std::lround(base.height() * s)) << scale;
        }
    }
}

// ------------------------------------------------------------------------------------------ card faces

// The card ids of the shipped card data, in file order.
std::vector<std::string> deckIds() {
    std::vector<std::string> ids;
    pugi::xml_document doc;
    if (!doc.load_file((kContent / "config" / "card_config.xml").c_str())) return ids;
    for (auto card : doc.document_element().children("card")) ids.emplace_back(card.attribute("id").value());
    return ids;
}

bool isRedSuit(const std::string& id) {
    return id.find("_heart") != std::string::npos || id.find("_diamond") != std::string::npos;
}

// A pixel's colour channels (premultiplied, which is what an opaque ink pixel is anyway).
int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
bool redInk(std::uint32_t p) { return (p >> 24) > 200 && red(p) > green(p) + 80 && red(p) > blue(p) + 80; }
bool blackInk(std::uint32_t p) { return (p >> 24) > 200 && red(p) < 90 && green(p) < 90 && blue(p) < 90; }

// Counts the red and the black ink pixels of a box given in points of a face drawn at scale s.
std::pair<int, int> inkIn(const Png& png, double s, double x0, double y0, double x1, double y1) {
    int r = 0;
    int b = 0;
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s); ++y) {
        for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s); ++x) {
            r += redInk(png.pixel(x, y)) ? 1 : 0;
            b += blackInk(png.pixel(x, y)) ? 1 : 0;
        }
    }
    return {r, b};
}

TEST(CardFaces, EveryCardOfTheDeckHasOneFaceAtEveryScale) {
    const auto ids = deckIds();
    ASSERT_EQ(ids.size(), 26u);
    std::set<std::string> sources;
    for (const auto& entry : fs::directory_iterator(kArt / "cards")) {
        if (entry.path().extension() == ".svg") sources.insert(entry.path().stem().string());
    }
    EXPECT_EQ(sources, std::set<std::string>(ids.begin(), ids.end())) << "one source per card, named by its id";
    // Ten cards in the hand, each overlapped but the last, fit the smallest stage (480 points) less its 5-point
    // edge, on a phone (hand scale 0.7, half of each card shown) and elsewhere (0.5, three quarters shown).
    const Png ace(kBuiltImages / "1x" / "ace_club.png");
    ASSERT_TRUE(ace.ok());
    for (const auto& [scale, shown] : {std::pair{0.7, 0.5}, std::pair{0.5, 0.75}}) {
        EXPECT_LE(ace.width() * scale * (1 + 9 * shown), 480 - 5) << scale;
    }
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        for (const auto& scale : kScales) {
            const Png png(kBuiltImages / (scale + "x") / (id + ".png"));
            ASSERT_TRUE(png.ok()) << scale;
            const double s = std::stod(scale);
            // The hand's layout is made for faces of this size: ten of them fit a 480-point stage.
            EXPECT_EQ(png.width(), std::lround(120 * s)) << scale;
            EXPECT_EQ(png.height(), std::lround(168 * s)) << scale;
            // Round corners, an opaque face.
            EXPECT_LT(png.pixel(0, 0) >> 24, 0x40u) << scale;
            EXPECT_EQ(png.pixel(png.width() / 2, png.height() / 3) >> 24, 0xFFu) << scale;
        }
    }
}

// A hand card on a phone shows only the left half of its width: the index up there must carry the
// suit's colour and nothing of the other one, and the turned index must be at the other corner.
TEST(CardFaces, IndexesShowTheSuitsColourInBothCorners) {
    for (const auto& id : deckIds()) {
        SCOPED_TRACE(id);
        for (const auto& scale : {std::string("1"), std::string("2")}) {
            const Png png(kBuiltImages / (scale + "x") / (id + ".png"));
            ASSERT_TRUE(png.ok());
            const double s = std::stod(scale);
            const auto [r, b] = inkIn(png, s, 2, 2, 24, 48);
            const auto [tr, tb] = inkIn(png, s, 96, 120, 118, 166);
            const int area = static_cast<int>(22 * 46 * s * s);
            if (isRedSuit(id)) {
                EXPECT_GT(r, area / 8) << scale;
                EXPECT_EQ(b, 0) << scale;
                EXPECT_GT(tr, area / 8) << scale;
            } else {
                EXPECT_GT(b, area / 8) << scale;
                EXPECT_EQ(r, 0) << scale;
                EXPECT_GT(tb, area / 8) << scale;
            }
        }
    }
}

// Two cards whose indexes look alike cannot be told apart in a fanned hand.
TEST(CardFaces, NoTwoCardsShareTheirIndex) {
    const auto ids = deckIds();
    std::vector<std::unique_ptr<Png>> faces;
    for (const auto& id : ids) faces.push_back(std::make_unique<Png>(kBuiltImages / "1x" / (id + ".png")));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_TRUE(faces[i]->ok()) << ids[i];
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            int differing = 0;
            for (int y = 2; y < 48; ++y) {
                for (int x = 2; x < 24; ++x) {
                    const auto a = faces[i]->pixel(x, y);
                    const auto b = faces[j]->pixel(x, y);
                    const int d = std::abs(red(a) - red(b)) + std::abs(green(a) - green(b)) + std::abs(blue(a) - blue(b));
                    differing += d > 150 ? 1 : 0;
                }
            }
            EXPECT_GT(differing, 25) << ids[i] << " and " << ids[j];
        }
    }
}

// The court cards carry drawn figures, the number cards their pips: a face with as little ink as
// an empty card lost its drawing.
TEST(CardFaces, EveryFaceCarriesItsDrawing) {
    for (const auto& id : deckIds()) {
        const Png png(kBuiltImages / "1x" / (id + ".png"));
        ASSERT_TRUE(png.ok()) << id;
        int ink = 0;
        for (int y = 50; y < 118; ++y) {
            for (int x = 26; x < 94; ++x) {
                const auto p = png.pixel(x, y);
                ink += (red(p) + green(p) + blue(p) < 3 * 200) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 68 * 68 / 10) << id;
    }
}

// The table and the box are laid out from their pictures' sizes: these are the sizes that keep the
// nick readable under a played card and the cards' lower halves inside the box.
TEST(Pictures, TableAndBoxFitTheCardsTheyHold) {
    const auto size = [](const std::string& name) {
        const Png png(kBuiltImages / "1x" / (name + ".png"));
        EXPECT_TRUE(png.ok()) << name;
        return std::pair<double, double>(png.width(), png.height());
    };
    const auto [faceW, faceH] = size("ace_spade");
    const auto [plateW, plateH] = size("table_bg");
    const auto [crownW, crownH] = size("crown");
    const auto [titleW, titleH] = size("table_title_upper");
    // The table places its plates 58 points apart and scales a played card to the plate's width.
    EXPECT_EQ(plateW, 58);
    EXPECT_LE(crownW, plateW);
    EXPECT_EQ(size("table_title_selected"), size("table_title_upper"));
    EXPECT_EQ(titleW, plateW);
    EXPECT_EQ(size("table_bg_highlight"), size("table_bg"));
    const double playedH = faceH * plateW / faceW;
    EXPECT_LE(playedH, plateH - titleH) << "a played card would cover the nick";
    (void)crownH;
    EXPECT_LE(size("table_bg_sign").first, plateW);

    // The box: two hand cards side by side at the largest hand scale, their lower halves behind the front,
    // and a lid that covers the open inside.
    const auto [frontW, frontH] = size("front");
    const auto [openW, openH] = size("opened");
    const auto [lidW, lidH] = size("closed");
    const double handW = faceW * 0.7;
    const double handH = faceH * 0.7;
    EXPECT_GE(frontW, 2 * handW + 3 * 8);
    EXPECT_GE(frontH, std::ceil(handH / 2));
    EXPECT_EQ(openW, frontW);
    EXPECT_EQ(lidW, frontW);
    EXPECT_GE(lidH - 3, openH);
    EXPECT_LE(size("roll_over").first, openW);
    EXPECT_LE(size("roll_over").second, openH);
}

struct Slices {
    std::string name;
    double x, y, w, h;   ///< nine-slice grid in points; a three-slice has x = first, w = second, y = h = 0
};

TEST(Pictures, ThemeGridsLieWithinTheirTextures) {
    const std::vector<Slices> cases = {
        {"button", 3, 3, 38, 16}, {"button_highlight", 3, 3, 38, 16}, {"button_disabled", 3, 3, 38, 16},
        {"popup", 8, 31, 186, 178}, {"log_panel_bg", 15, 15, 5, 70}, {"inbox_panel_bg", 15, 15, 5, 70},
        {"info_panel_bg", 15, 15, 5, 70}, {"menu_button", 34, 0, 20, 0}, {"menu_button_highlight", 34, 0, 20, 0},
        {"log_button", 1, 0, 40, 0}, {"info_button", 1, 0, 40, 0}, {"inbox_button", 1, 0, 40, 0},
        {"switch_highlight_bg", 7, 0, 30, 0}, {"switch_bg", 1, 0, 29, 0}};
    for (const auto& c : cases) {
        const Png png(kBuiltImages / "1x" / (c.name + ".png"));
        ASSERT_TRUE(png.ok()) << c.name;
        EXPECT_LT(c.x + c.w, png.width()) << c.name;
        EXPECT_LT(c.y + c.h, png.height()) << c.name;
    }
    // The dialog frame centres its close button in the header: a taller button would leave the frame.
    const Png close(kBuiltImages / "1x" / "popup_close_button.png");
    EXPECT_LE(close.height(), 31 - 8);
}

// Two pictures that the app shows as halves meeting at the stage's centre, each scaled to the
// stage height: the background and the lite edition's advertisement.
struct HalvesCase {
    std::string folder;   ///< folder below art/ and below the built content/img
    std::string name;     ///< file stem: <name>_{left,right}.svg, <name>_{n}x_{left,right}.png
};

// Names the case by its picture in test output.
void PrintTo(const HalvesCase& c, std::ostream* os) { *os << c.name; }

class PictureHalves : public ::testing::TestWithParam<HalvesCase> {};

TEST_P(PictureHalves, AreOpaqueAndMeetWithoutASeam) {
    const fs::path dir = kBuiltImages / GetParam().folder;
    const std::string& name = GetParam().name;
    const Png base(dir / (name + "_1x_left.png"));
    ASSERT_TRUE(base.ok());
    // Each half fills half of screens up to 2.4 : 1 once it is scaled to the stage height.
    EXPECT_GE(base.width() * 5, base.height() * 6);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Png left(dir / (name + "_" + std::to_string(n) + "x_left.png"));
        const Png right(dir / (name + "_" + std::to_string(n) + "x_right.png"));
        ASSERT_TRUE(left.ok() && right.ok());
        EXPECT_EQ(left.width(), base.width() * n);
        EXPECT_EQ(left.height(), base.height() * n);
        EXPECT_EQ(right.width(), left.width());
        EXPECT_EQ(right.height(), left.height());
        // Drawn without blending: any transparent pixel would show what lay below.
        for (const Png* half : {&left, &right}) {
            for (int y = 0; y < half->height(); y += 7) {
                for (int x = 0; x < half->width(); x += 7) {
                    ASSERT_EQ(half->pixel(x, y) >> 24, 0xFFu) << x << "," << y;
                }
            }
        }
        // The two edges that meet at the stage's centre carry the same colours.
        for (int shift : {0, 8, 16}) {
            double a = 0;
            double b = 0;
            for (int y = 0; y < left.height(); ++y) {
                a += (left.pixel(left.width() - 1, y) >> shift) & 0xFF;
                b += (right.pixel(0, y) >> shift) & 0xFF;
            }
            EXPECT_NEAR(a / left.height(), b / right.height(), 3.0) << "channel " << shift;
        }
    }
}

// The halves are two views of one scene: an edit made to one source only would tear the picture
// apart where the seam check cannot see it.
TEST_P(PictureHalves, SourcesAreTwoViewsOfOneScene) {
    const fs::path dir = kArt / GetParam().folder;
    pugi::xml_document left;
    pugi::xml_document right;
    ASSERT_TRUE(left.load_file((dir / (GetParam().name + "_left.svg")).c_str()));
    ASSERT_TRUE(right.load_file((dir / (GetParam().name + "_right.svg")).c_str()));
    const pugi::xml_node l = left.document_element();
    const pugi::xml_node r = right.document_element();
    const double w = l.attribute("width").as_double();
    const double h = l.attribute("height").as_double();
    ASSERT_GT(w, 0.0);
    ASSERT_GT(h, 0.0);
    EXPECT_EQ(viewBox(l), (std::vector<double>{0, 0, w, h}));
    EXPECT_EQ(viewBox(r), (std::vector<double>{w, 0, w, h}));
    EXPECT_EQ(r.attribute("width").as_double(), w);
    EXPECT_EQ(r.attribute("height").as_double(), h);
    EXPECT_EQ(drawing(l), drawing(r));
}

INSTANTIATE_TEST_SUITE_P(Content, PictureHalves,
                         ::testing::Values(HalvesCase{"background", "bg"}, HalvesCase{"ad", "ad"}),
                         [](const ::testing::TestParamInfo<HalvesCase>& param) {
                             return param.index == 0 ? "Background" : "Advertisement";
                         });

// Every text of the art is drawn in the app's own fonts: the rasteriser knows no others and would
// silently take any registered font for an unknown family, or a fallback font for a missing letter.
TEST(Pictures, TextsOfTheArtUseTheAppsFontsAndTheirLetters) {
    const Fonts fonts;
    ASSERT_EQ(fonts.count(), 4u);
    int texts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        if (entry.path().extension() != ".svg") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        for (const auto& found : doc.select_nodes("//*[local-name()='text']")) {
            const pugi::xml_node text = found.node();
            ++texts;
            const auto list = families(fontFamily(text));
            ASSERT_FALSE(list.empty()) << entry.path() << ": a text without a font family";
            for (const auto& family : list) {
                EXPECT_TRUE(fonts.has(family)) << entry.path() << ": unregistered family " << family;
            }
            std::string content;
            for (const auto& piece : text.select_nodes(".//text()")) content += piece.node().value();
            for (char32_t c : codePoints(content)) {
                if (c > 0x20) {
                    EXPECT_TRUE(fonts.covers(list.front(), c)) << entry.path() << ": " << list.front() << " lacks "
                                                               << hex(c);
                }
            }
        }
    }
    EXPECT_GT(texts, 0);
}

// A picture is the same in every language, so any words it drew would stay untranslated: the app writes those
// over it from the language files. The art may draw only the game's name, the same in every language, and the
// cards' corner indexes.
TEST(Pictures, TheArtDrawsNoWordsButTheGamesName) {
    static const std::regex allowed("Vesk|VESK|[0-9]{1,2}|[AKQJ]");
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        if (entry.path().extension() != ".svg") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        for (const auto& found : doc.select_nodes("//*[local-name()='text']")) {
            std::string content;
            for (const auto& piece : found.node().select_nodes(".//text()")) content += piece.node().value();
            EXPECT_TRUE(std::regex_match(content, allowed)) << entry.path() << ": \"" << content << "\"";
        }
    }
}

}  // namespace
