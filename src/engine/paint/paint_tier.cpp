/*
 * Chooses which set of row loops the painter runs. The processor's widest tier and a cap, first
 * read from the environment, are each worked out once, and the lower of the two is the active
 * tier. The table for that tier is kept in an atomic pointer, so a blend normally costs one load
 * to find its loops; changing the cap looks the table up again.
 */
#include "engine/paint/paint_tier.h"

#include "engine/paint/row_kernels.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr const char* tierVariable = "DICTATION_PAINT_TIER";

#if defined(__aarch64__)
constexpr std::string_view vector128Name = "neon";
#elif defined(__wasm__)
constexpr std::string_view vector128Name = "simd128";
#else
constexpr std::string_view vector128Name = "sse2";
#endif

PaintTier ProcessorTier() {
#ifdef DICTATION_PAINT_WIDE_TIERS
    // Widest first, and all three features together: a processor with avx512f but no avx512vbmi
    // falls through to the AVX2 check.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vbmi"))
        return PaintTier::Vector512;
    if (__builtin_cpu_supports("avx2")) return PaintTier::Vector256;
#endif
    return PaintTier::Vector128;
}

PaintTier CapFromEnvironment() {
    const char* named = std::getenv(tierVariable);
    // Unset and empty both mean no cap: the widest tier never lowers the minimum taken in
    // ActiveTier.
    if (!named || !*named) return PaintTier::Vector512;
    if (const auto tier = TierNamed(named)) return *tier;
    std::fprintf(stderr, "[Paint] %s=%s names no tier (plain, %s, avx2, avx512): the fastest is used\n",
                 tierVariable, named, std::string(vector128Name).c_str());
    return PaintTier::Vector512;
}

std::atomic<PaintTier>& Cap() {
    static std::atomic<PaintTier> cap{CapFromEnvironment()};
    return cap;
}

const RowKernels& KernelsOf(PaintTier tier) {
    switch (tier) {
    case PaintTier::Plain:
        return plainKernels;
#ifdef DICTATION_PAINT_WIDE_TIERS
    case PaintTier::Vector256:
        return vector256Kernels;
    case PaintTier::Vector512:
        return vector512Kernels;
#endif
    // Also takes the wider tiers in a build that has no tables for them.
    default:
        return vector128Kernels;
    }
}

std::atomic<const RowKernels*> activeKernels{nullptr};

const RowKernels& FindActiveKernels() {
    const RowKernels& kernels = KernelsOf(ActiveTier());
    activeKernels.store(&kernels, std::memory_order_relaxed);
    return kernels;
}

} // namespace

std::string_view NameOf(PaintTier tier) {
    switch (tier) {
    case PaintTier::Plain:
        return "plain";
    case PaintTier::Vector128:
        return vector128Name;
    case PaintTier::Vector256:
        return "avx2";
    case PaintTier::Vector512:
        return "avx512";
    }
    return "plain";
}

std::optional<PaintTier> TierNamed(std::string_view name) {
    for (PaintTier tier :
         {PaintTier::Plain, PaintTier::Vector128, PaintTier::Vector256, PaintTier::Vector512})
        if (NameOf(tier) == name) return tier;
    return std::nullopt;
}

PaintTier FastestTier() {
    static const PaintTier fastest = ProcessorTier();
    return fastest;
}

std::vector<PaintTier> RunnableTiers() {
    std::vector<PaintTier> tiers;
    // Counts through the enum's values, so they must stay contiguous and ordered by width:
    // Vector256 is 2 and gives Plain, Vector128, Vector256.
    for (int tier = 0; tier <= static_cast<int>(FastestTier()); ++tier) tiers.push_back(PaintTier(tier));
    return tiers;
}

PaintTier ActiveTier() {
    const PaintTier cap = Cap().load(std::memory_order_relaxed);
    return cap < FastestTier() ? cap : FastestTier();
}

void CapTier(PaintTier widest) {
    Cap().store(widest, std::memory_order_relaxed);
    // Without this, ActiveKernels would keep returning the table cached under the old cap.
    FindActiveKernels();
}

const RowKernels& ActiveKernels() {
    const RowKernels* kernels = activeKernels.load(std::memory_order_relaxed);
    return kernels ? *kernels : FindActiveKernels();
}

} // namespace engine
