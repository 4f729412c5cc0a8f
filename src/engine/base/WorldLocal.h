#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// What lets static state end with the world, so that one process can start the game twice.
class WorldState {
public:
    // Changes whenever a world ends.
    static std::uint32_t Epoch();
    // Destroys the value of every WorldLocal, the last one made first.
    static void Reset();

protected:
    WorldState() = default;
    ~WorldState() = default;

    void Enlist();

private:
    virtual void Forget() = 0;
};

// A static variable that lasts as long as the world: default-constructed on first use, gone when the world ends.
//     static inline engine::WorldLocal<std::optional<float>> cachedZoom;
template <class T>
class WorldLocal final : private WorldState {
public:
    T& operator*() {
        if (!value) {
            value.emplace();
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Forget() override { value.reset(); }

    std::optional<T> value;
};

} // namespace engine
