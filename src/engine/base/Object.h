#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Forward.h"
#include "engine/data/Location.h"

#include <string>

namespace engine {

class ContentCheck;
class RecordType;

// Anything that a Ref can name: scene objects, components and resources.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void Describe(Fields<Object>&) {}

    // The declared fields of the object's own class, and the address they are relative to.
    const RecordType& GetType() const { return *type; }
    void* FieldsAddress() { return dynamic_cast<void*>(this); }
    const void* FieldsAddress() const { return dynamic_cast<const void*>(this); }
    // Where in the content it was written, if it was.
    Location Origin() const { return origin; }
    void SetOrigin(Location location) { origin = location; }

    // Reports data that loads but could not be played. Called on templates and resources, which never wake.
    virtual void Validate(ContentCheck&) const {}

protected:
    Object();

private:
    friend class Handle;
    friend class RecordType;

    Handle self;
    const RecordType* type = nullptr;
    Location origin;
};

// A class's name without namespaces or enclosing classes.
std::string PlainName(const std::type_info& type);

} // namespace engine
