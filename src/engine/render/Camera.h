#pragma once

#include "engine/math/Color.h"
#include "engine/render/Projection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

// Looks along +z from the middle of the screen. At zoom 1 a unit is a pixel of the virtual screen.
class Camera : public Component {
public:
    static constexpr Rect WHOLE_SCREEN{0, 0, 1, 1};

    static void Describe(Fields<Camera>& fields);

    // The enabled cameras, the first drawn first.
    static const std::vector<Ref<Camera>>& All();
    // The first of them that sees a layer.
    static Ref<Camera> ForLayer(Layer layer);

    // Half the height of the view in units: the zoom seen another way.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight);

    // On the screen z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Projection GetProjection() const;

    float zoom = 1;
    // The point of the screen, in shares of its size, that the camera's position is drawn at.
    Vector2 anchor{0.5f, 0.5f};
    // The part of the screen that it draws in, in shares of its size. The view is scaled by the part's height.
    Rect viewport = WHOLE_SCREEN;
    int depth = 0; // lower is drawn first
    Layer cullingMask = Layer::All;
    bool clearsColor = false;
    Color backgroundColor = Color::Black();
    float nearClip = 0;
    float farClip = 5000;
    bool isOrthographic = true;
    float fieldOfView = 60; // degrees, when not orthographic

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float PixelsPerUnit(float distance) const;
    Vector2 ScreenAnchor() const { return viewport.Min() + anchor * viewport.Size(); }
};

} // namespace engine
