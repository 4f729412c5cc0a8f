/*
 * Converts between JsonValue trees and typed memory, choosing each step by the Kind of a runtime
 * type description. Writing recurses through ToJsonValue and its record, list and map helpers.
 * Reading takes two passes: Fits checks the shape without touching the target, then Read stores
 * into it, relying on that check. Record members go back through FromJsonValue one at a time, so
 * one that does not fit is skipped without failing the whole. Where a record type has a
 * JSONCustomConverter, that takes over in both directions.
 */
#include "core/json/Json.h"

#include "core/json/JSONCustomConverter.h"
#include "core/json/JSONParser.h"
#include "core/json/JSONSerializer.h"
#include "core/text/NumberText.h"
#include "engine/data/Type.h"

#include <algorithm>
#include <cstring>

using namespace engine;

namespace Pelajson::Json {
namespace {

using Kind = JsonValue::Kind;

template <class T>
T Get(const void* value) {
    T copy; // an enumeration is read as an int
    // Copying bytes reads an enumeration as an int without going through an int pointer, which the
    // language's aliasing rules do not allow.
    std::memcpy(&copy, value, sizeof copy);
    return copy;
}

JsonValue RecordToJson(const RecordType& type, const void* record, bool enumAsString) {
    if (const JSONCustomConverter* converter = JSONCustomConverter::For(type))
        return converter->Serialize(record);
    JsonValue json(Kind::Dictionary);
    // A member that gives None, such as an empty optional, is left out. On reading, an absent
    // member leaves its field as it was.
    for (const Field& field : type.AllFields())
        if (JsonValue member = ToJsonValue(*field.type, field.In(record), enumAsString); !member.IsNone())
            json.Add(std::string(field.name), std::move(member));
    return json;
}

JsonValue ListToJson(const ListType& type, const void* list, bool enumAsString) {
    JsonValue json(Kind::List);
    // Unlike a record's member, an item that gives None is kept as null, because dropping it would
    // shift the later ones: {1, empty, 3} becomes [1,null,3].
    for (std::size_t i = 0; i < type.Size(list); ++i)
        json.Append(ToJsonValue(type.Element(), type.At(list, i), enumAsString));
    return json;
}

JsonValue MapToJson(const MapType& type, const void* map, bool enumAsString) {
    JsonValue json(Kind::Dictionary);
    type.ForEach(map, [&](const void* key, const void* value) {
        // Keys are converted like values, so an int key becomes a Number and is written without
        // quotes, as in {5:true}.
        json.Add(ToJsonValue(type.Key(), key, enumAsString), ToJsonValue(type.Element(), value, enumAsString));
    });
    return json;
}

bool Fits(const JsonValue& json, const Type& type);

// An item that is null keeps its default.
bool ItemsFit(const JsonValue& json, const Type& element) {
    return std::ranges::all_of(json.Items(),
                               [&](const JsonValue& item) { return item.IsNone() || Fits(item, element); });
}

bool Fits(const JsonValue& json, const Type& type) {
    const Kind kind = json.GetKind();
    switch (type.GetKind()) {
    case Type::Kind::Bool: return kind == Kind::Bool;
    case Type::Kind::Int:
    case Type::Kind::Int64:
    case Type::Kind::Float:
    case Type::Kind::Double: return kind == Kind::Number;
    case Type::Kind::String: return kind == Kind::String;
    case Type::Kind::Enum: return kind == Kind::Number || kind == Kind::String;
    case Type::Kind::List: return kind == Kind::List && ItemsFit(json, type.As<ListType>().Element());
    case Type::Kind::Map: return kind == Kind::Dictionary && ItemsFit(json, type.As<MapType>().Element());
    case Type::Kind::Optional: return Fits(json, type.As<OptionalType>().Element());
    case Type::Kind::Record: {
        const JSONCustomConverter* converter = JSONCustomConverter::For(type);
        // Only the outer shape of a plain record is checked here, since ReadRecord tests each
        // member on its own. List items get no such second check and must all pass now.
        return converter ? converter->IsCanBeDeserialized(json) : kind == Kind::Dictionary;
    }
    case Type::Kind::Reference: break;
    }
    return false;
}

void Read(const JsonValue& json, const Type& type, void* value);

template <class T>
void ReadNumber(const JsonValue& json, void* value) {
    const T number = NumberText::Parse<T>(json.Text()).value_or(0);
    std::memcpy(value, &number, sizeof number);
}

void ReadEnum(const JsonValue& json, const EnumType& type, void* value) {
    const std::optional<int> named = type.Names().ValueOf(json.Text());
    // A number, a name and a number in quotes are accepted. For "2", ValueOf finds no name, but
    // the text parses as an int and 2 is stored; a string that is neither name nor int throws.
    if (!named && json.GetKind() == Kind::String && !NumberText::Parse<int>(json.Text()))
        throw JsonError("JSON holds '" + json.Text() + "', which is no " + type.Name());
    ReadNumber<int>(named ? JsonValue(*named) : json, value);
}

void ReadRecord(const JsonValue& json, const RecordType& type, void* record) {
    if (const JSONCustomConverter* converter = JSONCustomConverter::For(type)) {
        converter->Deserialize(json, record);
        return;
    }
    // Keys without a field are passed over. A false from FromJsonValue is ignored, so that field
    // keeps what it held.
    for (std::size_t i = 0; i < json.Keys().size(); ++i)
        if (const Field* field = type.FindField(json.Keys()[i].Text()))
            FromJsonValue(json.Items()[i], *field->type, field->In(record));
}

void ReadList(const JsonValue& json, const ListType& type, void* list) {
    // Emptied first so that no old item survives. Read does not write a null item, and [null,5]
    // over {7,8} would otherwise keep the 7.
    type.Resize(list, 0);
    type.Resize(list, json.Items().size());
    for (std::size_t i = 0; i < json.Items().size(); ++i)
        Read(json.Items()[i], type.Element(), type.At(list, i));
}

// A key may be quoted or bare, whatever its type.
void ReadKey(const JsonValue& json, const Type& type, void* key) {
    const bool isNumber = NumberText::Parse<double>(json.Text()).has_value();
    // Tried as it stands, then as a string, then as a number: a bare 5 suits a string key at the
    // second try, a quoted "5" an int key at the third. Without the isNumber test, "abc" would
    // pass Fits as a Number and ReadNumber would store 0.
    if (!FromJsonValue(json, type, key) && !FromJsonValue(json.Text(), type, key) &&
        !(isNumber && FromJsonValue(JsonValue(Kind::Number, json.Text()), type, key)))
        throw JsonError("JSON holds the key '" + json.Text() + "', which is no " + type.Name());
}

void ReadMap(const JsonValue& json, const MapType& type, void* map) {
    type.Clear(map);
    for (std::size_t i = 0; i < json.Keys().size(); ++i)
        Read(json.Items()[i], type.Element(),
             type.Insert(map, [&](void* key) { ReadKey(json.Keys()[i], type.Key(), key); }));
}

// The JSON is null, or fits the type.
void Read(const JsonValue& json, const Type& type, void* value) {
    if (json.IsNone())
        return;
    switch (type.GetKind()) {
    case Type::Kind::Bool: *static_cast<bool*>(value) = json.AsBool(); break;
    case Type::Kind::Int: ReadNumber<int>(json, value); break;
    case Type::Kind::Int64: ReadNumber<std::int64_t>(json, value); break;
    case Type::Kind::Float: ReadNumber<float>(json, value); break;
    case Type::Kind::Double: ReadNumber<double>(json, value); break;
    case Type::Kind::String: *static_cast<std::string*>(value) = json.Text(); break;
    case Type::Kind::Enum: ReadEnum(json, type.As<EnumType>(), value); break;
    case Type::Kind::Record: ReadRecord(json, type.As<RecordType>(), value); break;
    case Type::Kind::List: ReadList(json, type.As<ListType>(), value); break;
    case Type::Kind::Map: ReadMap(json, type.As<MapType>(), value); break;
    case Type::Kind::Optional:
        // Null has already returned above, so the optional is given a value only when there is
        // something to read into it.
        Read(json, type.As<OptionalType>().Element(), type.As<OptionalType>().Emplace(value));
        break;
    case Type::Kind::Reference: break;
    }
}

} // namespace

JsonValue ToJsonValue(const Type& type, const void* value, bool enumAsString) {
    switch (type.GetKind()) {
    case Type::Kind::Bool: return Get<bool>(value);
    case Type::Kind::Int: return Get<int>(value);
    case Type::Kind::Int64: return Get<std::int64_t>(value);
    case Type::Kind::Float: return Get<float>(value);
    case Type::Kind::Double: return Get<double>(value);
    case Type::Kind::String: return *static_cast<const std::string*>(value);
    case Type::Kind::Enum:
        return enumAsString ? JsonValue(type.As<EnumType>().Names().NameOf(Get<int>(value))) : Get<int>(value);
    case Type::Kind::Record: return RecordToJson(type.As<RecordType>(), value, enumAsString);
    case Type::Kind::List: return ListToJson(type.As<ListType>(), value, enumAsString);
    case Type::Kind::Map: return MapToJson(type.As<MapType>(), value, enumAsString);
    case Type::Kind::Optional:
        if (const void* held = type.As<OptionalType>().Get(value))
            return ToJsonValue(type.As<OptionalType>().Element(), held, enumAsString);
        break;
    case Type::Kind::Reference: break;
    }
    return JsonValue();
}

bool FromJsonValue(const JsonValue& json, const Type& type, void* value) {
    // The check comes before the first write, which is what keeps the value untouched on false. A
    // JsonError from Read can come later, when part of the value is already replaced.
    if (json.IsNone() || !Fits(json, type))
        return false;
    Read(json, type, value);
    return true;
}

std::string Serialize(const Type& type, const void* value, bool serializeEnumAsString) {
    return JSONSerializer::Serialize(ToJsonValue(type, value, serializeEnumAsString));
}

bool Deserialize(std::string_view json, const Type& type, void* value) {
    const JsonValue parsed = JSONParser::Parse(json);
    // Malformed text and a plain null both parse to None and give false; only a parsed value of
    // the wrong shape throws here.
    if (!parsed.IsNone() && !FromJsonValue(parsed, type, value))
        throw JsonError("JSON holds something other than a " + type.Name());
    return !parsed.IsNone();
}

} // namespace Pelajson::Json
