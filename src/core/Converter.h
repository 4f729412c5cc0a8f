#pragma once

// Between world units ("meters") and the feet that the player is shown.
namespace Converter {

constexpr float FOOT_COEFICIENT = 0.032f;

constexpr float MetersToFoots(float meters) {
    return meters * FOOT_COEFICIENT;
}

constexpr float FootsToMeters(float foots) {
    return foots / FOOT_COEFICIENT;
}

} // namespace Converter
