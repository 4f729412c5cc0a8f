/*
 * Holds the JSON forms of types that need one of their own, and finds them by type. Each form has
 * Write, Accepts and Read; Erased wraps these as functions over untyped pointers, and For searches
 * the table of the results. Dates and curves are written with a type tag that Accepts looks for,
 * while the other forms go by the kind of JSON value or take anything. A missing member or
 * unreadable date or Guid raises a JsonError, but an unreadable number in a curve key becomes 0.
 */
#include "core/json/JSONCustomConverter.h"

#include "core/text/NumberText.h"
#include "core/utility/ArrayExtention.h"
#include "engine/base/Guid.h"
#include "engine/data/Fields.h"
#include "engine/math/Curve.h"
#include "engine/time/DateTime.h"

using namespace engine;

namespace Pelajson {
namespace {

using Kind = JsonValue::Kind;

constexpr const char* TYPE_KEY = "__type";

const JsonValue& Member(const JsonValue& json, const char* name) {
    if (const JsonValue* member = json.Find(name))
        return *member;
    throw JsonError(std::string("JSON lacks the member ") + name);
}

// Turns an empty parse result into an error that quotes the text and names the expected type.
template <class T>
T Parsed(std::optional<T> value, const JsonValue& json) {
    if (!value)
        throw JsonError("JSON holds '" + json.Text() + "' where a " + PlainName(typeid(T)) + " should be");
    return *value;
}

// A date, for example, becomes a dictionary with "__type" set to "DateTime" and its text under
// "iso".
JsonValue Tagged(const char* tag, const char* name, JsonValue content) {
    JsonValue json(Kind::Dictionary);
    json.Add(TYPE_KEY, tag);
    json.Add(name, std::move(content));
    return json;
}

// A value without a tag is simply no match, not an error.
bool HasTag(const JsonValue& json, const char* tag) {
    const JsonValue* found = json.Find(TYPE_KEY);
    return found && found->Text() == tag;
}

struct JSONDateTimeConverter {
    static constexpr const char* TAG = "DateTime";

    static JsonValue Write(const DateTime& time) {
        // The Z marks the text as UTC, so the time must be converted before formatting. Fractions
        // of a second are not written.
        return Tagged(TAG, "iso", time.ToUniversalTime().Format("yyyy-MM-ddTHH:mm:ssZ"));
    }
    static bool Accepts(const JsonValue& json) { return HasTag(json, TAG); }
    static DateTime Read(const JsonValue& json) {
        const JsonValue& iso = Member(json, "iso");
        const DateTime time = Parsed(DateTime::ParseIso(iso.Text()), iso);
        // Undoes the conversion in Write: two hours ahead of UTC, 10:00 local is written as 08:00Z
        // and read as 10:00 again. A time not marked as UTC is kept as parsed.
        return time.GetKind() == DateTime::Kind::Utc ? time.ToLocalTime() : time;
    }
};

// Our curves have no weights; the form keeps their places.
struct JSONKeyFrameConverter {
    static JsonValue Write(const Curve::Key& key) {
        JsonValue json(Kind::Dictionary);
        json.Add("inTangent", key.inTangent);
        json.Add("outTangent", key.outTangent);
        for (const char* unused : {"inWeight", "outWeight", "weightedMode"})
            json.Add(unused, 0);
        json.Add("time", key.time);
        json.Add("value", key.value);
        return json;
    }
    static bool Accepts(const JsonValue& json) { return json.GetKind() == Kind::Dictionary; }
    static Curve::Key Read(const JsonValue& json) {
        // A missing member throws in Member, but one whose text is not a number reads as 0.
        const auto number = [&](const char* name) {
            return NumberText::Parse<float>(Member(json, name).Text()).value_or(0);
        };
        // The values are dropped; the calls only insist that the members are there.
        for (const char* unused : {"inWeight", "outWeight", "weightedMode"})
            number(unused);
        return {number("time"), number("value"), number("inTangent"), number("outTangent")};
    }
};

struct JSONAnimationCurveConverter {
    static constexpr const char* TAG = "AnimationCurve";

    static JsonValue Write(const Curve& curve) {
        JsonValue keys(Kind::List);
        for (const Curve::Key& key : curve.keys)
            keys.Append(JSONKeyFrameConverter::Write(key));
        return Tagged(TAG, "keys", std::move(keys));
    }
    static bool Accepts(const JsonValue& json) { return HasTag(json, TAG); }
    static Curve Read(const JsonValue& json) {
        Curve curve;
        for (const JsonValue& key : Member(json, "keys").Items())
            curve.AddKey(JSONKeyFrameConverter::Read(key));
        return curve;
    }
};

struct GuidConverter {
    static JsonValue Write(const Guid& guid) { return guid.ToString(); }
    static bool Accepts(const JsonValue& json) { return json.GetKind() == Kind::String; }
    static Guid Read(const JsonValue& json) { return Parsed(Guid::Parse(json.Text()), json); }
};

struct UntypedConverter {
    static JsonValue Write(const JsonValue& json) { return json; }
    static bool Accepts(const JsonValue&) { return true; }
    static JsonValue Read(const JsonValue& json) { return json; }
};

// The type is whatever Read returns, and the untyped pointers must point to exactly that, since
// static_cast checks nothing. Reading finishes before the assignment, so when Read throws the
// target keeps its old value.
template <class Form>
JSONCustomConverter Erased() {
    using T = decltype(Form::Read(JsonValue()));
    return {&TypeOf<T>(), [](const void* value) { return Form::Write(*static_cast<const T*>(value)); }, Form::Accepts,
            [](const JsonValue& json, void* value) { *static_cast<T*>(value) = Form::Read(json); }};
}

} // namespace

const JSONCustomConverter* JSONCustomConverter::For(const Type& type) {
    // Built on the first call and kept from then on. Types are matched by the address of their
    // Type, so each needs a single such object.
    static const JSONCustomConverter CONVERTERS[] = {Erased<JSONDateTimeConverter>(), Erased<JSONKeyFrameConverter>(),
                                                     Erased<JSONAnimationCurveConverter>(), Erased<GuidConverter>(),
                                                     Erased<UntypedConverter>()};
    return ArrayExtention::FindBy(CONVERTERS, &JSONCustomConverter::type, &type);
}

} // namespace Pelajson
