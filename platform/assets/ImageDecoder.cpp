#include "platform/assets/ImageDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vesk::platform {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length and type ahead of each chunk's data, and with the checksum after it.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kChunkFrame = 12;

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool checkJpeg(const ImageDecoder::Bytes& data, std::string& why) {
    // Start of image and the first marker; the decoder itself ends a short file with its own end marker.
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
        why = "it does not start as a JPEG file";
        return false;
    }
    return true;
}

}  // namespace

ImageDecoder::Format ImageDecoder::formatOf(const std::string& fileName) {
    const std::string ext = lower(std::filesystem::path(fileName).extension().string());
    if (ext == ".png") return Format::Png;
    if (ext == ".jpg" || ext == ".jpeg") return Format::Jpeg;
    return Format::Unknown;
}

bool ImageDecoder::checkPng(const Bytes& data, std::string& why) {
    if (data.size() < sizeof kPngSignature || std::memcmp(data.data(), kPngSignature, sizeof kPngSignature) != 0) {
        why = "it does not start with the PNG signature";
        return false;
    }
    std::size_t at = sizeof kPngSignature;
    bool first = true;
    bool sawData = false;
    while (true) {
        if (data.size() - at < kChunkHead) {
            why = "it ends inside a chunk header at byte " + std::to_string(at);
            return false;
        }
        const std::uint32_t length = bigEndian32(&data[at]);
        const std::string type(reinterpret_cast<const char*>(&data[at + 4]), 4);
        // Compared without adding, so a huge length cannot wrap around.
        const std::size_t left = data.size() - at;
        if (left < kChunkFrame || length > left - kChunkFrame) {
            why = "its chunk \"" + type + "\" at byte " + std::to_string(at) + " claims " + std::to_string(length) +
                  " bytes, more than the file holds";
            return false;
        }
        const std::uint8_t* body = &data[at + 8];
        if (first) {
            if (type != "IHDR" || length != 13) {
                why = "it does not begin with a picture header";
                return false;
            }
            const std::uint32_t w = bigEndian32(body);
            const std::uint32_t h = bigEndian32(body + 4);
            if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE || std::uint64_t{w} * h > MAX_PIXELS) {
                why = "its header gives the size " + std::to_string(w) + " x " + std::to_string(h);
                return false;
            }
            first = false;
        }
        if (type == "IDAT") sawData = true;
        at += kChunkFrame + length;
        if (type == "IEND") break;
    }
    if (!sawData) {
        why = "it holds no picture data";
        return false;
    }
    return true;
}

std::shared_ptr<Texture> ImageDecoder::decode(const Bytes& data, Format format, double scale, const std::string& what) {
    std::string why;
    bool whole = false;
    switch (format) {
        case Format::Png: whole = checkPng(data, why); break;
        case Format::Jpeg: whole = checkJpeg(data, why); break;
        case Format::Unknown: why = "its name gives no picture format"; break;
    }
    if (!whole) {
        std::fprintf(stderr, "assets: %s is not a readable picture: %s\n", what.c_str(), why.c_str());
        return nullptr;
    }
    SDL_RWops* rw = data.size() <= static_cast<std::size_t>(INT32_MAX)
                        ? SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()))
                        : nullptr;
    if (rw == nullptr) {
        std::fprintf(stderr, "assets: %s is not a readable picture: %s\n", what.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* loaded = format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) {
        std::fprintf(stderr, "assets: %s is not a readable picture: %s\n", what.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        std::fprintf(stderr, "assets: cannot convert %s: %s\n", what.c_str(), SDL_GetError());
        return nullptr;
    }
    const int w = argb->w, h = argb->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Premultiplied, as everything the renderer draws.
    SDL_PremultiplyAlpha(w, h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), w * 4);
    SDL_FreeSurface(argb);
    // The source finds for itself which parts are opaque.
    return std::make_shared<Texture>(TextureSource::fromPixels(w, h, scale, std::move(pixels)));
}

}  // namespace vesk::platform
