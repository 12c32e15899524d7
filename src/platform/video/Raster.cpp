#include "platform/video/Raster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <emmintrin.h>

namespace hearthside::raster {
namespace {

constexpr std::int64_t kSubpixels = 1 << kSubpixelBits;

struct Corner {
    std::int64_t x;
    std::int64_t y;
};

/// Rounds towards minus infinity, as shifting a negative number does, for `b` above 0. A double divides
/// several times faster than an integer, and its quotient of such numbers is within one of the true one
/// as long as they are below 2^53.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    auto quotient = static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    // Beyond 2^53, the double's quotient may be off by more.
    while (quotient * b > a)
        --quotient;
    while ((quotient + 1) * b <= a)
        ++quotient;
    return quotient;
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) {
    return -FloorDivide(-a, b);
}

/// Where an edge of a triangle bounds each row of pixels, walked down the rows without a division. Along
/// a row, the edge's value at the pixel `x` from the left of the triangle's box is `value + step * x`,
/// and a pixel is inside where that is at least `least`; the value grows by `perRow` from row to row.
/// The bound follows from `floor((value - least) / |step|)`, kept as a quotient and a remainder that
/// grow by fixed amounts from row to row.
class EdgeWalk {
public:
    EdgeWalk() = default;
    EdgeWalk(std::int64_t value, std::int64_t step, std::int64_t least, std::int64_t perRow)
        : m_step(step), m_value(value - least), m_perRow(perRow) {
        if (step == 0)
            return;
        m_divisor = std::abs(step);
        m_quotient = FloorDivide(m_value, m_divisor);
        m_remainder = m_value - m_quotient * m_divisor;
        m_quotientPerRow = FloorDivide(perRow, m_divisor);
        m_remainderPerRow = perRow - m_quotientPerRow * m_divisor;
    }

    /// Narrows the row's pixels from `first` up to `end`, counted from the box's left.
    [[gnu::always_inline]] void Bound(std::int64_t& first, std::int64_t& end) const {
        if (m_step > 0)
            first = std::max(first, -m_quotient);
        else if (m_step < 0)
            end = std::min(end, m_quotient + 1);
        else if (m_value < 0)
            end = first;
    }

    [[gnu::always_inline]] void NextRow() {
        m_value += m_perRow;
        m_quotient += m_quotientPerRow;
        m_remainder += m_remainderPerRow;
        if (m_remainder >= m_divisor && m_divisor > 0) {
            m_remainder -= m_divisor;
            ++m_quotient;
        }
    }

private:
    std::int64_t m_step = 0;
    std::int64_t m_value = 0;
    std::int64_t m_perRow = 0;
    std::int64_t m_divisor = 0;
    std::int64_t m_quotient = 0;
    std::int64_t m_remainder = 0;
    std::int64_t m_quotientPerRow = 0;
    std::int64_t m_remainderPerRow = 0;
};

/// To the nearest, as the processor rounds, without a call into the maths library.
std::int64_t Round(double value) {
    return _mm_cvtsd_si64(_mm_set_sd(value));
}

/// Of two 16-bit channels in each lane, times a weight out of 255, rounded.
[[gnu::always_inline]] inline __m128i Scale255(__m128i values, __m128i weights) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(values, weights), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// For each weight out of 256 that the second of two texels gets, lanes that weigh the first by the
/// rest and the second by it, in turn, for each of the four channels.
struct alignas(16) Lanes {
    std::array<std::int16_t, 8> lanes;

    __m128i Load() const { return _mm_load_si128(reinterpret_cast<const __m128i*>(lanes.data())); }
};

using WeightTable = std::array<Lanes, 257>;

const WeightTable& Weights() {
    static const WeightTable table = [] {
        WeightTable weights{};
        for (int second = 0; second <= 256; ++second) {
            const auto other = static_cast<std::int16_t>(256 - second);
            const auto own = static_cast<std::int16_t>(second);
            weights[second] = {{other, own, other, own, other, own, other, own}};
        }
        return weights;
    }();
    return table;
}

/// Two texels side by side, as 16-bit lanes of their channels in turn: the first's blue, the second's
/// blue, and so on. A processor that shuffles bytes does it in fewer instructions.
template <bool kShuffles>
[[gnu::always_inline]] inline __m128i Interleave(__m128i texels) {
    if constexpr (kShuffles) {
        using Bytes = char __attribute__((vector_size(16)));
        constexpr Bytes kZero{};
        constexpr Bytes kOrder{0, 16, 4, 16, 1, 16, 5, 16, 2, 16, 6, 16, 3, 16, 7, 16};
        return reinterpret_cast<__m128i>(__builtin_shuffle(reinterpret_cast<Bytes>(texels), kZero, kOrder));
    } else {
        const __m128i paired = _mm_unpacklo_epi8(texels, _mm_srli_epi64(texels, 32));
        return _mm_unpacklo_epi8(paired, _mm_setzero_si128());
    }
}

/// A pixel's colour as four 32-bit lanes, from the colours of the texel rows above and below it already
/// filtered across, as 16-bit lanes of each channel in turn: weighed down in 256ths and rounded.
[[gnu::always_inline]] inline __m128i FilterDown(__m128i rows, __m128i down) {
    return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(rows, down), _mm_set1_epi32(128)), 8);
}

/// One pixel's colour, filtered from two texels above and the two below, as four 32-bit lanes: across
/// first, then down, each in 256ths and rounded, as a graphics card's rasteriser does. No sum passes
/// 255 * 256 + 128, so the rows' colours, rounded, share 32-bit lanes as the pair to be weighed down.
template <bool kShuffles>
[[gnu::always_inline]] inline __m128i Filter(__m128i above, __m128i below, __m128i across, __m128i down) {
    const __m128i upper = _mm_madd_epi16(Interleave<kShuffles>(above), across);
    const __m128i lower = _mm_madd_epi16(Interleave<kShuffles>(below), across);
    const __m128i rows =
        _mm_srli_epi16(_mm_add_epi16(_mm_or_si128(upper, _mm_slli_epi32(lower, 16)), _mm_set1_epi16(128)), 8);
    return FilterDown(rows, down);
}

/// Two pixels' colours from `Filter`, as 16-bit channels.
[[gnu::always_inline]] inline __m128i Pack(__m128i one, __m128i two) {
    return _mm_packs_epi32(one, two);
}

/// Draws one or two pixels of filtered colour, given as 16-bit channels: tinted, and blended over what
/// is there, or not. Pairs of pixels whose texels are all clear are left out before they come here.
template <bool kTinted, bool kBlended, int kCount>
[[gnu::always_inline]] inline void Put(std::uint32_t* pixel, __m128i colours, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    if constexpr (kTinted)
        colours = Scale255(colours, tint);
    const auto store = [pixel](__m128i packed) __attribute__((always_inline)) {
        if constexpr (kCount == 2)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel), packed);
        else
            *pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    };
    if constexpr (kBlended) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colours, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
        constexpr int kAllLanes = kCount == 2 ? 0xFFFF : 0xFF;
        // Opaque texels hide the pixel. A clear one beside them leaves it as it is, since blending
        // nothing over a pixel gives the pixel back.
        const __m128i opaque = _mm_set1_epi16(255);
        if ((_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, opaque)) & kAllLanes) != kAllLanes) {
            const __m128i under = kCount == 2 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel))
                                              : _mm_cvtsi32_si128(static_cast<int>(*pixel));
            const __m128i kept = Scale255(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(opaque, alpha));
            const __m128i both = _mm_packus_epi16(colours, kept);
            store(_mm_adds_epu8(both, _mm_srli_si128(both, 8)));
            return;
        }
    }
    store(_mm_packus_epi16(colours, zero));
}

/// A row of a triangle's pixels, and where they sample the texture: in 65536ths of 256ths of a texel
/// from the top left corner of its first texel, at the first pixel and from one to the next.
struct Span {
    std::uint32_t* pixels;
    int count;
    std::int64_t across;
    std::int64_t down;
    std::int64_t acrossStep;
    std::int64_t downStep;
};

/// The first of the two texels along one axis that a sample at `coordinate` (in 65536ths of 256ths of
/// a texel) filters between, and the weight out of 256 of the second. Before the first texel, both are
/// the first; after the last, both are the last, which its repeat beyond it gives.
struct TexelPair {
    int first;
    int weight;
};

[[gnu::always_inline]] inline TexelPair TexelPairAt(std::int64_t coordinate, int last) {
    if (coordinate < 0)
        return {0, 0};
    // Bounded before it is narrowed: a sample far beyond the texture is at its last texel.
    return {static_cast<int>(std::min<std::int64_t>(coordinate >> 24, last)),
            static_cast<int>(coordinate >> 16 & 255)};
}

/// Whether a sample at `coordinate` falls between two texels of the texture, or between its last and
/// the repeat beyond it, so that its pair needs no bounds and can be walked.
[[gnu::always_inline]] inline bool IsInside(std::int64_t coordinate, int last) {
    return coordinate >= 0 && (coordinate >> 24) <= last;
}

/// The two texels above a pixel's centre and the two below, in the low halves, and their weights.
struct Sample {
    __m128i above;
    __m128i below;
    __m128i across;
    __m128i down;

    template <bool kShuffles>
    [[gnu::always_inline]] __m128i Colour() const {
        return Filter<kShuffles>(above, below, across, down);
    }
    /// The texels of both, or of this one alone, hold no colour at all.
    [[gnu::always_inline]] bool IsClear(const Sample* other = nullptr) const {
        __m128i any = _mm_or_si128(above, below);
        if (other)
            any = _mm_or_si128(any, _mm_or_si128(other->above, other->below));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF;
    }
};

/// A sample's place inside the texture, stepped from pixel to pixel as a texel and the fractions of a
/// texel beyond it on each axis. The fractions carry into the texel as they pass one, so that a step
/// takes a few additions rather than working the texel out afresh, and it lands where the coordinates
/// would: both are the same whole numbers, split at another place.
struct Walk {
    /// The rows that `texel` counts in: from the top left of the texture, or of the row when upright.
    const std::uint32_t* above;
    const std::uint32_t* below;
    /// The first texel of the pair above.
    std::ptrdiff_t texel;
    /// In 2^32ths of a texel: the top eight bits are the weight of the second texel.
    std::uint32_t across;
    std::uint32_t down;
    std::uint32_t acrossStep;
    std::uint32_t downStep;
    /// The whole texels of a step on both axes, as a distance in memory.
    std::ptrdiff_t texelStep;

    /// The fraction of a coordinate in 65536ths of 256ths of a texel, and its whole texels.
    static std::uint32_t FractionOf(std::int64_t coordinate) {
        return static_cast<std::uint32_t>(coordinate & 0xFFFFFF) << 8;
    }
    static std::int64_t WholeOf(std::int64_t coordinate) { return coordinate >> 24; }
};

/// Samples a texture, filtered, at pixels of a span. Upright, a triangle samples one pair of texel rows
/// all along a row of pixels.
template <bool kUpright>
class Sampler {
public:
    /// A walk fetches ahead the texels that lie `ahead` bytes beyond each that it reads.
    [[gnu::always_inline]] explicit Sampler(const PixelRows& texture, std::uintptr_t ahead = 0)
        : m_ahead(ahead),
          m_weights(Weights()),
          m_pixels(texture.pixels),
          m_pitch(texture.pitch),
          m_lastColumn(texture.size.x - 1),
          m_lastRow(texture.size.y - 1) {}

    /// Before the first pixel of a span.
    [[gnu::always_inline]] void Start(std::int64_t down) { SetRow(down); }

    [[gnu::always_inline]] bool IsInside(std::int64_t across, std::int64_t down) const {
        return raster::IsInside(across, m_lastColumn) && (kUpright || raster::IsInside(down, m_lastRow));
    }

    /// What one pixel's colour is filtered from, anywhere.
    [[gnu::always_inline]] Sample Fetch(std::int64_t across, std::int64_t down) {
        if constexpr (!kUpright)
            SetRow(down);
        const TexelPair pair = TexelPairAt(across, m_lastColumn);
        const std::uint32_t* top = m_row + pair.first;
        return {_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + m_pitch)),
                m_weights[pair.weight].Load(), m_downWeights};
    }

    /// Where a run of samples inside the texture starts, and how it steps.
    [[gnu::always_inline]] Walk WalkFrom(std::int64_t across, std::int64_t down, std::int64_t acrossStep,
                                         std::int64_t downStep) const {
        const std::int64_t row = kUpright ? 0 : Walk::WholeOf(down);
        const std::int64_t rowStep = kUpright ? 0 : Walk::WholeOf(downStep);
        const std::uint32_t* origin = kUpright ? m_row : m_pixels;
        return {origin,
                origin + m_pitch,
                static_cast<std::ptrdiff_t>(row * m_pitch + Walk::WholeOf(across)),
                Walk::FractionOf(across),
                Walk::FractionOf(down),
                Walk::FractionOf(acrossStep),
                Walk::FractionOf(downStep),
                static_cast<std::ptrdiff_t>(Walk::WholeOf(acrossStep) + rowStep * m_pitch)};
    }

    /// What the walk's pixel is filtered from; then a step on to the next.
    [[gnu::always_inline]] Sample FetchAndStep(Walk& walk) const {
        // A number, not a pointer: the place ahead may lie beyond the texture, where nothing is read.
        __builtin_prefetch(reinterpret_cast<const void*>(
            reinterpret_cast<std::uintptr_t>(walk.below + walk.texel) + m_ahead));
        const Sample sample{_mm_loadl_epi64(reinterpret_cast<const __m128i*>(walk.above + walk.texel)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(walk.below + walk.texel)),
                            m_weights[walk.across >> 24].Load(),
                            kUpright ? m_downWeights : m_weights[walk.down >> 24].Load()};
        std::uint32_t across = 0;
        walk.texel +=
            walk.texelStep + (__builtin_add_overflow(walk.across, walk.acrossStep, &across) ? 1 : 0);
        walk.across = across;
        if constexpr (!kUpright) {
            // Masked rather than branched on: a turned walk passes into the next row at no steady
            // rhythm, and a branch would be mispredicted at many of them.
            std::uint32_t down = 0;
            const bool isNextRow = __builtin_add_overflow(walk.down, walk.downStep, &down);
            walk.texel += m_pitch & -static_cast<std::ptrdiff_t>(isNextRow);
            walk.down = down;
        }
        return sample;
    }

private:
    [[gnu::always_inline]] void SetRow(std::int64_t down) {
        const TexelPair pair = TexelPairAt(down, m_lastRow);
        m_downWeights = m_weights[pair.weight].Load();
        m_row = m_pixels + static_cast<std::ptrdiff_t>(pair.first) * m_pitch;
    }

    std::uintptr_t m_ahead;
    const WeightTable& m_weights;
    const std::uint32_t* m_pixels;
    std::ptrdiff_t m_pitch;
    int m_lastColumn;
    int m_lastRow;
    const std::uint32_t* m_row = nullptr;
    __m128i m_downWeights;
};

/// Draws `count` pixels two at a time: `pair(i, colours)` gives those of pixels `i` and `i + 1`, as `Put`
/// takes them, and `one(i, colours)` those of a last pixel on its own, each false where every texel that
/// the colours come from is clear. Those pixels are left as they are, since blending nothing over a pixel
/// gives the pixel back, or made clear.
template <bool kTinted, bool kBlended, class Pair, class One>
[[gnu::always_inline]] inline void DrawPairs(std::uint32_t* pixels, int count, __m128i tint, Pair pair,
                                             One one) {
    __m128i colours;
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        if (pair(i, colours))
            Put<kTinted, kBlended, 2>(pixels + i, colours, tint);
        else if constexpr (!kBlended)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels + i), _mm_setzero_si128());
    }
    if (i == count)
        return;
    if (one(i, colours))
        Put<kTinted, kBlended, 1>(pixels + i, colours, tint);
    else if constexpr (!kBlended)
        pixels[i] = 0;
}

/// Draws `count` pixels from their samples, which `next` gives in turn. Most of a glow's square is clear,
/// and those pixels are drawn without filtering.
template <bool kTinted, bool kBlended, bool kShuffles, class Next>
[[gnu::always_inline]] inline void DrawSamples(std::uint32_t* pixels, int count, __m128i tint, Next next) {
    DrawPairs<kTinted, kBlended>(
        pixels, count, tint,
        [&](int, __m128i& colours) __attribute__((always_inline)) {
            const Sample one = next();
            const Sample two = next();
            if (one.IsClear(&two))
                return false;
            colours = Pack(one.Colour<kShuffles>(), two.Colour<kShuffles>());
            return true;
        },
        [&](int, __m128i& colours) __attribute__((always_inline)) {
            const Sample last = next();
            if (last.IsClear())
                return false;
            colours = Pack(last.Colour<kShuffles>(), _mm_setzero_si128());
            return true;
        });
}

/// Draws pixels `first` up to `end` of a span. Inside the texture, the samples are walked.
template <bool kTinted, bool kBlended, bool kInside, bool kShuffles, bool kUpright>
[[gnu::always_inline]] inline void DrawPixels(Sampler<kUpright>& sampler, const Span& span, int first,
                                              int end, __m128i tint) {
    std::int64_t across = span.across + first * span.acrossStep;
    std::int64_t down = span.down + first * span.downStep;
    if constexpr (kInside) {
        Walk walk = sampler.WalkFrom(across, down, span.acrossStep, span.downStep);
        DrawSamples<kTinted, kBlended, kShuffles>(span.pixels + first, end - first, tint,
                                                  [&] { return sampler.FetchAndStep(walk); });
    } else {
        DrawSamples<kTinted, kBlended, kShuffles>(span.pixels + first, end - first, tint, [&] {
            const Sample sample = sampler.Fetch(across, down);
            across += span.acrossStep;
            down += span.downStep;
            return sample;
        });
    }
}

/// A span's samples move along a line, so those inside the texture are all of a run: the pixels before
/// and after it are sampled with bounds, and the run without.
template <bool kTinted, bool kBlended, bool kShuffles, bool kUpright>
[[gnu::always_inline]] inline void DrawSpan(Sampler<kUpright>& sampler, const Span& span, __m128i tint) {
    sampler.Start(span.down);
    const auto isInside = [&](int i) __attribute__((always_inline)) {
        return sampler.IsInside(span.across + i * span.acrossStep, span.down + i * span.downStep);
    };
    // Most spans lie inside all along.
    if (isInside(0) && isInside(span.count - 1)) {
        DrawPixels<kTinted, kBlended, true, kShuffles>(sampler, span, 0, span.count, tint);
        return;
    }
    int first = 0;
    while (first < span.count && !isInside(first))
        ++first;
    int end = span.count;
    while (end > first && !isInside(end - 1))
        --end;
    DrawPixels<kTinted, kBlended, false, kShuffles>(sampler, span, 0, first, tint);
    DrawPixels<kTinted, kBlended, true, kShuffles>(sampler, span, first, end, tint);
    DrawPixels<kTinted, kBlended, false, kShuffles>(sampler, span, end, span.count, tint);
}

/// How far a texel coordinate goes from pixel to pixel, down and across, in 256ths.
struct Plane {
    double atOrigin;
    double perX;
    double perY;

    double At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

/// A triangle, set up to be drawn row by row.
struct Rows {
    const PixelRows& target;
    const PixelRows& texture;
    std::array<EdgeWalk, 3> edges;
    /// Of the box around it, inside the clip.
    int left;
    int right;
    int top;
    int bottom;
    Plane s;
    Plane t;
    std::int64_t sStep;
    std::int64_t tStep;
    __m128i tint;
    /// For an upright triangle, the rows filtered across that it may draw from, and what they were
    /// filtered for.
    AcrossFiltered::Rows* kept = nullptr;
    AcrossFiltered::Key key{};
};

/// Texels two by two along a texel row, filtered across at each of the key's columns as `Filter` does
/// before it filters down: its rounded whole numbers, a byte a channel.
template <bool kShuffles>
[[gnu::always_inline]] inline void FilterAcross(const PixelRows& texture, const AcrossFiltered::Key& key,
                                                int row, std::uint32_t* colours) {
    const WeightTable& weights = Weights();
    const std::uint32_t* texels = texture.Row(row);
    std::int64_t across = key.across;
    for (int column = key.left; column < key.right; ++column, across += key.step) {
        const TexelPair pair = TexelPairAt(across, texture.size.x - 1);
        const __m128i sums = _mm_madd_epi16(
            Interleave<kShuffles>(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + pair.first))),
            weights[pair.weight].Load());
        const __m128i rounded = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(128)), 8);
        const __m128i words = _mm_packs_epi32(rounded, rounded);
        *colours++ = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
}

/// Draws the first pixels of a row's span of an upright triangle from rows that the texture was filtered
/// across in, as many as fall on their columns as the key's samples do; how many. The rest are drawn as
/// any other.
template <bool kTinted, bool kBlended, bool kShuffles>
[[gnu::always_inline]] inline int DrawKeptSpan(Rows& rows, const Span& span, int x) {
    // Fewer are drawn as any other, rather than pay for the rows' look-up.
    constexpr int kLeastKept = 8;
    const AcrossFiltered::Key& key = rows.key;
    if (x < key.left || x + span.count > key.right)
        return 0;
    // The span's samples lie off the key's by a fixed amount, which a row that starts at another column
    // gathers in rounding: they filter alike while the amount moves none of them into another 256th.
    int count = span.count;
    const std::int64_t start = key.across + (x - key.left) * key.step;
    if (const std::int64_t offset = span.across - start; offset != 0) {
        // The fractions step by the step's own, signed; where they don't wrap over the span, its first
        // and last sample bound them, and otherwise each is tried, up to the first that parts.
        const std::int64_t stepFraction = ((key.step + 0x8000) & 0xFFFF) - 0x8000;
        const std::int64_t first = start & 0xFFFF;
        const std::int64_t last = first + stepFraction * (span.count - 1);
        const std::int64_t least = std::min(first, last);
        const std::int64_t most = std::max(first, last);
        if (least < 0 || most > 0xFFFF || least + offset < 0 || most + offset > 0xFFFF) {
            std::int64_t sample = start;
            for (count = 0; count < span.count; ++count, sample += key.step) {
                const std::int64_t fraction = sample & 0xFFFF;
                if (offset > 0 ? fraction >= 0x10000 - offset : fraction < -offset)
                    break;
            }
        }
    }
    if (count < kLeastKept)
        return 0;
    const TexelPair pair = TexelPairAt(span.down, rows.texture.size.y - 1);
    const int above = pair.first - key.firstRow;
    if (above < 0 || above + 1 >= key.rows)
        return 0;
    const auto width = static_cast<std::size_t>(key.right - key.left);
    for (const int row : {above, above + 1}) {
        if (!rows.kept->isFiltered[row]) {
            FilterAcross<kShuffles>(rows.texture, key, key.firstRow + row, &rows.kept->colours[row * width]);
            rows.kept->isFiltered[row] = true;
        }
    }
    const std::uint32_t* upper = &rows.kept->colours[above * width + (x - key.left)];
    const std::uint32_t* lower = upper + width;
    const __m128i down = Weights()[pair.weight].Load();
    const __m128i zero = _mm_setzero_si128();
    // What is clear filtered across is clear filtered down.
    DrawPairs<kTinted, kBlended>(
        span.pixels, count, rows.tint,
        [&](int i, __m128i& colours) __attribute__((always_inline)) {
            const __m128i both =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + i)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + i)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(both, zero)) == 0xFFFF)
                return false;
            colours = Pack(FilterDown(_mm_unpacklo_epi8(both, zero), down),
                           FilterDown(_mm_unpackhi_epi8(both, zero), down));
            return true;
        },
        [&](int i, __m128i& colours) __attribute__((always_inline)) {
            const __m128i both = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(upper[i])),
                                                   _mm_cvtsi32_si128(static_cast<int>(lower[i])));
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(both, zero)) & 0xFF) == 0xFF)
                return false;
            colours = Pack(FilterDown(_mm_unpacklo_epi8(both, zero), down), zero);
            return true;
        });
    return count;
}

template <bool kTinted, bool kBlended, bool kUpright, bool kShuffles>
[[gnu::always_inline]] inline void DrawRows(Rows& rows) {
    // Each row of pixels comes to texels that the rows before it did not read: a turned triangle's cross
    // the texture's rows, and an upright one's start rows of their own. The processor foresees neither
    // until it has waited for several, so each sample fetches ahead the lower texel of the pair that the
    // row of pixels two further down reads. The distance is unsigned, so that one back or up wraps round,
    // as does the nonsense that a sliver of a triangle may give, which costs only a wasted fetch.
    constexpr double kRowsAhead = 2;
    const auto texelsDown = [&](const Plane& plane) {
        return static_cast<std::uintptr_t>(Round(kRowsAhead * plane.perY / 256));
    };
    const std::uintptr_t ahead = texelsDown(rows.s) + texelsDown(rows.t) * rows.texture.pitch;
    Sampler<kUpright> sampler(rows.texture, ahead * sizeof(std::uint32_t));
    for (int y = rows.top; y < rows.bottom; ++y) {
        // Where the row's centres are inside all three edges.
        std::int64_t first = 0;
        std::int64_t end = rows.right - rows.left;
        for (EdgeWalk& edge : rows.edges) {
            edge.Bound(first, end);
            edge.NextRow();
        }
        if (first >= end)
            continue;
        const std::int64_t x = rows.left + first;
        // Stepped in 65536ths of a 256th, which drift by less than one across the widest window.
        const double centreX = static_cast<double>(x) + 0.5;
        const double centreY = y + 0.5;
        Span span{rows.target.Row(y) + x,
                  static_cast<int>(end - first),
                  Round(rows.s.At(centreX, centreY) * 65536),
                  Round(rows.t.At(centreX, centreY) * 65536),
                  rows.sStep,
                  rows.tStep};
        if constexpr (kUpright) {
            const int kept =
                rows.kept ? DrawKeptSpan<kTinted, kBlended, kShuffles>(rows, span, static_cast<int>(x)) : 0;
            if (kept == span.count)
                continue;
            // The rest of the row, with the samples that it has there.
            span.pixels += kept;
            span.count -= kept;
            span.across += kept * span.acrossStep;
        }
        DrawSpan<kTinted, kBlended, kShuffles>(sampler, span, rows.tint);
    }
}

/// The same, made for processors with AVX2 too: its encoding of the same instructions takes fewer of
/// them, and it shuffles bytes in one, for a pixel a tenth to a fifth less time.
template <bool kTinted, bool kBlended, bool kUpright>
[[gnu::target("avx2")]] void DrawRowsWithAvx2(Rows& rows) {
    DrawRows<kTinted, kBlended, kUpright, true>(rows);
}

template <bool kTinted, bool kBlended, bool kUpright>
void DrawRowsWithSse2(Rows& rows) {
    DrawRows<kTinted, kBlended, kUpright, false>(rows);
}

using RowsDrawer = void (*)(Rows&);

std::atomic<Instructions> g_instructions{Instructions::Best};

bool IsAvx2Used() {
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2 && g_instructions.load(std::memory_order_relaxed) == Instructions::Best;
}

/// The one made for a triangle's kind, and for this processor.
template <bool kTinted, bool kBlended>
RowsDrawer RowsDrawerOf(bool isUpright) {
    if (IsAvx2Used())
        return isUpright ? &DrawRowsWithAvx2<kTinted, kBlended, true>
                         : &DrawRowsWithAvx2<kTinted, kBlended, false>;
    return isUpright ? &DrawRowsWithSse2<kTinted, kBlended, true>
                     : &DrawRowsWithSse2<kTinted, kBlended, false>;
}

RowsDrawer RowsDrawerOf(bool isTinted, bool isBlended, bool isUpright) {
    if (isTinted)
        return isBlended ? RowsDrawerOf<true, true>(isUpright) : RowsDrawerOf<true, false>(isUpright);
    return isBlended ? RowsDrawerOf<false, true>(isUpright) : RowsDrawerOf<false, false>(isUpright);
}

}  // namespace

bool IsNear(const SDL_Vertex* corners) {
    // Not a number fails the test too.
    return std::all_of(corners, corners + 3, [](const SDL_Vertex& corner) {
        return std::abs(corner.position.x) < kFarthest && std::abs(corner.position.y) < kFarthest;
    });
}

void UseInstructions(Instructions instructions) {
    g_instructions = instructions;
}

std::size_t AcrossFiltered::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.texture);
    for (const std::int64_t part : {std::int64_t{key.left}, std::int64_t{key.right},
                                    std::int64_t{key.firstRow}, std::int64_t{key.rows}, key.across, key.step})
        hash = hash * 1099511628211U ^ std::hash<std::int64_t>{}(part);
    return hash;
}

AcrossFiltered::Rows* AcrossFiltered::Find(const Key& key) {
    // Rows for a picture as large as a window 2560 pixels wide, drawn from a dense twin, and a few more.
    constexpr std::size_t kMostBytes = std::size_t{48} << 20;
    Rows& rows = m_kept[key];
    rows.unusedFlushes = 0;
    if (!rows.isSeenBefore)
        return nullptr;
    if (rows.colours.empty()) {
        const std::size_t count = static_cast<std::size_t>(key.right - key.left) * key.rows;
        if (m_bytes + count * sizeof(std::uint32_t) > kMostBytes)
            return nullptr;
        rows.colours.resize(count);
        rows.isFiltered.assign(key.rows, false);
        m_bytes += count * sizeof(std::uint32_t);
    }
    return &rows;
}

void AcrossFiltered::EndFlush() {
    // A picture left out of a frame or two, behind a panel that passed over it, comes back to its rows:
    // a frame flushes once, and again for each texture that it writes.
    constexpr int kFlushesKept = 4;
    for (auto entry = m_kept.begin(); entry != m_kept.end();) {
        Rows& rows = entry->second;
        rows.isSeenBefore = true;
        if (++rows.unusedFlushes <= kFlushesKept) {
            ++entry;
            continue;
        }
        m_bytes -= rows.colours.size() * sizeof(std::uint32_t);
        entry = m_kept.erase(entry);
    }
}

void Fill(const PixelRows& target, const SDL_Rect& area, std::uint32_t pixel) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::fill_n(target.Row(y) + area.x, area.w, pixel);
}

void Copy(const PixelRows& target, const PixelRows& from, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(target.Row(y) + area.x, from.Row(y) + area.x, sizeof(std::uint32_t) * area.w);
}

void DrawTriangle(const PixelRows& target, const SDL_Rect& clip, const PixelRows& texture,
                  const SDL_Vertex* corners, bool isBlended, AcrossFiltered* kept,
                  std::uint64_t textureStamp) {
    if (!IsNear(corners))
        return;
    std::array<Corner, 3> fixed{};
    for (int i = 0; i < 3; ++i) {
        fixed[i] = {Round(double{corners[i].position.x} * kSubpixels),
                    Round(double{corners[i].position.y} * kSubpixels)};
    }
    const auto cross = [](Corner o, Corner a, Corner b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::array<int, 3> order{0, 1, 2};
    const std::int64_t area = cross(fixed[0], fixed[1], fixed[2]);
    if (area == 0)
        return;
    // Walked one way round, so that inside is where every edge's value is positive.
    if (area < 0)
        std::swap(order[1], order[2]);

    const std::int64_t minX = std::min({fixed[0].x, fixed[1].x, fixed[2].x});
    const std::int64_t maxX = std::max({fixed[0].x, fixed[1].x, fixed[2].x});
    const std::int64_t minY = std::min({fixed[0].y, fixed[1].y, fixed[2].y});
    const std::int64_t maxY = std::max({fixed[0].y, fixed[1].y, fixed[2].y});
    const int left = std::max(clip.x, static_cast<int>(FloorDivide(minX, kSubpixels)));
    const int right = std::min(clip.x + clip.w, static_cast<int>(CeilDivide(maxX, kSubpixels)) + 1);
    const int top = std::max(clip.y, static_cast<int>(FloorDivide(minY, kSubpixels)));
    const int bottom = std::min(clip.y + clip.h, static_cast<int>(CeilDivide(maxY, kSubpixels)) + 1);
    if (left >= right || top >= bottom)
        return;

    // At the centre of the pixel at the left of the first row, each edge's value and how it changes.
    const std::int64_t startX = left * kSubpixels + kSubpixels / 2;
    const std::int64_t startY = top * kSubpixels + kSubpixels / 2;
    std::array<EdgeWalk, 3> edges{};
    for (int i = 0; i < 3; ++i) {
        const Corner from = fixed[order[i]];
        const Corner to = fixed[order[(i + 1) % 3]];
        const std::int64_t dx = to.x - from.x;
        const std::int64_t dy = to.y - from.y;
        // A pixel centre that lies on an edge belongs to the triangle if the edge is on its left, or on
        // its top.
        const bool isTopLeft = dy < 0 || (dy == 0 && dx > 0);
        edges[i] = EdgeWalk(dx * (startY - from.y) - dy * (startX - from.x), -dy * kSubpixels,
                            isTopLeft ? 0 : 1, dx * kSubpixels);
    }

    // The texture coordinates, as a plane over the pixels, in 256ths of a texel.
    const SDL_Vertex& a = corners[0];
    const SDL_Vertex& b = corners[1];
    const SDL_Vertex& c = corners[2];
    const double x1 = b.position.x - a.position.x;
    const double y1 = b.position.y - a.position.y;
    const double x2 = c.position.x - a.position.x;
    const double y2 = c.position.y - a.position.y;
    const double determinant = x1 * y2 - x2 * y1;
    if (determinant == 0)
        return;
    const auto planeOf = [&](float SDL_FPoint::*axis, int texels) {
        const double scale = 256.0 * texels;
        const double d1 = (b.tex_coord.*axis - a.tex_coord.*axis) * scale;
        const double d2 = (c.tex_coord.*axis - a.tex_coord.*axis) * scale;
        const double perX = (d1 * y2 - d2 * y1) / determinant;
        const double perY = (d2 * x1 - d1 * x2) / determinant;
        // Texel centres lie half a texel in.
        const double atCorner = a.tex_coord.*axis * scale - 128;
        return Plane{atCorner - perX * a.position.x - perY * a.position.y, perX, perY};
    };
    const Plane s = planeOf(&SDL_FPoint::x, texture.size.x);
    const Plane t = planeOf(&SDL_FPoint::y, texture.size.y);

    const std::int64_t sStep = Round(s.perX * 65536);
    const std::int64_t tStep = Round(t.perX * 65536);
    const SDL_Color tint = a.color;
    const bool isTinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const __m128i tintLanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    Rows rows{target, texture, edges, left, right, top, bottom, s, t, sStep, tStep, tintLanes};
    const bool isUpright = tStep == 0;
    const auto isNumber = [](const SDL_Vertex& corner) { return std::isfinite(corner.tex_coord.y); };
    if (kept && isUpright && isNumber(a) && isNumber(b) && isNumber(c)) {
        // Its columns and the texel rows that it may sample, whatever the clip: the rows of a picture
        // drawn again in other areas, or moved up or down, are the same.
        const int firstColumn = std::max(0, static_cast<int>(FloorDivide(minX, kSubpixels)));
        const int endColumn = std::min(target.size.x, static_cast<int>(CeilDivide(maxX, kSubpixels)) + 1);
        const auto [highest, lowest] = std::minmax({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
        // The first of the two texel rows that a sample filters between, give or take one for rounding.
        const auto rowAt = [&](float v, int beyond) {
            const double row = std::floor(double{v} * texture.size.y - 0.5) + beyond;
            return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(texture.size.y)));
        };
        const int firstRow = rowAt(highest, -1);
        const int lastRow = rowAt(lowest, 2);
        rows.key = {textureStamp,
                    firstColumn,
                    endColumn,
                    firstRow,
                    lastRow - firstRow + 1,
                    Round(s.At(firstColumn + 0.5, 0.5) * 65536),
                    sStep};
        if (firstColumn < endColumn)
            rows.kept = kept->Find(rows.key);
    }
    RowsDrawerOf(isTinted, isBlended, isUpright)(rows);
}

}  // namespace hearthside::raster
