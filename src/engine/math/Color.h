/*
 * Defines colours as floats for calculation and as bytes for storage, and converts between them.
 * From clamps and rounds while ToColor divides by 255, so a byte survives the trip to float and
 * back. Products and premultiplying exist in both forms, interpolation for floats only.
 */
#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Scalar.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Channels from 0 to 1, alpha not premultiplied; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    static void Describe(Fields<Color>& fields);
    static bool ReadShortForm(const DataNode& node, Color& value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha itself is kept, so calling this on its own result would darken a translucent colour
    // again.
    constexpr Color Premultiplied() const { return {r * a, g * a, b * a, a}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

// A colour as vertices and pixels store it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color32 From(Color color) {
        const auto byte = [](float channel) {
            // The comparison also sends NaN to 0, as converting it to an integer is undefined.
            // Adding 0.5 makes the cast round: a channel of 0.5 gives 127.5 + 0.5 = 128.
            return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

// Channel by channel, rounded to the nearest.
constexpr Color32 operator*(Color32 x, Color32 y) {
    // Adding 127 rounds the division: 200 * 200 = 40000 gives 40127 / 255 = 157, where plain
    // division would give 156.
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {product(x.r, y.r), product(x.g, y.g), product(x.b, y.b), product(x.a, y.a)};
}
constexpr Color32 Premultiplied(Color32 color) {
    // Multiplying by 255 returns the other factor unchanged, which preserves alpha.
    return color * Color32{color.a, color.a, color.a, 255};
}

// Outside 0 to 1, t extrapolates, and channels can leave their range.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace engine
