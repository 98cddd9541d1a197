#include "engine/paint/paint_tier.h"
#include "engine/paint/row_blends.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::PaintTier;
using Bytes = std::vector<std::uint8_t>;

// Rows long enough for the widest step at every offset, with bytes around the blended part that must stay.
constexpr int rowPixels = 64;
constexpr int widest = 41;
constexpr int offsets = 16;

// Sixteen-pixel blocks all clear, all opaque, clear or opaque pixel by pixel, or every alpha, so each tier's
// shortcuts for clear and opaque steps and its arithmetic are all reached; the other bytes vary freely.
Bytes Pixels(unsigned seed, bool blocks = true) {
    Bytes bytes(rowPixels * 4);
    unsigned state = seed * 2654435761u + 12345u;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    for (int pixel = 0; pixel < rowPixels; ++pixel) {
        for (int byte = 0; byte < 3; ++byte) bytes[pixel * 4 + byte] = next();
        const std::uint8_t random = next();
        const std::uint8_t alphas[] = {0, 255, random < 128 ? std::uint8_t{0} : std::uint8_t{255}, random};
        bytes[pixel * 4 + 3] = blocks ? alphas[(pixel / 16 + seed) % 4] : random;
    }
    return bytes;
}

// The arithmetic of each blend one byte at a time, as SDL's software blits write it.
unsigned Scaled(unsigned add, unsigned keep, unsigned below) {
    return (add + keep * below / 255) & 255;
}

std::uint8_t SpriteByte(const std::uint8_t* sprite, const std::uint8_t* below, int byte) {
    const unsigned alpha = sprite[3];
    if (alpha == 0) return below[byte];
    // The sprite's red, green and blue land in the row's third, second and first bytes.
    const unsigned over = byte == 3 ? alpha : sprite[2 - byte];
    if (alpha == 255) return byte == 3 ? 255 : static_cast<std::uint8_t>(over);
    if (byte == 3) return static_cast<std::uint8_t>(alpha + (below[3] * (255 - alpha) >> 8));
    return static_cast<std::uint8_t>((below[byte] * (256 - alpha) + over * alpha) >> 8);
}

std::uint8_t TextByte(const std::uint8_t* text, const std::uint8_t* below, int byte) {
    const unsigned alpha = text[3];
    const unsigned over = byte == 3 ? 255 : text[byte];
    if (alpha == 0) return below[byte];
    if (alpha == 255) return static_cast<std::uint8_t>(over);
    return static_cast<std::uint8_t>(((over * alpha) >> 8) + ((below[byte] * (255 - alpha)) >> 8));
}

struct Blend {
    std::string name;
    // Blends `width` pixels of `row` from pixel `first`, reading the same pixels of the source arrays.
    std::function<void(std::uint8_t* row, const Bytes& source, const Bytes& keeps, int first, int width)>
        tier;
    // The byte the blend gives, from the byte's pixel of each array.
    std::function<std::uint8_t(const std::uint8_t* source, const std::uint8_t* keeps,
                               const std::uint8_t* below, int byte)>
        reference;
};

const engine::PixelBytes dimAdds{17, 90, 3, 140};
const engine::PixelBytes dimKeeps{115, 115, 115, 0};

std::vector<Blend> Blends() {
    return {
        {"fill",
         [](std::uint8_t* row, const Bytes&, const Bytes&, int first, int width) {
             engine::FillRow(reinterpret_cast<std::uint32_t*>(row) + first, width, 0x11223344u);
         },
         [](const std::uint8_t*, const std::uint8_t*, const std::uint8_t*, int byte) {
             return static_cast<std::uint8_t>(0x11223344u >> (8 * byte));
         }},
        {"dim",
         [](std::uint8_t* row, const Bytes&, const Bytes&, int first, int width) {
             engine::DimRows(row + first * 4, 0, width, 1, dimAdds, dimKeeps);
         },
         [](const std::uint8_t*, const std::uint8_t*, const std::uint8_t* below, int byte) {
             return static_cast<std::uint8_t>(Scaled(dimAdds[byte], dimKeeps[byte], below[byte]));
         }},
        {"scale and add",
         [](std::uint8_t* row, const Bytes& adds, const Bytes& keeps, int first, int width) {
             engine::ScaleAndAddRow(row + first * 4, adds.data() + first * 4, keeps.data() + first * 4,
                                    width);
         },
         [](const std::uint8_t* adds, const std::uint8_t* keeps, const std::uint8_t* below, int byte) {
             return static_cast<std::uint8_t>(Scaled(adds[byte], keeps[byte], below[byte]));
         }},
        {"sprite blend",
         [](std::uint8_t* row, const Bytes& sprite, const Bytes&, int first, int width) {
             engine::BlendSpriteRow(row + first * 4, sprite.data() + first * 4, width);
         },
         [](const std::uint8_t* sprite, const std::uint8_t*, const std::uint8_t* below, int byte) {
             return SpriteByte(sprite, below, byte);
         }},
        {"sprite copy",
         [](std::uint8_t* row, const Bytes& sprite, const Bytes&, int first, int width) {
             engine::CopySpriteRow(row + first * 4, sprite.data() + first * 4, width);
         },
         [](const std::uint8_t* sprite, const std::uint8_t*, const std::uint8_t* below, int byte) {
             return byte == 3 ? below[3] : sprite[2 - byte];
         }},
        {"text",
         [](std::uint8_t* row, const Bytes& text, const Bytes&, int first, int width) {
             engine::BlendTextRow(row + first * 4, text.data() + first * 4, width);
         },
         [](const std::uint8_t* text, const std::uint8_t*, const std::uint8_t* below, int byte) {
             return TextByte(text, below, byte);
         }},
    };
}

// A tinted piece's keeps: for each pixel 255 - alpha in every byte, so clear and opaque blocks keep all or
// nothing, with what it adds no more than alpha.
Bytes KeepsOf(const Bytes& pixels) {
    Bytes keeps(pixels.size());
    for (size_t pixel = 0; pixel < pixels.size() / 4; ++pixel)
        for (int byte = 0; byte < 4; ++byte) keeps[pixel * 4 + byte] = 255 - pixels[pixel * 4 + 3];
    return keeps;
}

class TierCap {
  public:
    explicit TierCap(PaintTier tier) { engine::CapTier(tier); }
    ~TierCap() { engine::CapTier(PaintTier::Vector512); }
};

} // namespace

// Every tier's whole steps and its pixel-by-pixel tail must write the reference bytes, so rows of every
// width up to a few of the widest steps are blended at every offset within a step, over rows whose bytes
// around the blended part must stay as they were.
TEST(RowBlendsTest, EveryTierWritesTheReferenceBytesAtEveryWidthAndOffset) {
    for (PaintTier tier : engine::RunnableTiers()) {
        const TierCap cap(tier);
        ASSERT_EQ(engine::ActiveTier(), tier);
        for (const Blend& blend : Blends())
            for (int width = 1; width <= widest; ++width)
                for (int first = 0; first < offsets; ++first) {
                    const unsigned seed = static_cast<unsigned>(width * offsets + first);
                    const Bytes below = Pixels(seed, false);
                    Bytes source = Pixels(seed + 7919);
                    const Bytes keeps = KeepsOf(source);
                    // What a tinted piece adds never passes what its alpha lets through.
                    if (blend.name == "scale and add")
                        for (size_t at = 0; at < source.size(); ++at)
                            source[at] = static_cast<std::uint8_t>(source[at] * (255 - keeps[at]) / 255);
                    Bytes row = below;
                    blend.tier(row.data(), source, keeps, first, width);
                    for (int pixel = 0; pixel < rowPixels; ++pixel)
                        for (int byte = 0; byte < 4; ++byte) {
                            const size_t at = static_cast<size_t>(pixel * 4 + byte);
                            const bool inside = pixel >= first && pixel < first + width;
                            const std::uint8_t expected =
                                inside ? blend.reference(&source[at - byte], &keeps[at - byte],
                                                         &below[at - byte], byte)
                                       : below[at];
                            ASSERT_EQ(row[at], expected)
                                << engine::NameOf(tier) << " " << blend.name << " width " << width
                                << " offset " << first << " pixel " << pixel << " byte " << byte;
                        }
                }
    }
}

TEST(RowBlendsTest, TiersGoByTheirNamesAndTheCapHoldsTheLoopsBelowIt) {
    const std::vector<PaintTier> tiers = engine::RunnableTiers();
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(tiers.front(), PaintTier::Plain);
    EXPECT_EQ(tiers.back(), engine::FastestTier());
    for (PaintTier tier :
         {PaintTier::Plain, PaintTier::Vector128, PaintTier::Vector256, PaintTier::Vector512})
        EXPECT_EQ(engine::TierNamed(engine::NameOf(tier)), tier);
    EXPECT_EQ(engine::TierNamed("mmx"), std::nullopt);
    {
        const TierCap cap(PaintTier::Plain);
        EXPECT_EQ(engine::ActiveTier(), PaintTier::Plain);
    }
    // A cap above what the processor has leaves the fastest in use.
    EXPECT_EQ(engine::ActiveTier(), engine::FastestTier());
}
