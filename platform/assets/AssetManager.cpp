/*
 * Queued paths become textures, XML documents and byte arrays kept in maps by file stem, loaded in
 * short slices on the clock so that drawing goes on between them. enqueue() resolves paths and
 * weighs the files, loadQueue() moves them into the running list, and step() works through that
 * list, reschedules itself and reports progress. Atlases wait for the last step, since an atlas
 * may be read before its picture. Pictures can also wait as maker functions, which getTexture()
 * turns into textures at the first lookup. Later recreation of pixels goes through closures that
 * hold a path or a maker, not the manager.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/assets/ImageDecoder.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vesk::platform {

namespace fs = std::filesystem;

namespace {

// tolower is undefined for negative values, so each char passes through unsigned char first.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Work done in one clock step before the loop gets to draw again, and the pause until the next step (a frame;
// a step due at once would run within the same clock advance).
constexpr double kStepBudgetMs = 12.0;
constexpr double kStepPauseMs = 16.0;

}  // namespace

// A scale that is zero, negative or NaN fails the comparison and becomes 1.
AssetManager::AssetManager(double scaleFactor, std::vector<std::string> roots, Clock& clock)
    : scaleFactor_(scaleFactor > 0.0 ? scaleFactor : 1.0), roots_(std::move(roots)), clock_(clock) {
    if (roots_.empty()) roots_ = defaultRoots();
}

AssetManager::~AssetManager() {
    *alive_ = false;
    // The scheduled step captures this, so it must not outlive the manager. Cancelling removes it
    // from the clock, and the weak pointer it checks expires along with alive_.
    if (task_ != 0) clock_.cancel(task_);
}

// The order is the search order of resolve(): a file in the folder from the environment hides one
// of the same relative path beside the program, which in turn hides one in the working folder.
std::vector<std::string> AssetManager::defaultRoots() {
    std::vector<std::string> roots;
    if (const char* dir = std::getenv("VESK_APP_DIR"); dir != nullptr && *dir != '\0') roots.emplace_back(dir);
    // SDL hands over a string that the caller must release, hence the copy and the SDL_free.
    if (char* base = SDL_GetBasePath()) {
        roots.emplace_back(base);
        SDL_free(base);
    }
    std::error_code ec;
    roots.push_back(fs::current_path(ec).string());
    return roots;
}

// An empty string means not found. An absolute path is tested as it stands and never tried under
// the roots. The error_code overloads make a folder that cannot be examined count as a miss
// instead of throwing.
std::string AssetManager::resolve(const std::string& path) const {
    std::error_code ec;
    if (fs::path(path).is_absolute()) return fs::exists(path, ec) ? path : "";
    for (const auto& root : roots_) {
        fs::path p = fs::path(root) / path;
        if (fs::exists(p, ec)) return p.string();
    }
    return "";
}

void AssetManager::enqueue(const std::string& path) {
    const std::string found = resolve(path);
    if (found.empty()) {
        // Counted in the progress and reported when its turn comes.
        queue_.push_back({path, fs::path(path).stem().string(), false});
        return;
    }
    std::error_code ec;
    if (fs::is_directory(found, ec)) {
        // Directory iteration has no defined order, so the files are collected and sorted first.
        // That also settles which of two files with the same stem wins: the later path in sort
        // order replaces the earlier. Only a file's own name is tested for a leading dot, not the
        // folders above it.
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(found, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().filename().string().front() != '.') files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& f : files) queue_.push_back({f.string(), f.stem().string(), true, weightOf(f.string())});
        return;
    }
    queue_.push_back({found, fs::path(found).stem().string(), true, weightOf(found)});
}

void AssetManager::setPicturesOnDemand(bool on) { picturesOnDemand_ = on; }

// The added 1 keeps an empty file from weighing nothing. Files of 0 and 999 bytes weigh 1 and
// 1000, so the first one done moves the bar to 1/1001. A file whose size cannot be read also
// weighs 1.
double AssetManager::weightOf(const std::string& path) const {
    // A picture left for later costs the loading next to nothing.
    if (picturesOnDemand_ && ImageDecoder::formatOf(path) != ImageDecoder::Format::Unknown) return 1.0;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 1.0 : static_cast<double>(size) + 1.0;
}

void AssetManager::addOnDemand(const std::string& path) {
    const std::string found = resolve(path);
    const std::string name = fs::path(path).stem().string();
    if (found.empty()) {
        std::fprintf(stderr, "assets: %s not found\n", path.c_str());
        return;
    }
    if (ImageDecoder::formatOf(found) == ImageDecoder::Format::Unknown) {
        std::fprintf(stderr, "assets: %s is not a readable picture: its name gives no picture format\n", path.c_str());
        return;
    }
    // The closure takes the path and the scale by value and does not capture this, so it depends
    // on nothing in the manager when it runs.
    const double scale = scaleFactor_;
    onDemand_[name] = [found, scale] { return loadPicture(found, scale); };
}

void AssetManager::addOnDemand(const std::string& name, std::function<std::shared_ptr<Texture>()> make) {
    if (!make) return;
    // getTexture() looks in textures_ first, so a texture already made under this name would hide
    // the new maker.
    textures_.erase(name);
    onDemand_[name] = std::move(make);
}

std::shared_ptr<Texture> AssetManager::loadPicture(const std::string& path, double scale) {
    Bytes data;
    if (!readFile(path, data)) {
        std::fprintf(stderr, "assets: cannot read %s\n", path.c_str());
        return nullptr;
    }
    const auto format = ImageDecoder::formatOf(path);
    if (format != ImageDecoder::Format::Png) return decodePicture(data, path, scale);
    // A whole PNG's size is in its header: the texture exists at once, its pixels are decoded when it is first
    // drawn (a deck's faces are looked up long before a game shows them).
    std::string why;
    if (!ImageDecoder::checkPng(data, why)) {
        std::fprintf(stderr, "assets: %s is not a readable picture: %s\n", path.c_str(), why.c_str());
        return nullptr;
    }
    // These reads rely on checkPng() having passed: it requires a 13-byte IHDR chunk straight
    // after the 8-byte signature, which puts the width at bytes 16 to 19 and the height at 20 to
    // 23. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
    auto bigEndian = [&data](std::size_t at) {
        return static_cast<int>((std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
                                (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]});
    };
    const int width = bigEndian(16);
    const int height = bigEndian(20);
    // The closure keeps the path rather than the bytes, so the file's contents are freed on return
    // and read again when pixels are wanted. If the file has gone or no longer decodes by then,
    // the result is an empty vector.
    auto source = TextureSource::deferred(width, height, scale, [path, scale]() -> std::vector<std::uint32_t> {
        Bytes again;
        if (!readFile(path, again)) return {};
        auto decoded = ImageDecoder::decode(again, ImageDecoder::Format::Png, scale, path);
        return decoded ? decoded->source()->pixels() : std::vector<std::uint32_t>{};
    });
    return std::make_shared<Texture>(source);
}

std::shared_ptr<Texture> AssetManager::decodePicture(const Bytes& data, const std::string& path, double scale) {
    const auto format = ImageDecoder::formatOf(path);
    auto texture = ImageDecoder::decode(data, format, scale, path);
    if (!texture) return nullptr;
    // Once on the GPU the pixels go; the file makes them again when they are needed (a lost GPU context).
    texture->source()->setReload([path, format, scale]() -> std::vector<std::uint32_t> {
        Bytes again;
        if (!readFile(path, again)) return {};
        auto decoded = ImageDecoder::decode(again, format, scale, path);
        return decoded ? decoded->source()->pixels() : std::vector<std::uint32_t>{};
    });
    return texture;
}

void AssetManager::loadQueue(std::function<void(double ratio)> onProgress) {
    // Items are appended, not assigned, because a load may be under way. step() reads the list's
    // size anew on each pass, so it simply carries on into the added items. The newest callback
    // takes over from the earlier one, and the ratio it hears may drop, as the total weight has
    // grown.
    for (auto& item : queue_) loadingItems_.push_back(std::move(item));
    queue_.clear();
    onProgress_ = std::move(onProgress);
    if (loading_) return;
    loading_ = true;
    loadedCount_ = 0;
    std::weak_ptr<bool> alive = alive_;
    // Even an empty queue goes through one step, which finds nothing to do and reports 1, so the
    // callback is not called from inside loadQueue().
    task_ = clock_.callLater(0, [this, alive] {
        if (!alive.expired()) step();
    });
}

// Assets already loaded stay in their maps. Atlas documents read so far stay too, but their
// entries are not cut into textures, since the pending names are dropped.
void AssetManager::purgeQueue() {
    queue_.clear();
    loadingItems_.clear();
    if (task_ != 0) clock_.cancel(task_);
    task_ = 0;
    loading_ = false;
    loadedCount_ = 0;
    pendingAtlases_.clear();
}

void AssetManager::step() {
    // This task has fired, so its id must not be cancelled later by purgeQueue() or the
    // destructor.
    task_ = 0;
    const auto start = std::chrono::steady_clock::now();
    while (loadedCount_ < loadingItems_.size()) {
        loadItem(loadingItems_[loadedCount_]);
        ++loadedCount_;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The time is checked after an item, so each step finishes at least one, however slow.
        // With items of 5 ms the step stops after the third, at 15 ms.
        if (ms > kStepBudgetMs) break;
    }
    const std::size_t total = loadingItems_.size();
    auto progress = onProgress_;
    if (loadedCount_ < total) {
        // The share of the bytes read, so that the bar moves with the work; never 1 before the end.
        double done = 0.0, all = 0.0;
        for (std::size_t i = 0; i < total; ++i) {
            all += loadingItems_[i].weight;
            if (i < loadedCount_) done += loadingItems_[i].weight;
        }
        const double ratio = std::min(0.999, all > 0.0 ? done / all : 0.0);
        // From the horizon: however long the clock's catching up, a frame is drawn before the next step.
        std::weak_ptr<bool> alive = alive_;
        task_ = clock_.callAt(clock_.horizon() + kStepPauseMs, [this, alive] {
            if (!alive.expired()) step();
        });
        // The callback comes after the next step is scheduled and task_ is set, so a purgeQueue()
        // made from within it finds that task and cancels it.
        if (progress) progress(ratio);
        return;
    }
    finishAtlases();
    // The state is reset before the final report, so that a callback which calls loadQueue() again
    // starts a fresh load instead of joining a finished one.
    loadingItems_.clear();
    loadedCount_ = 0;
    loading_ = false;
    if (progress) progress(1.0);
}

void AssetManager::loadItem(const Item& item) {
    if (!item.found) {
        std::fprintf(stderr, "assets: %s not found\n", item.path.c_str());
        return;
    }
    Bytes data;
    // A picture left for later is not even read here. If its file turns out to be unreadable,
    // loadPicture() reports that at the first lookup.
    const bool later = picturesOnDemand_ && ImageDecoder::formatOf(item.path) != ImageDecoder::Format::Unknown;
    if (!later && !readFile(item.path, data)) {
        std::fprintf(stderr, "assets: cannot read %s\n", item.path.c_str());
        return;
    }
    const std::string ext = lower(fs::path(item.path).extension().string());
    if (picturesOnDemand_ && ImageDecoder::formatOf(item.path) != ImageDecoder::Format::Unknown) {
        if (textures_.contains(item.name) || onDemand_.contains(item.name)) {
            std::fprintf(stderr, "assets: the texture name \"%s\" was in use; replaced\n", item.name.c_str());
            // The old texture has to go, or lookups would keep returning it and never reach the
            // new loader.
            textures_.erase(item.name);
        }
        const double scale = scaleFactor_;
        onDemand_[item.name] = [path = item.path, scale] { return loadPicture(path, scale); };
        return;
    }
    if (ImageDecoder::formatOf(item.path) != ImageDecoder::Format::Unknown) {
        if (auto texture = decodePicture(data, item.path, scaleFactor_)) addTexture(item.name, texture);
        return;
    }
    if (ext == ".xml") {
        auto xml = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result result = xml->load_buffer(data.data(), data.size());
        if (!result) {
            std::fprintf(stderr, "assets: %s is not valid XML (%s at byte %lld)\n", item.path.c_str(),
                         result.description(), static_cast<long long>(result.offset));
            return;
        }
        addXml(item.name, xml);
        // The root element alone marks an atlas, whatever the file is called. The document stays
        // available through getXml() as well.
        if (std::string(xml->document_element().name()) == "TextureAtlas") pendingAtlases_.push_back(item.name);
        return;
    }
    addByteArray(item.name, std::make_shared<const Bytes>(std::move(data)));
}

void AssetManager::finishAtlases() {
    // Atlases are made at the end, when their pictures have surely been loaded too.
    for (const auto& name : pendingAtlases_) {
        if (auto xml = getXml(name)) makeAtlas(name, *xml);
    }
    pendingAtlases_.clear();
}

// The picture is found by the stem of imagePath, so "sheets/cards.png" looks up "cards"; a picture
// still on demand is made by that lookup. Entries share the picture's texture and are registered
// under their own names, in the same map as whole pictures.
void AssetManager::makeAtlas(const std::string& name, const pugi::xml_document& xml) {
    const pugi::xml_node root = xml.document_element();
    const std::string image = fs::path(root.attribute("imagePath").as_string()).stem().string();
    auto texture = getTexture(image);
    if (!texture) {
        std::fprintf(stderr, "assets: the atlas %s has no picture \"%s\"\n", name.c_str(), image.c_str());
        return;
    }
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        const std::string subName = sub.attribute("name").as_string();
        const double s = texture->scale();
        // The document gives pixels, while regions are in points. At scale 2, an entry with x 64
        // and width 128 starts at 32 and is 64 wide. A missing attribute reads as 0 or an empty
        // name, which the next check skips.
        const Rectangle region{sub.attribute("x").as_double() / s, sub.attribute("y").as_double() / s,
                               sub.attribute("width").as_double() / s, sub.attribute("height").as_double() / s};
        if (subName.empty() || region.isEmpty()) {
            std::fprintf(stderr, "assets: the atlas %s has an entry without name or size\n", name.c_str());
            continue;
        }
        addTexture(subName, Texture::fromTexture(texture, region));
    }
}

bool AssetManager::readFile(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg() gives -1 on failure, which must not reach resize() as a huge unsigned size. An empty
    // file is no failure: it yields true and an empty buffer.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
    return static_cast<bool>(in) || in.eof();
}

// Although const, a lookup can move a name from onDemand_ to textures_, which is why both maps are
// mutable.
std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto wanted = onDemand_.find(name);
    if (wanted == onDemand_.end()) return nullptr;
    // The maker is taken out and its entry erased before it runs, so a maker that asks for its own
    // name gets null instead of recursing, and changes it makes to the map cannot disturb this
    // lookup. If it returns null, the name is forgotten and not tried again.
    auto make = std::move(wanted->second);
    onDemand_.erase(wanted);
    auto texture = make();
    if (!texture) return nullptr;
    // A source that already knows how to reload, as those from decodePicture() do, keeps its own
    // way. Render targets are left without one.
    if (auto source = texture->source(); source && !source->canReload() && !source->isRenderTarget()) {
        // Made once more, the same way, when the GPU copy has to be rebuilt.
        source->setReload([make]() -> std::vector<std::uint32_t> {
            auto again = make();
            return again ? again->source()->pixels() : std::vector<std::uint32_t>{};
        });
    }
    textures_[name] = texture;
    return texture;
}

// Names still waiting on demand are listed without being made. One present in both maps appears
// once.
std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& [name, tex] : textures_) {
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(name);
    }
    for (const auto& [name, path] : onDemand_) {
        if (name.compare(0, prefix.size(), prefix) == 0 && !textures_.contains(name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Works on a copied list of names, because getTexture() changes both maps as it goes. Asking
    // for a prefix therefore makes every waiting texture under it; those whose maker fails are
    // left out.
    for (const auto& name : getTextureNames(prefix)) {
        if (auto texture = getTexture(name)) out.push_back(texture);
    }
    return out;
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    if (textures_.contains(name)) std::fprintf(stderr, "assets: the texture name \"%s\" was in use; replaced\n", name.c_str());
    if (verbose_) std::fprintf(stderr, "assets: texture \"%s\"\n", name.c_str());
    textures_[name] = std::move(texture);
}

void AssetManager::removeTexture(const std::string& name) {
    textures_.erase(name);
    // Without this, a maker still registered under the name would bring a texture back at the next
    // lookup.
    onDemand_.erase(name);
}

std::shared_ptr<pugi::xml_document> AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it != xmls_.end() ? it->second : nullptr;
}

void AssetManager::addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml) {
    if (!xml) return;
    if (xmls_.contains(name)) std::fprintf(stderr, "assets: the XML name \"%s\" was in use; replaced\n", name.c_str());
    if (verbose_) std::fprintf(stderr, "assets: XML \"%s\"\n", name.c_str());
    xmls_[name] = std::move(xml);
}

void AssetManager::removeXml(const std::string& name) { xmls_.erase(name); }

std::shared_ptr<const AssetManager::Bytes> AssetManager::getByteArray(const std::string& name) const {
    auto it = bytes_.find(name);
    return it != bytes_.end() ? it->second : nullptr;
}

void AssetManager::addByteArray(const std::string& name, std::shared_ptr<const Bytes> bytes) {
    if (!bytes) return;
    if (bytes_.contains(name)) std::fprintf(stderr, "assets: the byte array name \"%s\" was in use; replaced\n", name.c_str());
    if (verbose_) std::fprintf(stderr, "assets: byte array \"%s\"\n", name.c_str());
    bytes_[name] = std::move(bytes);
}

void AssetManager::removeByteArray(const std::string& name) { bytes_.erase(name); }

void AssetManager::purge() {
    // The load is stopped first, so that no later step refills the maps emptied below.
    purgeQueue();
    textures_.clear();
    onDemand_.clear();
    xmls_.clear();
    bytes_.clear();
}

}  // namespace vesk::platform
