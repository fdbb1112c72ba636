#include "platform/render/FrameList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureSource.hpp"

namespace vesk::platform {

namespace {

// Occluders kept per frame; a screen has a handful of large opaque layers, the rest is detail.
constexpr std::size_t kMaxOccluders = 24;

bool sameVertex(const PaintVertex& a, const PaintVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

}  // namespace

void FrameList::begin(const Matrix& base, int targetWidth, int targetHeight, std::uint32_t clearColor) {
    resetState(base);
    targetWidth_ = targetWidth;
    targetHeight_ = targetHeight;
    clearColor_ = clearColor;
    clip_.reset();
    items_.clear();
    vertices_.clear();
    indices_.clear();
    occluders_.clear();
    culled_ = 0;
}

void FrameList::submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                       const std::vector<std::uint16_t>& indices) {
    Item item;
    if (texture != nullptr) {
        item.texture = texture->source();
        item.version = item.texture ? item.texture->version() : 0;
    }
    item.blend = blend == BlendMode::Auto ? BlendMode::Normal : blend;
    item.clip = clip_;
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    items_.push_back(std::move(item));
}

FrameList::Box FrameList::reach(const Item& item) const {
    if (item.vertexCount == 0 || item.indexCount == 0) return {};
    float x0 = vertices_[item.firstVertex].x, x1 = x0;
    float y0 = vertices_[item.firstVertex].y, y1 = y0;
    for (std::uint32_t i = 1; i < item.vertexCount; ++i) {
        const PaintVertex& v = vertices_[item.firstVertex + i];
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    Box box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
            static_cast<int>(std::ceil(y1))};
    if (item.clip) {
        // As the renderer rounds a clip: outwards to whole pixels.
        box.x0 = std::max(box.x0, static_cast<int>(std::floor(item.clip->x + 1e-4)));
        box.y0 = std::max(box.y0, static_cast<int>(std::floor(item.clip->y + 1e-4)));
        box.x1 = std::min(box.x1, static_cast<int>(std::ceil(item.clip->right() - 1e-4)));
        box.y1 = std::min(box.y1, static_cast<int>(std::ceil(item.clip->bottom() - 1e-4)));
    }
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, targetWidth_);
    box.y1 = std::min(box.y1, targetHeight_);
    return box;
}

FrameList::Box FrameList::cover(const Item& item, bool& whole) const {
    whole = false;
    if (item.blend != BlendMode::Normal && item.blend != BlendMode::None) return {};
    // Quads as the tree draws them (pictures, solid quads, the cells of sliced pictures): corners a, b, c, d
    // given as the triangles a b c and b d c, upright, with upright texture coordinates.
    if (item.indexCount == 0 || item.indexCount % 6 != 0) return {};
    Box best;
    long bestArea = 0;
    bool allSolid = true;
    for (std::uint32_t q = 0; q < item.indexCount; q += 6) {
        const std::uint16_t* ix = &indices_[item.firstIndex + q];
        if (ix[3] != ix[1] || ix[5] != ix[2]) return {};
        if (ix[0] >= item.vertexCount || ix[1] >= item.vertexCount || ix[2] >= item.vertexCount ||
            ix[4] >= item.vertexCount) {
            return {};
        }
        const PaintVertex& a = vertices_[item.firstVertex + ix[0]];
        const PaintVertex& b = vertices_[item.firstVertex + ix[1]];
        const PaintVertex& c = vertices_[item.firstVertex + ix[2]];
        const PaintVertex& d = vertices_[item.firstVertex + ix[4]];
        if (a.y != b.y || c.y != d.y || a.x != c.x || b.x != d.x) return {};
        if (a.v != b.v || c.v != d.v || a.u != c.u || b.u != d.u) return {};
        bool solid = item.blend == BlendMode::None;
        if (!solid) {
            solid = a.a >= 1.0f && b.a >= 1.0f && c.a >= 1.0f && d.a >= 1.0f;
            if (solid && item.texture) {
                // The texels sampled, with one more on each side for the filtering at the edges.
                const double w = item.texture->pixelWidth();
                const double h = item.texture->pixelHeight();
                const int tx0 = static_cast<int>(std::floor(std::min(a.u, b.u) * w)) - 1;
                const int tx1 = static_cast<int>(std::ceil(std::max(a.u, b.u) * w)) + 1;
                const int ty0 = static_cast<int>(std::floor(std::min(a.v, c.v) * h)) - 1;
                const int ty1 = static_cast<int>(std::ceil(std::max(a.v, c.v) * h)) + 1;
                solid = item.texture->opaqueIn(tx0, ty0, tx1, ty1);
            }
        }
        if (!solid) {
            allSolid = false;
            continue;
        }
        // Only pixels that the quad covers completely.
        Box box{static_cast<int>(std::ceil(std::min(a.x, b.x))), static_cast<int>(std::ceil(std::min(a.y, c.y))),
                static_cast<int>(std::floor(std::max(a.x, b.x))), static_cast<int>(std::floor(std::max(a.y, c.y)))};
        const long area = box.empty() ? 0L : static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
        if (area > bestArea) {
            best = box;
            bestArea = area;
        }
    }
    if (bestArea == 0) return {};
    whole = allSolid;
    const Box limit = reach(item);
    best.x0 = std::max(best.x0, limit.x0);
    best.y0 = std::max(best.y0, limit.y0);
    best.x1 = std::min(best.x1, limit.x1);
    best.y1 = std::min(best.y1, limit.y1);
    return best;
}

bool FrameList::pixelExact(const Item& item) const {
    if (!item.texture || item.indexCount == 0 || item.indexCount % 6 != 0) return false;
    const float w = static_cast<float>(item.texture->pixelWidth());
    const float h = static_cast<float>(item.texture->pixelHeight());
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    for (std::uint32_t q = 0; q < item.indexCount; q += 6) {
        const std::uint16_t* ix = &indices_[item.firstIndex + q];
        if (ix[3] != ix[1] || ix[5] != ix[2]) return false;
        if (ix[0] >= item.vertexCount || ix[1] >= item.vertexCount || ix[2] >= item.vertexCount ||
            ix[4] >= item.vertexCount) {
            return false;
        }
        const PaintVertex& a = vertices_[item.firstVertex + ix[0]];
        const PaintVertex& b = vertices_[item.firstVertex + ix[1]];
        const PaintVertex& c = vertices_[item.firstVertex + ix[2]];
        const PaintVertex& d = vertices_[item.firstVertex + ix[4]];
        if (a.y != b.y || c.y != d.y || a.x != c.x || b.x != d.x) return false;
        if (a.v != b.v || c.v != d.v || a.u != c.u || b.u != d.u) return false;
        if (!whole(a.x) || !whole(a.y) || !whole(d.x) || !whole(d.y) || !whole(a.u * w) || !whole(a.v * h)) return false;
        if (std::abs(std::abs(b.x - a.x) - std::abs(b.u - a.u) * w) > 1e-3f ||
            std::abs(std::abs(c.y - a.y) - std::abs(c.v - a.v) * h) > 1e-3f) {
            return false;
        }
    }
    return true;
}

void FrameList::addOccluder(Box box) {
    if (box.empty()) return;
    // Joined with one that it continues along a whole side (the two halves of a background).
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = occluders_.begin(); it != occluders_.end(); ++it) {
            const Box& o = *it;
            if (o.holds(box)) return;
            const bool rows = o.y0 == box.y0 && o.y1 == box.y1 && o.x0 <= box.x1 && box.x0 <= o.x1;
            const bool cols = o.x0 == box.x0 && o.x1 == box.x1 && o.y0 <= box.y1 && box.y0 <= o.y1;
            if (rows || cols || box.holds(o)) {
                box = {std::min(o.x0, box.x0), std::min(o.y0, box.y0), std::max(o.x1, box.x1), std::max(o.y1, box.y1)};
                occluders_.erase(it);
                joined = true;
                break;
            }
        }
    }
    if (occluders_.size() < kMaxOccluders) occluders_.push_back(box);
}

bool FrameList::cull() {
    kept_.clear();
    occluders_.clear();
    culled_ = 0;
    // From the top down: an item is hidden when what lies above it paints over all that it could touch.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Box r = reach(*it);
        const bool hidden =
            r.empty() || std::any_of(occluders_.begin(), occluders_.end(), [&](const Box& o) { return o.holds(r); });
        if (hidden) {
            ++culled_;
            continue;
        }
        bool whole = false;
        const Box c = cover(*it, whole);
        // Opaque wherever it paints: blending would give the same pixels, at a cost.
        if (whole) it->blend = BlendMode::None;
        it->exact = pixelExact(*it);
        it->bounds = r;
        it->digest = digestOf(*it);
        addOccluder(c);
        kept_.push_back(std::move(*it));
    }
    std::reverse(kept_.begin(), kept_.end());
    items_.swap(kept_);
    const Box target{0, 0, targetWidth_, targetHeight_};
    return std::any_of(occluders_.begin(), occluders_.end(), [&](const Box& o) { return o.holds(target); });
}

std::uint64_t FrameList::digestOf(const Item& item) const {
    // FNV-1a over what decides the item's pixels.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    const TextureSource* texture = item.texture.get();
    mix(&texture, sizeof texture);
    mix(&item.version, sizeof item.version);
    mix(&item.blend, sizeof item.blend);
    mix(&item.exact, sizeof item.exact);
    mix(&item.bounds, sizeof item.bounds);
    if (item.clip) mix(&*item.clip, sizeof *item.clip);
    mix(vertices_.data() + item.firstVertex, sizeof(PaintVertex) * item.vertexCount);
    mix(indices_.data() + item.firstIndex, sizeof(std::uint16_t) * item.indexCount);
    return h;
}

bool FrameList::sameItem(const Item& a, const FrameList& other, const Item& b) const {
    return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.clip == b.clip &&
           a.exact == b.exact && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
           std::equal(vertices_.begin() + a.firstVertex, vertices_.begin() + a.firstVertex + a.vertexCount,
                      other.vertices_.begin() + b.firstVertex, sameVertex) &&
           std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                      other.indices_.begin() + b.firstIndex);
}

bool FrameList::sameAs(const FrameList& other) const {
    if (targetWidth_ != other.targetWidth_ || targetHeight_ != other.targetHeight_ ||
        clearColor_ != other.clearColor_ || items_.size() != other.items_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!sameItem(items_[i], other, other.items_[i])) return false;
    }
    return true;
}

bool FrameList::changesSince(const FrameList& last, std::vector<PixelBox>& out) {
    if (targetWidth_ != last.targetWidth_ || targetHeight_ != last.targetHeight_ || clearColor_ != last.clearColor_) {
        return false;
    }
    // A pixel shows the same when the pieces that touch it are the same ones in the same order. So the pieces
    // kept in order by both frames (a longest common run) leave their pixels alone, and every other piece, gone
    // or new, marks its bounds.
    const std::vector<Item>& a = last.items_;
    const std::vector<Item>& b = items_;
    const auto same = [&](std::size_t i, std::size_t j) {
        return a[i].digest == b[j].digest && sameItem(b[j], last, a[i]);
    };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) {
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    const auto mark = [&out](const Item& item) {
        if (!item.bounds.empty()) out.push_back(item.bounds);
    };
    // The table of common run lengths grows with n * m: past a bound, every piece between is taken as changed.
    constexpr std::size_t kMostCells = std::size_t{1} << 18;
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > kMostCells) {
        for (std::size_t i = 0; i < n; ++i) mark(a[head + i]);
        for (std::size_t j = 0; j < m; ++j) mark(b[head + j]);
        return true;
    }
    // common_[i][j]: the longest common run of a[head + i ..] and b[head + j ..], by digest.
    const std::size_t row = m + 1;
    common_.assign((n + 1) * row, 0);
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common_[i * row + j] = a[head + i].digest == b[head + j].digest
                                       ? static_cast<std::uint16_t>(common_[(i + 1) * row + j + 1] + 1)
                                       : std::max(common_[(i + 1) * row + j], common_[i * row + j + 1]);
        }
    }
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (a[head + i].digest == b[head + j].digest) {
            // A digest that matches by chance only: both are marked, the run stays in order.
            if (!same(head + i, head + j)) {
                mark(a[head + i]);
                mark(b[head + j]);
            }
            ++i;
            ++j;
        } else if (common_[(i + 1) * row + j] >= common_[i * row + j + 1]) {
            mark(a[head + i++]);
        } else {
            mark(b[head + j++]);
        }
    }
    for (; i < n; ++i) mark(a[head + i]);
    for (; j < m; ++j) mark(b[head + j]);
    return true;
}

void FrameList::simplify(std::vector<PixelBox>& boxes, std::size_t most) {
    const auto join = [](const PixelBox& p, const PixelBox& q) {
        return PixelBox{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
    };
    // The pixels that joining two boxes adds to drawing them apart (negative where they overlap).
    const auto waste = [&join](const PixelBox& p, const PixelBox& q) {
        return join(p, q).area() - p.area() - q.area();
    };
    std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
    // Pairing costs the cube of the count: many small changes are taken as one box round them all.
    constexpr std::size_t kMostPaired = 48;
    if (boxes.size() > kMostPaired) {
        PixelBox all = boxes.front();
        for (const PixelBox& b : boxes) all = join(all, b);
        boxes.assign(1, all);
    }
    for (;;) {
        std::size_t bestI = 0, bestJ = 0;
        long best = 0;
        bool found = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long w = waste(boxes[i], boxes[j]);
                if (!found || w < best) {
                    best = w;
                    bestI = i;
                    bestJ = j;
                    found = true;
                }
            }
        }
        // Joined when it costs no pixels (overlapping or touching boxes), or while there are too many.
        if (!found || (best > 0 && boxes.size() <= most)) return;
        boxes[bestI] = join(boxes[bestI], boxes[bestJ]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace vesk::platform
