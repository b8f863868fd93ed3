#pragma once
// Field values from the nodes of a scene file, by the field's kind. References wait for the second
// pass, since their targets may come later in the file; every other value is set at once.
#include <string>

#include "platform/core/type_info.h"
#include "platform/reflect/yaml_tree.h"

namespace sw {

class RefBase;

// A reference to set once every object exists.
struct RefRequest {
    RefBase* target = nullptr;
    FieldKind kind = FieldKind::ObjectRef;   // ObjectRef, TransformRef, ComponentRef, or Binding for a call's target
    const TypeInfo* wanted = nullptr;        // the field's class (ComponentRef) or the bound class (Binding)
    const DocNode* path = nullptr;           // the scalar holding the path
    int index = -1;                          // the element of a list, or -1
};

class FieldSink {
public:
    // `index` is the element of a list the error is about, or -1.
    virtual void fieldError(const DocNode& at, int index, std::string message) = 0;
    virtual void defer(const RefRequest& request) = 0;

protected:
    ~FieldSink() = default;
};

// Sets the field at `value` from `node`, or reports why not.
void readField(const FieldInfo& field, void* value, const DocNode& node, FieldSink& sink);
// Three numbers [x, y, z], as the parts of a transform are written.
void readVec3(const DocNode& node, glm::vec3& value, FieldSink& sink);

} // namespace sw
