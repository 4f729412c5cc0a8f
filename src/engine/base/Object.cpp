/*
 * Backs handles with a table of slots. An Object takes a slot when constructed and returns it when
 * destroyed; a Handle keeps the slot's number and generation, and finds the object only while the
 * generation matches.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Outlives every world, so a handle left over from an earlier one still tests as none.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

} // namespace

Handle::Handle(const Object* object) {
    if (object)
        *this = object->self;
}

Object* Handle::GetObject() const {
    if (generation == 0)
        return nullptr;
    const Slot& entry = slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

void Handle::ThrowNone(const std::type_info& type) const {
    throw std::logic_error("Followed " + std::string(IsAssigned() ? "a destroyed " : "an empty ") + PlainName(type) +
                           " reference");
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    self.slot = freeSlots.back();
    freeSlots.pop_back();
    // Raised on each use of the slot, so old handles miss the new occupant: one made at generation
    // 1 finds nothing once the slot is at 2. The first object gets 1, as 0 marks an empty handle.
    self.generation = ++slots[self.slot].generation;
    slots[self.slot].object = this;
}

Object::~Object() {
    // The generation stays the same until the slot is reused, so until then this null is what old
    // handles find.
    slots[self.slot].object = nullptr;
    freeSlots.push_back(self.slot);
}

std::string PlainName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // For a template the search runs back from the first '<', passing over scopes in the
    // arguments: "engine::Box<engine::Cat>" gives "Box<engine::Cat>".
    const std::size_t scopeEnd = name.rfind("::", name.ends_with('>') ? name.find('<') : std::string::npos);
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace engine
