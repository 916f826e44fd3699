#pragma once

#include <cstring>

#if defined(__SSE__)
 #include <xmmintrin.h>
#endif

/** Small fixed-width float vectors (GCC and Clang vector extensions): SSE on x86, NEON on ARM,
    with exactly the IEEE arithmetic of the scalar code, lane by lane. */
namespace FloatVectors
{
using Float4 = float __attribute__ ((vector_size (16)));
using Float2 = float __attribute__ ((vector_size (8)));
using Int4 = int __attribute__ ((vector_size (16)));

inline Float4 load4 (const float* source) noexcept
{
    Float4 v;
    std::memcpy (&v, source, sizeof (v));
    return v;
}

inline void store4 (float* destination, Float4 v) noexcept { std::memcpy (destination, &v, sizeof (v)); }

inline Float2 load2 (const float* source) noexcept
{
    Float2 v;
    std::memcpy (&v, source, sizeof (v));
    return v;
}

inline void store2 (float* destination, Float2 v) noexcept { std::memcpy (destination, &v, sizeof (v)); }

/** Per lane: a where the mask is set, else b. Written with bit operations, which every
    compiler accepts on these vector types (not all accept a vector condition in ?:). */
inline Float4 select (Int4 mask, Float4 a, Float4 b) noexcept
{
    return (Float4) (((Int4) a & mask) | ((Int4) b & ~mask));
}

/** lo where v is below lo or NaN, hi where v is above hi, like SafeRanges::lineSample. */
inline Float4 limit (Float4 v, float lo, float hi) noexcept
{
    const Float4 low = Float4 {} + lo, high = Float4 {} + hi;
#if defined(__SSE__)
    // maxps/minps return their second operand for NaN, exactly the comparisons below.
    return (Float4) _mm_min_ps (_mm_max_ps ((__m128) v, (__m128) low), (__m128) high);
#else
    const Float4 raised = select (v > low, v, low);
    return select (raised < high, raised, high);
#endif
}

/** Lane masks (all ones or zero) of v > 0 for four scalars read one after another. */
inline Int4 positive (float a, float b, float c, float d) noexcept
{
    return Float4 { a, b, c, d } > Float4 {};
}

/** True when every lane of a mask is set. */
inline bool allSet (Int4 mask) noexcept
{
#if defined(__SSE__)
    return _mm_movemask_ps ((__m128) mask) == 0xf;
#else
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
#endif
}
} // namespace FloatVectors
