/*
 * Appends submitted triangles to the last batch while source, blend mode, clip and room allow, and
 * otherwise opens a new one.
 */
#include "platform/display/RecordingPainter.hpp"

#include "platform/display/Texture.hpp"

namespace vesk::platform {

void RecordingPainter::submit(const Texture* texture, BlendMode blend, const std::vector<PaintVertex>& vertices,
                              const std::vector<std::uint16_t>& indices) {
    std::shared_ptr<TextureSource> source = texture != nullptr ? texture->source() : nullptr;
    // Sources are compared, not textures, so parts of one atlas merge; the limit keeps merged
    // indices within 16 bits.
    if (batches_.empty() || batches_.back().texture != source || batches_.back().blend != blend ||
        batches_.back().clip != clip_ || batches_.back().vertices.size() + vertices.size() > 60000) {
        batches_.push_back({source, blend, clip_, {}, {}});
    }
    RenderBatch& batch = batches_.back();
    // Taken before the insert: after 4 vertices, index 2 becomes 6.
    const auto base = static_cast<std::uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (auto i : indices) batch.indices.push_back(static_cast<std::uint16_t>(base + i));
}

}  // namespace vesk::platform
