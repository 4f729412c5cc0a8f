/*
 * Keeps the enabled cameras in draw order and converts between the virtual screen and the world.
 * OnEnable and OnDisable maintain one list, which All sorts by depth when asked and ForLayer
 * searches. The point conversions and GetProjection all take their scale from PixelsPerUnit and
 * their centre from ScreenAnchor, so a change to either moves both alike.
 */
#include "engine/render/Camera.h"

#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps the perspective divisions away from zero. With a near distance of 0, the depth terms in
// GetProjection would come to 1 and 0, which gives every point the same depth.
constexpr float MIN_PERSPECTIVE_DISTANCE = 0.1f;

WorldLocal<std::vector<Ref<Camera>>> enabledCameras;

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("zoom", &Camera::zoom);
    fields.Add("anchor", &Camera::anchor);
    fields.Add("viewport", &Camera::viewport);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearsColor", &Camera::clearsColor);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("isOrthographic", &Camera::isOrthographic);
    fields.Add("fieldOfView", &Camera::fieldOfView);
}

const std::vector<Ref<Camera>>& Camera::All() {
    // A depth may have changed since the last call. Looking first spares the sort its buffer.
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    if (!std::ranges::is_sorted(*enabledCameras, {}, depthOf))
        std::ranges::stable_sort(*enabledCameras, {}, depthOf);
    // This is the live list, so a caller must not enable or disable a camera while walking it.
    return *enabledCameras;
}

Ref<Camera> Camera::ForLayer(Layer layer) {
    for (const Ref<Camera>& camera : All())
        if (HasFlag(camera->cullingMask, layer))
            return camera;
    return {};
}

float Camera::OrthographicSize() const {
    // The viewport's height cancels out, as it scales both the part and each unit in it. A screen
    // 720 high at zoom 2 gives 180.
    return Screen::Size().y / 2 / zoom;
}

void Camera::SetOrthographicSize(float halfHeight) {
    zoom = Screen::Size().y / 2 / halfHeight;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 seen((screen.XY() - ScreenAnchor() * Screen::Size()) / PixelsPerUnit(screen.z), screen.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 seen = GetTransform()->Rotation().Inverse() * (world - GetTransform()->Position());
    return {seen.XY() * PixelsPerUnit(seen.z) + ScreenAnchor() * Screen::Size(), seen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, (ScreenToWorldPoint({screen, farClip}) - origin).Normalized()};
}

Projection Camera::GetProjection() const {
    const float pixels = PixelsPerUnit(1);
    Projection projection{.eye = GetTransform()->Position(),
                          .toView = Matrix::Compose({}, GetTransform()->Rotation().Inverse(), Vector3::One()),
                          .scale = {2 * pixels / Screen::Size().x, 2 * pixels / Screen::Size().y},
                          .shift = ScreenAnchor() * 2 - Vector2::One(),
                          .isPerspective = !isOrthographic};
    if (isOrthographic) {
        projection.depthScale = 2 / (farClip - nearClip);
        // Depth runs from -1 at nearClip to 1 at farClip: clips of 0 and 5000 give a scale of
        // 0.0004 and a shift of -1.
        projection.depthShift = -1 - nearClip * projection.depthScale;
    } else {
        const float nearest = std::max(nearClip, MIN_PERSPECTIVE_DISTANCE);
        projection.depthScale = (farClip + nearest) / (farClip - nearest);
        // Here it is the sum divided by the distance that runs from -1 at nearest to 1 at farClip.
        projection.depthShift = -2 * farClip * nearest / (farClip - nearest);
    }
    return projection;
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, Ref<Camera>(this));
}

float Camera::PixelsPerUnit(float distance) const {
    if (isOrthographic)
        return zoom * viewport.height;
    // At 60 degrees and distance 10 this is 5.77 units, so a whole screen 720 high at zoom 1 shows
    // about 62 pixels a unit.
    const float halfHeight =
        std::tan(fieldOfView / 2 * DEGREES_TO_RADIANS) * std::max(distance, MIN_PERSPECTIVE_DISTANCE);
    return zoom * viewport.height * Screen::Size().y / 2 / halfHeight;
}

} // namespace engine
