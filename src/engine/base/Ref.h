#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

// The untyped part of a Ref. It names an object by a slot and the slot's generation, so it can never dangle.
class Handle {
public:
    Handle() = default;
    Handle(const Object* object);

    // Null when empty or destroyed.
    Object* GetObject() const;
    // True while the object exists; one that was destroyed this frame exists until the frame ends.
    explicit operator bool() const { return GetObject() != nullptr; }
    // True once it has been given an object, even if that is gone by now.
    bool IsAssigned() const { return generation != 0; }
    // Never shared by two objects; 0 when empty. Usable as a key, but its order means nothing.
    std::uint64_t Id() const { return std::uint64_t{slot} << 32 | generation; }

    // By identity, also after the object is gone. To ask whether it is gone, test the handle itself.
    bool operator==(const Handle&) const = default;

protected:
    [[noreturn]] void ThrowNone(const std::type_info& type) const;

private:
    friend class Object;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// A checked handle to a scene object, component or resource, or to an interface that one implements.
// Following one that is empty or destroyed throws. T may be incomplete wherever the handle is only stored.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* pointer) : Handle(ToObject(pointer)) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::is_convertible_v<Derived*, T*> : Handle(other) {}

    // Null when empty or destroyed. Not to be kept beyond the frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(GetObject());
        else
            return dynamic_cast<T*>(GetObject());
    }
    T& operator*() const {
        T* pointer = Get();
        if (!pointer)
            ThrowNone(typeid(T));
        return *pointer;
    }
    T* operator->() const { return &**this; }

    // Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    static const Object* ToObject(const T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>)
            return pointer;
        else
            return dynamic_cast<const Object*>(pointer);
    }
};

} // namespace engine
