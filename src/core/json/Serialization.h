#pragma once

#include "core/json/JsonConvert.h"
#include "engine/math/Vector.h"

#include <variant>

// Values and fields in a form that can be stored apart from their owner.
namespace Serialization {

ENGINE_ENUM(SerializedType, Boolean = 1, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4, Rect,
            AnimationCurve, Bounds, Gradient, Quaternion, Generic);

// A named parameter of one of the first seven types.
class SerializedValue {
public:
    // In the order of SerializedType.
    using Variant = std::variant<std::monostate, bool, int, float, std::string, engine::Ref<engine::Object>,
                                 engine::Vector2, engine::Vector3>;

    static void Describe(engine::Fields<SerializedValue>& fields);

    SerializedValue() = default;
    SerializedValue(const Variant& value, std::string name);
    SerializedValue(SerializedType type, std::string name) : parameterType(type), parameterName(std::move(name)) {}

    Variant Value() const;
    // It takes the value's type.
    void SetValue(const Variant& value);

    SerializedType parameterType = SerializedType::Generic;
    std::string parameterName;

private:
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    engine::Ref<engine::Object> objectValue;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;
};

// The value of one declared field of a component or resource.
struct SerializedField {
    static void Describe(engine::Fields<SerializedField>& fields);

    // Does nothing when the object has no such field, or one of another type.
    void ApplyValue(engine::Object& object) const;

    std::string field;
    std::string jsonValue;
};

// Any value as JSON, with the name of its type.
struct JSONSerializedValue {
    static void Describe(engine::Fields<JSONSerializedValue>& fields);

    template <class T>
    void SetValue(const T& value) {
        type = engine::TypeOf<T>().Name();
        json = JsonConvert::SerializeObject(value);
    }

    // None when it holds a value of another type.
    template <class T>
    std::optional<T> Value() const {
        const bool isT = type.empty() || type == engine::TypeOf<T>().Name();
        return isT ? JsonConvert::TryDeserializeObject<T>(json) : std::nullopt;
    }

    std::string json;
    std::string type;
};

namespace SerializeUtility {

// Every declared field, those of base classes included.
std::vector<SerializedField> FindFields(const engine::Object& object);
// The fields that both have and in which they differ, with the instance's values.
std::vector<SerializedField> DiffFields(const engine::Object& original, const engine::Object& instance);

} // namespace SerializeUtility
} // namespace Serialization
