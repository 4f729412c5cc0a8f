#pragma once

#include <vector>

namespace bake {

// How much of each pixel a shape covers, from 0 to 1.
class Coverage {
public:
    Coverage(int width, int height) : width(width), height(height), shares(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    float& At(int x, int y) { return shares[y * width + x]; }
    // 0 beyond the edges.
    float At(int x, int y) const { return Contains(x, y) ? shares[y * width + x] : 0; }

    // All that lies within a distance of the shape. Unlike a stroke along its contour, this stays solid where the
    // shape's own curves are tighter than the distance.
    Coverage Grown(float radius) const;
    // Filled wherever it is enclosed. The top-left pixel must be outside the shape.
    Coverage WithoutHoles() const;

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    bool IsOnContour(int x, int y) const;
    void AddDisc(int centerX, int centerY, float radius);

    int width;
    int height;
    std::vector<float> shares;
};

} // namespace bake
