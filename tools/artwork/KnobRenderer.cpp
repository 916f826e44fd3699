/*
 * Shades one frame of the knob strip pixel by pixel. For each pixel inside outerRadius, surfaceAt
 * derives a normal, occlusion and sheen from the radius and the turned angle, and renderFrame
 * lights them with ambient, diffuse and specular terms. Radius picks the feature: the shoulder and
 * knurled rim outermost, then a flat ring, a V-groove and the turned cap, with the indicator
 * dimple laid over whatever lies beneath.
 */
#include "KnobRenderer.h"

#include <cmath>

namespace
{
// Body colour of the knob's flat top, in 0 ... 1.
constexpr float bodyR = 39.0f / 255.0f, bodyG = 39.0f / 255.0f, bodyB = 35.0f / 255.0f;

constexpr float outerRadius = 88.0f;
constexpr float shoulderStart = 76.0f; // the rim rounds off from here outwards
constexpr float knurlStart = 71.0f;
constexpr float grooveInner = 63.0f, grooveOuter = 68.0f; // separates the cap from the knurled rim
constexpr int numKnurls = 60;
constexpr float dimpleDistance = 43.0f;
constexpr float dimpleRadius = 9.0f;

constexpr float pi = juce::MathConstants<float>::pi;

struct Vec
{
    float x, y, z;
    Vec normalised() const
    {
        const auto l = std::sqrt (x * x + y * y + z * z);
        return { x / l, y / l, z / l };
    }
    float dot (Vec o) const { return x * o.x + y * o.y + z * o.z; }
};

// Soft light from the upper left, the viewer straight above.
const Vec light = Vec { -0.5f, -0.65f, 1.0f }.normalised();
const Vec halfway = Vec { light.x, light.y, light.z + 1.0f }.normalised();
constexpr float ambient = 0.45f, diffuse = 0.75f;

float smoothstep (float edge0, float edge1, float x)
{
    const auto t = juce::jlimit (0.0f, 1.0f, (x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

/** Surface normal and an occlusion factor at one point of the knob, relative to its centre. */
struct Surface
{
    Vec normal { 0.0f, 0.0f, 1.0f };
    float occlusion = 1.0f;
    float sheen = 0.0f; // strength of the spun-metal highlight on the cap
};

Surface surfaceAt (float dx, float dy, float sinA, float cosA, float angle)
{
    Surface s;
    const auto r = std::sqrt (dx * dx + dy * dy);
    const auto radialX = r > 0.0f ? dx / r : 0.0f, radialY = r > 0.0f ? dy / r : 0.0f;
    auto slopeRadial = 0.0f, slopeTangential = 0.0f;

    if (r > shoulderStart)
    {
        const auto t = (r - shoulderStart) / (outerRadius - shoulderStart);
        slopeRadial -= 2.2f * t * t; // rounded outer edge falls away from the viewer
        s.occlusion *= 1.0f - 0.35f * t * t;
    }

    // The knurl phase subtracts angle so the 60 ridges turn with the indicator. Radii 68 ... 71
    // fall into no branch and stay flat.
    if (r > knurlStart)
    {
        const auto theta = std::atan2 (dy, dx) - angle;
        const auto depth = smoothstep (knurlStart, knurlStart + 3.0f, r);
        slopeTangential += 0.9f * depth * std::sin ((float) numKnurls * theta);
        s.occlusion *= 1.0f - 0.18f * depth * (0.5f + 0.5f * std::cos ((float) numKnurls * theta));
    }
    else if (r > grooveInner && r < grooveOuter)
    {
        const auto t = (r - grooveInner) / (grooveOuter - grooveInner);
        // Over t from 0 to 1, sin (2 pi t) is positive in the inner half and negative in the
        // outer, so the wall falls then rises; occlusion peaks mid-groove, where sin (pi t) is 1.
        slopeRadial += -1.6f * std::sin (2.0f * pi * t); // a V-groove: inner wall falls, outer rises
        s.occlusion *= 1.0f - 0.45f * std::sin (pi * t);
    }
    else if (r <= grooveInner)
    {
        // Fine concentric turning marks and a bow-tie sheen along the light's direction.
        slopeRadial += 0.035f * std::sin (r * 2.7f) + 0.02f * std::sin (r * 7.1f + 1.3f);
        const auto alongLight = (radialX * light.x + radialY * light.y) / std::sqrt (light.x * light.x + light.y * light.y);
        s.sheen = std::pow (std::abs (alongLight), 24.0f) * smoothstep (8.0f, 30.0f, r);
    }

    const auto tangentX = -radialY, tangentY = radialX;
    auto nx = -(radialX * slopeRadial + tangentX * slopeTangential);
    auto ny = -(radialY * slopeRadial + tangentY * slopeTangential);

    // The indicator: a spherical dimple pressed into the cap.
    const auto ddx = dx - dimpleDistance * sinA, ddy = dy + dimpleDistance * cosA;
    const auto rho = std::sqrt (ddx * ddx + ddy * ddy);

    if (rho < dimpleRadius + 1.0f)
    {
        const auto inside = 1.0f - smoothstep (dimpleRadius - 0.7f, dimpleRadius + 0.7f, rho);
        // u is capped at 0.98 so the sphere slope u / sqrt (1 - u²) stays finite at the rim;
        // inside blends from the surrounding normal to the dimple's over 0.7 pixels either side of
        // dimpleRadius.
        const auto u = juce::jmin (rho / dimpleRadius, 0.98f);
        const auto slope = u / std::sqrt (1.0f - u * u) * 0.55f;
        const auto inX = rho > 0.0f ? -ddx / rho * slope : 0.0f, inY = rho > 0.0f ? -ddy / rho * slope : 0.0f;
        nx = nx + (inX - nx) * inside;
        ny = ny + (inY - ny) * inside;
        s.occlusion *= 1.0f - inside * 0.25f * (1.0f - u * u);
        s.sheen *= 1.0f - inside;
    }

    s.normal = Vec { nx, ny, 1.0f }.normalised();
    return s;
}
} // namespace

juce::Image KnobRenderer::renderFrame (int frame) const
{
    juce::Image image (juce::Image::ARGB, frameSize, frameSize, true);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // One degree per frame: frame 0 puts the indicator at -146 degrees, frame 146 straight up and
    // frame 300 at 154.
    const auto angle = juce::degreesToRadians ((float) frame - 146.0f);
    const auto sinA = std::sin (angle), cosA = std::cos (angle);
    const auto centre = (float) frameSize * 0.5f;
    // Dividing by flatShade makes a flat, unoccluded pixel come out at exactly the body colour
    // before specular is added.
    const auto flatShade = ambient + diffuse * light.z;

    for (int y = 0; y < frameSize; ++y)
    {
        for (int x = 0; x < frameSize; ++x)
        {
            const auto dx = (float) x + 0.5f - centre, dy = (float) y + 0.5f - centre;
            // The edge is antialiased over one pixel: coverage is 1 up to radius 87.5, 0.5 at 88
            // and 0 from 88.5, where pixels are skipped and stay transparent.
            const auto coverage = juce::jlimit (0.0f, 1.0f, outerRadius - std::sqrt (dx * dx + dy * dy) + 0.5f);

            if (coverage <= 0.0f)
                continue;

            const auto s = surfaceAt (dx, dy, sinA, cosA, angle);
            const auto shade = (ambient + diffuse * juce::jmax (0.0f, s.normal.dot (light))) / flatShade * s.occlusion;
            const auto specular = 0.22f * std::pow (juce::jmax (0.0f, s.normal.dot (halfway)), 60.0f) + 0.07f * s.sheen;

            const auto channel = [&] (float body) { return juce::jlimit (0.0f, 1.0f, body * shade + specular); };
            pixels.setPixelColour (x, y, juce::Colour::fromFloatRGBA (channel (bodyR), channel (bodyG), channel (bodyB), coverage));
        }
    }

    return image;
}
