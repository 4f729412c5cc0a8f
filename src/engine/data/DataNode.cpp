#include "engine/data/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

constexpr std::string_view SIGNATURE = "FLD1";

void PutCount(std::string& bytes, std::size_t count) {
    for (; count >= 0x80; count >>= 7)
        bytes += static_cast<char>(count | 0x80);
    bytes += static_cast<char>(count);
}

void PutText(std::string& bytes, std::string_view text) {
    PutCount(bytes, text.size());
    bytes += text;
}

} // namespace

class DataNode::Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest(bytes) {
        if (Take(SIGNATURE.size()) != SIGNATURE)
            FailDamaged();
        file = Location::In(TakeText());
    }

    DataNode TakeNode(int depth) {
        constexpr int DEEPEST = 100;
        const std::size_t kind = TakeCount();
        if (kind > static_cast<std::size_t>(Kind::Map) || depth > DEEPEST)
            FailDamaged();
        DataNode node(static_cast<Kind>(kind), {file.file, static_cast<int>(TakeCount())});
        node.key = TakeText();
        if (node.IsScalar()) {
            node.text = TakeText();
            return node;
        }
        const std::size_t count = TakeCount();
        node.children.reserve(std::min(count, rest.size()));
        for (std::size_t i = 0; i < count; ++i)
            node.children.push_back(TakeNode(depth + 1));
        return node;
    }

private:
    [[noreturn]] void FailDamaged() const { throw ContentError(file, "the baked file is damaged"); }

    std::string_view Take(std::size_t count) {
        if (count > rest.size())
            FailDamaged();
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::size_t TakeCount() {
        std::size_t count = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = static_cast<unsigned char>(Take(1).front());
            count |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return count;
        }
        FailDamaged();
    }

    std::string_view TakeText() { return Take(TakeCount()); }

    std::string_view rest;
    Location file;
};

DataNode DataNode::Scalar(std::string text, Location location) {
    DataNode node(Kind::Scalar, location);
    node.text = std::move(text);
    return node;
}

DataNode DataNode::Number(double number, Location location) {
    return Scalar(fmt::format("{:.9g}", number), location);
}

std::string DataNode::Encode() const {
    std::string bytes(SIGNATURE);
    PutText(bytes, location.file ? *location.file : "");
    EncodeInto(bytes);
    return bytes;
}

void DataNode::EncodeInto(std::string& bytes) const {
    PutCount(bytes, static_cast<std::size_t>(kind));
    PutCount(bytes, static_cast<std::size_t>(std::max(location.line, 0)));
    PutText(bytes, key);
    if (IsScalar())
        return PutText(bytes, text);
    PutCount(bytes, children.size());
    for (const DataNode& child : children)
        child.EncodeInto(bytes);
}

DataNode DataNode::Decode(std::string_view bytes) {
    return Decoder(bytes).TakeNode(0);
}

const std::string& DataNode::Text() const {
    if (!IsScalar())
        FailExpecting("a single value");
    return text;
}

bool DataNode::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false"))
        FailExpecting("true or false");
    return text == "true";
}

template <class T>
T DataNode::AsNumber(std::string_view what) const {
    const char* end = text.data() + text.size();
    T number{};
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
    if (!IsScalar() || result.ec != std::errc{} || result.ptr != end)
        FailExpecting(what);
    return number;
}

int DataNode::AsInt() const {
    return AsNumber<int>("a whole number");
}

std::int64_t DataNode::AsInt64() const {
    return AsNumber<std::int64_t>("a whole number");
}

float DataNode::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double DataNode::AsDouble() const {
    return AsNumber<double>("a number");
}

const DataNode& DataNode::operator[](std::size_t index) const {
    if (index >= children.size())
        FailExpecting(fmt::format("a list of at least {}", index + 1));
    return children[index];
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(children, name, &DataNode::key);
    return IsMap() && found != children.end() ? &*found : nullptr;
}

const DataNode& DataNode::Get(std::string_view name) const {
    const DataNode* found = Find(name);
    if (!found)
        FailExpecting(fmt::format("a map with '{}'", name));
    return *found;
}

void DataNode::ExpectKeys(std::initializer_list<std::string_view> names) const {
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    for (const DataNode& child : children)
        if (std::ranges::find(names, child.key) == names.end())
            child.KeyNode().FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

DataNode& DataNode::Append(DataNode item) {
    kind = Kind::List;
    item.key.clear();
    return children.emplace_back(std::move(item));
}

DataNode& DataNode::Set(std::string name, DataNode value) {
    kind = Kind::Map;
    value.key = std::move(name);
    const auto existing = std::ranges::find(children, value.key, &DataNode::key);
    return existing != children.end() ? *existing = std::move(value) : children.emplace_back(std::move(value));
}

void DataNode::Assign(DataNode value) {
    value.key = std::move(key);
    *this = std::move(value);
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(location, message);
}

void DataNode::FailExpecting(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", text)
                              : IsList() ? fmt::format("a list of {}", Size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

} // namespace engine
