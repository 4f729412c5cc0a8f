/*
 * Stores values and object fields apart from their owner, either in one typed slot per kind or as
 * JSON text. SerializedValue picks its slot by parameterType, whose first seven numbers equal the
 * indices of Variant. For objects, FindFields turns each declared field into JSON, DiffFields
 * keeps those whose text changed, and ApplyValue writes one back by name.
 */
#include "core/json/Serialization.h"

#include "core/CustomDebug.h"
#include "core/json/JSONParser.h"
#include "core/utility/ArrayExtention.h"

using namespace engine;

namespace Serialization {

void SerializedValue::Describe(Fields<SerializedValue>& fields) {
    fields.Add("parameterName", &SerializedValue::parameterName);
    fields.Add("parameterType", &SerializedValue::parameterType);
    fields.Add("boolValue", &SerializedValue::boolValue);
    fields.Add("intValue", &SerializedValue::intValue);
    fields.Add("floatValue", &SerializedValue::floatValue);
    fields.Add("stringValue", &SerializedValue::stringValue);
    fields.Add("objectValue", &SerializedValue::objectValue);
    fields.Add("vector2Value", &SerializedValue::vector2Value);
    fields.Add("vector3Value", &SerializedValue::vector3Value);
}

SerializedValue::SerializedValue(const Variant& value, std::string name) : parameterName(std::move(name)) {
    SetValue(value);
}

SerializedValue::Variant SerializedValue::Value() const {
    // The order must match SerializedType: Integer is 2 and intValue stands at index 2. Generic is
    // 14, past the eight entries, and so gives the empty variant at 0.
    const Variant values[] = {{},          boolValue,   intValue,     floatValue,
                              stringValue, objectValue, vector2Value, vector3Value};
    const auto index = static_cast<std::size_t>(parameterType);
    return values[index < std::size(values) ? index : 0];
}

void SerializedValue::SetValue(const Variant& value) {
    std::monostate nothing;
    auto places =
        std::tie(nothing, boolValue, intValue, floatValue, stringValue, objectValue, vector2Value, vector3Value);
    // The slot is found by its type, so no two slots may share one. The other slots keep their
    // earlier values; an empty variant is written to the local placeholder.
    std::visit([&]<class T>(const T& held) { std::get<T&>(places) = held; }, value);
    // Index 0 matches no SerializedType, hence Generic; the others convert directly.
    parameterType = value.index() == 0 ? SerializedType::Generic : static_cast<SerializedType>(value.index());
}

void SerializedField::Describe(Fields<SerializedField>& fields) {
    fields.Add("field", &SerializedField::field);
    fields.Add("jsonValue", &SerializedField::jsonValue);
}

void SerializedField::ApplyValue(Object& object) const {
    // Text that fails to parse gives None, which FromJsonValue refuses, leaving the field alone. A
    // JsonError, as for an unknown enumeration name, goes on to the caller.
    if (const Field* target = object.GetType().FindField(field))
        Pelajson::Json::FromJsonValue(Pelajson::JSONParser::Parse(jsonValue), *target->type,
                                      target->In(object.FieldsAddress()));
}

void JSONSerializedValue::Describe(Fields<JSONSerializedValue>& fields) {
    fields.Add("json", &JSONSerializedValue::json);
    fields.Add("type", &JSONSerializedValue::type);
}

std::vector<SerializedField> SerializeUtility::FindFields(const Object& object) {
    std::vector<SerializedField> fields;
    for (const Field& field : object.GetType().AllFields())
        fields.push_back(
            {std::string(field.name), Pelajson::Json::Serialize(*field.type, field.In(object.FieldsAddress()))});
    return fields;
}

std::vector<SerializedField> SerializeUtility::DiffFields(const Object& original, const Object& instance) {
    const std::vector<SerializedField> originalFields = FindFields(original);
    std::vector<SerializedField> changed;
    for (const SerializedField& now : FindFields(instance)) {
        const SerializedField* before = ArrayExtention::FindBy(originalFields, &SerializedField::field, now.field);
        // Values are compared as JSON text. A field that the original lacks has no counterpart and
        // is skipped.
        if (before && before->jsonValue != now.jsonValue) {
            CustomDebug::Log(now.field + " : " + now.jsonValue);
            changed.push_back(now);
        }
    }
    return changed;
}

} // namespace Serialization
