#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Clock.hpp"
#include "platform/display/Texture.hpp"

namespace vesk::platform {

// Loads the app's content: files and whole folders (with their subfolders) of the application directory are
// queued, then loaded a few at a time on the app clock, so the frame loop keeps drawing while it works. Each asset
// is named by its file name without extension: pictures (.png) become textures at the manager's scale
// factor, XML files documents (a texture atlas document also makes one texture per entry of its picture), and
// any other file a byte array. A file that is missing or cannot be read is left out and reported on standard
// error; the progress still reaches exactly 1.
class AssetManager {
public:
    // The contents of a file that is neither a picture nor XML.
    using Bytes = std::vector<std::uint8_t>;

    // `scaleFactor`: pixels per point of the textures loaded; `roots`: folders in which relative paths are looked
    // up, first match wins (defaultRoots() when empty).
    explicit AssetManager(double scaleFactor = 1.0, std::vector<std::string> roots = {}, Clock& clock = Clock::main());
    // Stops a running load.
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // The folders searched by default: $VESK_APP_DIR if set, the program's folder, the working folder.
    static std::vector<std::string> defaultRoots();

    // Pixels per point of the textures it loads.
    double scaleFactor() const { return scaleFactor_; }
    // Reports each asset added, under a debugging runtime.
    void setVerbose(bool on) { verbose_ = on; }

    // Queues a file or every file of a folder (and its subfolders, in name order).
    void enqueue(const std::string& path);
    // The files waiting for the next load.
    std::size_t numQueuedAssets() const { return queue_.size(); }
    // With this on, the queue's pictures are decoded when each is first asked for, not while the queue loads:
    // only what is shown is ever decoded, and the loading is over sooner.
    void setPicturesOnDemand(bool on);
    // Registers a picture that is decoded only when its texture is first asked for (nothing shows it at start),
    // or a texture under a name that `make` draws when it is first asked for.
    void addOnDemand(const std::string& path);
    void addOnDemand(const std::string& name, std::function<std::shared_ptr<Texture>()> make);
    // Loads the queue over the following clock steps, each after a frame; `onProgress` hears the share of the
    // bytes loaded, ending with exactly 1.
    // A call while loading adds the new queue to the running load.
    void loadQueue(std::function<void(double ratio)> onProgress);
    // Whether a load is running.
    bool isLoading() const { return loading_; }
    // Drops the queue and stops a running load (its progress then never reaches 1).
    void purgeQueue();

    // The texture of a name, or null.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every texture whose name starts with the prefix, by name.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    // The names of those textures, in order.
    std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
    // Adds or replaces a texture under a name, and drops one.
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void removeTexture(const std::string& name);

    // XML documents by name: get (null when none), add or replace, drop.
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const;
    void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml);
    void removeXml(const std::string& name);

    // Other files by name: get (null when none), add or replace, drop.
    std::shared_ptr<const Bytes> getByteArray(const std::string& name) const;
    void addByteArray(const std::string& name, std::shared_ptr<const Bytes> bytes);
    void removeByteArray(const std::string& name);

    // Drops every asset and the queue.
    void purge();

    // Reads a whole file; false when it cannot.
    static bool readFile(const std::string& path, Bytes& out);
    // A picture file, or its bytes, as a texture at that scale whose pixels can be made again from the file (so
    // the renderer lets them go once uploaded); null with a diagnostic when it cannot be read.
    static std::shared_ptr<Texture> loadPicture(const std::string& path, double scale);
    static std::shared_ptr<Texture> decodePicture(const Bytes& data, const std::string& path, double scale);

private:
    struct Item {
        std::string path;  // resolved, or the path as given when it was not found
        std::string name;
        bool found = true;
        double weight = 1.0;  // its share of the progress: the file's size
    };

    double weightOf(const std::string& path) const;

    std::string resolve(const std::string& path) const;
    void step();
    void loadItem(const Item& item);
    void makeAtlas(const std::string& name, const pugi::xml_document& xml);
    void finishAtlases();

    double scaleFactor_;
    std::vector<std::string> roots_;
    Clock& clock_;
    bool verbose_ = false;
    bool picturesOnDemand_ = false;
    std::vector<Item> queue_;
    std::vector<Item> loadingItems_;
    std::size_t loadedCount_ = 0;
    bool loading_ = false;
    Clock::TaskId task_ = 0;
    std::function<void(double)> onProgress_;
    std::vector<std::string> pendingAtlases_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Textures are made on first request from the pictures registered on demand.
    mutable std::map<std::string, std::shared_ptr<Texture>> textures_;
    mutable std::map<std::string, std::function<std::shared_ptr<Texture>()>> onDemand_;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> xmls_;
    std::map<std::string, std::shared_ptr<const Bytes>> bytes_;
};

}  // namespace vesk::platform
