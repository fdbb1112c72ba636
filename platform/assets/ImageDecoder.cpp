#include "platform/assets/ImageDecoder.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/stack/DrawingStack.hpp"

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

// A chunk type as a diagnostic shows it: its letters, or hex escapes for bytes that are not letters, so that a
// file's bytes never reach the terminal raw.
std::string chunkName(const std::uint8_t* type) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (std::isalpha(type[i]) != 0) {
            out += static_cast<char>(type[i]);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", type[i]);
            out += hex;
        }
    }
    return out;
}

}  // namespace

ImageDecoder::Format ImageDecoder::formatOf(const std::string& fileName) {
    const std::string ext = lower(std::filesystem::path(fileName).extension().string());
    if (ext == ".png") return Format::Png;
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
        const std::string name = chunkName(&data[at + 4]);
        // Compared without adding, so a huge length cannot wrap around.
        const std::size_t left = data.size() - at;
        if (left < kChunkFrame || length > left - kChunkFrame) {
            why = "its chunk \"" + name + "\" at byte " + std::to_string(at) + " claims " + std::to_string(length) +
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
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (format != Format::Png) why = "its name gives no picture format";
    if (format != Format::Png || !checkPng(data, why) || !DrawingStack::get().decodePng(data.data(), data.size(), w, h, pixels, why)) {
        std::fprintf(stderr, "assets: %s is not a readable picture: %s\n", what.c_str(), why.c_str());
        return nullptr;
    }
    // The source finds for itself which parts are opaque.
    return std::make_shared<Texture>(TextureSource::fromPixels(w, h, scale, std::move(pixels)));
}

std::vector<std::uint32_t> ImageDecoder::resize(const std::vector<std::uint32_t>& pixels, int width, int height,
                                                int newWidth, int newHeight, int fromX, int keepWidth) {
    if (keepWidth == 0) keepWidth = newWidth - fromX;
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0 || fromX < 0 || keepWidth <= 0 ||
        keepWidth > newWidth - fromX ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    const auto keptSize = static_cast<std::size_t>(keepWidth) * static_cast<std::size_t>(newHeight);
    std::vector<std::uint32_t> out(keptSize);
    if (newWidth == width && newHeight == height) {
        for (int y = 0; y < height; ++y) {
            const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + fromX;
            std::copy(row, row + keepWidth, out.begin() + static_cast<std::ptrdiff_t>(y) * keepWidth);
        }
        return out;
    }
    // Each target pixel's centre mapped into the source, weighted between its four nearest texels (in 256ths);
    // the edges are clamped.
    struct Tap {
        int a;
        int b;
        std::uint64_t weight;
    };
    const auto taps = [](int from, int to, int first, int count) {
        std::vector<Tap> list(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double at = std::clamp((first + i + 0.5) * from / to - 0.5, 0.0, static_cast<double>(from - 1));
            const int a = static_cast<int>(at);
            list[static_cast<std::size_t>(i)] = {a, std::min(a + 1, from - 1),
                                                 static_cast<std::uint64_t>(std::lround((at - a) * 256.0))};
        }
        return list;
    };
    const auto xs = taps(width, newWidth, fromX, keepWidth);
    const auto ys = taps(height, newHeight, 0, newHeight);
    // A pixel's four channels in two 64-bit words, a channel to each 32-bit lane (alpha and green, red and blue),
    // so that each step weighs two channels at once without one lane spilling into the other.
    const auto spread = [](std::uint32_t p, int shift) {
        const std::uint64_t c = (p >> shift) & 0x00ff00ffu;
        return ((c & 0x00ff0000u) << 16) | (c & 0xffu);
    };
    // The source columns that the kept part reads, blended between the two rows of each target row first.
    const int firstColumn = xs.front().a;
    const int columns = xs.back().b - firstColumn + 1;
    std::vector<std::uint64_t> high(static_cast<std::size_t>(columns));
    std::vector<std::uint64_t> low(static_cast<std::size_t>(columns));
    for (int y = 0; y < newHeight; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        const std::uint32_t* r0 = pixels.data() + static_cast<std::size_t>(ty.a) * width + firstColumn;
        const std::uint32_t* r1 = pixels.data() + static_cast<std::size_t>(ty.b) * width + firstColumn;
        for (int x = 0; x < columns; ++x) {
            high[static_cast<std::size_t>(x)] = spread(r0[x], 8) * (256 - ty.weight) + spread(r1[x], 8) * ty.weight;
            low[static_cast<std::size_t>(x)] = spread(r0[x], 0) * (256 - ty.weight) + spread(r1[x], 0) * ty.weight;
        }
        std::uint32_t* row = out.data() + static_cast<std::size_t>(y) * keepWidth;
        for (int x = 0; x < keepWidth; ++x) {
            const Tap& tx = xs[static_cast<std::size_t>(x)];
            const auto a = static_cast<std::size_t>(tx.a - firstColumn);
            const auto b = static_cast<std::size_t>(tx.b - firstColumn);
            // Each lane holds at most 255 * 256 * 256 + 32768, which rounds down to at most 255.
            const std::uint64_t h = (high[a] * (256 - tx.weight) + high[b] * tx.weight + 0x0000800000008000u) >> 16;
            const std::uint64_t l = (low[a] * (256 - tx.weight) + low[b] * tx.weight + 0x0000800000008000u) >> 16;
            row[x] = static_cast<std::uint32_t>((((h >> 32) & 0xffu) << 24) | (((l >> 32) & 0xffu) << 16) |
                                                ((h & 0xffu) << 8) | (l & 0xffu));
        }
    }
    return out;
}

}  // namespace vesk::platform
