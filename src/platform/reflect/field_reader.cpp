/*
 * Turns the nodes of a parsed scene file into field values, choosing the reader by field kind. A
 * single value goes straight to a ValueReader; a list is resized first and then gets one reader
 * per item, so errors carry the item's index. Problems go to the sink, and reading goes on where
 * it can, so one load can report many of them. References and the targets of calls are only
 * emptied here and passed to the sink with the addresses of the field and its node, and both must
 * stay in place until the sink has resolved them.
 */
#include "platform/reflect/field_reader.h"

#include "platform/core/handle.h"
#include "platform/core/method_binding.h"
#include "platform/reflect/field_text.h"

namespace sw {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool parseHexColor(std::string_view text, Color& out) {
    // A length of 7 or 9 means the digits come in whole pairs, so text[i + 1] is in range.
    // "#ff8000" gives 1, 128/255 = 0.502 and 0, and the alpha keeps its 1.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Lists the class's own methods first and then those of its bases, for the message about a method
// that was not found.
std::string methodNames(const TypeInfo& type) {
    std::string names;
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const MethodInfo& m : t->methods) names += (names.empty() ? "" : ", ") + m.name;
    return names.empty() ? "it has none" : "it has " + names;
}

// Reads one value at a time. The caller must pass a pointer to the very type that the kind stands
// for, since the cases cast it without a check.
class ValueReader {
public:
    ValueReader(const FieldInfo& field, FieldSink& sink, int index) : field_(field), sink_(sink), index_(index) {}

    void read(FieldKind kind, void* value, const DocNode& node) {
        switch (kind) {
        case FieldKind::Bool: return scalar(node, "true or false", [&](std::string_view t, std::string& why) {
            return parseBool(t, *static_cast<bool*>(value), why);
        });
        case FieldKind::Int: return scalar(node, "a whole number", [&](std::string_view t, std::string& why) {
            return parseInt(t, *static_cast<int*>(value), why);
        });
        case FieldKind::Float: return scalar(node, "a number", [&](std::string_view t, std::string& why) {
            return parseFloat(t, *static_cast<float*>(value), why);
        });
        case FieldKind::Double: return scalar(node, "a number", [&](std::string_view t, std::string& why) {
            return parseDouble(t, *static_cast<double*>(value), why);
        });
        // The value is written through an int pointer, so a reflected enumeration needs int as its
        // underlying type, as DriveKind has.
        case FieldKind::Enum: return scalar(node, "a value name or number", [&](std::string_view t, std::string& why) {
            return parseEnum(field_, t, *static_cast<int*>(value), why);
        });
        case FieldKind::String:
            if (node.isNull()) static_cast<std::string*>(value)->clear();
            else if (node.isScalar()) *static_cast<std::string*>(value) = node.text;
            else fail(node, "expected a text, found " + describe(node));
            return;
        case FieldKind::Vec3: return vec3(*static_cast<glm::vec3*>(value), node);
        case FieldKind::Color: return color(*static_cast<Color*>(value), node);
        case FieldKind::ObjectRef:
        case FieldKind::TransformRef:
        case FieldKind::ComponentRef: return reference(kind, *static_cast<RefBase*>(value), node);
        case FieldKind::Binding: return binding(*static_cast<MethodBinding*>(value), node);
        case FieldKind::Custom: return custom(value, node);
        case FieldKind::List: break;
        }
        // Only a list as element kind gets here, as readField unpacks the outer list itself;
        // without asserts the value is left as it was.
        assert(false && "a list inside a list has no field kind");
    }

private:
    void fail(const DocNode& at, std::string message) { sink_.fieldError(at, index_, std::move(message)); }

    // `expected` words the error for a node of the wrong shape; for a scalar that does not parse,
    // the parser supplies the reason.
    template <class Parse>
    void scalar(const DocNode& node, const char* expected, Parse parse) {
        if (!node.isScalar()) return fail(node, std::string("expected ") + expected + ", found " + describe(node));
        std::string why;
        if (!parse(node.text, why)) fail(node, why);
    }

    // A list of exactly `count` numbers, or of `count` and one more when `orOneMore`.
    bool numbers(const DocNode& node, std::size_t count, bool orOneMore, float* out, const char* expected) {
        const bool sized = node.isSequence() && (node.size() == count || (orOneMore && node.size() == count + 1));
        if (!sized) {
            std::string found = node.isSequence() ? "a list of " + std::to_string(node.size()) : describe(node);
            fail(node, std::string("expected ") + expected + ", found " + found);
            return false;
        }
        // Bad items do not stop the loop, so [a, 1, b] reports two errors, each at its own item.
        // When the optional last number is absent, its place in `out` keeps what the caller put
        // there.
        bool ok = true;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const DocNode& n = node.items[i];
            std::string why;
            if (!n.isScalar()) {
                fail(n, "expected a number, found " + describe(n));
                ok = false;
            } else if (!parseFloat(n.text, out[i], why)) {
                fail(n, why);
                ok = false;
            }
        }
        return ok;
    }

    void vec3(glm::vec3& v, const DocNode& node) {
        // Parsed aside, so that a list with one bad number does not leave the vector half changed.
        float xyz[3];
        if (numbers(node, 3, false, xyz, "three numbers [x, y, z]")) v = {xyz[0], xyz[1], xyz[2]};
    }

    void color(Color& c, const DocNode& node) {
        const char* expected = "a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"";
        if (node.isScalar()) {
            if (!parseHexColor(node.text, c)) fail(node, "bad colour \"" + node.text + "\" (expected #rrggbb or #rrggbbaa)");
            return;
        }
        // The alpha starts at 1, so [0.2, 0.4, 0.6] reads as an opaque colour.
        float rgba[4] = {1, 1, 1, 1};
        if (numbers(node, 3, true, rgba, expected)) c = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    void reference(FieldKind kind, RefBase& ref, const DocNode& node) {
        // Emptied before any check, so a missing or malformed path leaves no earlier target
        // behind.
        ref.reset();
        if (node.isNull() || (node.isScalar() && node.text.empty())) {
            if (!field_.optional) fail(node, "missing required reference");
            return;
        }
        if (!node.isScalar()) return fail(node, "expected an object path, found " + describe(node));
        const TypeInfo* wanted = kind == FieldKind::ComponentRef ? field_.refType() : nullptr;
        sink_.defer({&ref, kind, wanted, &node, index_});
    }

    void binding(MethodBinding& b, const DocNode& node) {
        // Starts from no call, and the names and argument are filled in only once class, method
        // and argument have passed, so a call refused for one of these stays empty.
        b = MethodBinding{};
        if (node.isNull()) return;   // no call
        if (!node.isMap()) return fail(node, "expected a call {target: PATH, call: Class.method}, found " + describe(node));
        const DocNode *target = nullptr, *call = nullptr, *arg = nullptr;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const std::string& key = node.key(i).text;
            if (key == "target") target = &node.value(i);
            else if (key == "call") call = &node.value(i);
            else if (key == "arg") arg = &node.value(i);
            else fail(node.key(i), "unknown key \"" + key + "\" in a call (it takes target, call and arg)");
        }
        // No return here: a call that lacks both its target and its method reports both.
        if (!target || target->isNull()) fail(node, "a call needs a target: the path of the object to call");
        if (!call || call->isNull()) return fail(node, "a call needs call: Class.method");
        // The last dot splits, so "A.B.run" is method run of class A.B. A dot at either end would
        // leave one name empty, and is refused below.
        const std::size_t dot = call->isScalar() ? call->text.rfind('.') : std::string::npos;
        if (dot == std::string::npos || dot == 0 || dot + 1 == call->text.size())
            return fail(*call, "call must be Class.method, found " + describe(*call));
        const std::string className = call->text.substr(0, dot), method = call->text.substr(dot + 1);
        const TypeInfo* type = TypeRegistry::get().find(className);
        if (!type) return fail(*call, "unknown class " + className);
        const MethodInfo* m = type->findMethod(method);
        if (!m) return fail(*call, className + " has no method " + method + " (" + methodNames(*type) + ")");
        std::optional<int> argument;
        if (arg && !arg->isNull()) {
            int v = 0;
            std::string why;
            if (!arg->isScalar()) return fail(*arg, "expected a whole number, found " + describe(*arg));
            if (!parseInt(arg->text, v, why)) return fail(*arg, why);
            argument = v;
        }
        // The argument has to agree with the method both ways. In the second case `arg` cannot be
        // null, as `argument` is only set from it.
        if (m->takesInt && !argument) return fail(*call, call->text + " takes a whole number: add arg");
        if (!m->takesInt && argument) return fail(*arg, call->text + " takes no argument: remove arg");
        b.className = className;
        b.method = method;
        b.argument = argument;
        if (target && target->isScalar() && !target->text.empty()) sink_.defer({&b.target, FieldKind::Binding, type, target, index_});
        else if (target && !target->isNull()) fail(*target, "expected an object path, found " + describe(*target));
    }

    void custom(void* value, const DocNode& node) {
        assert(field_.codec && "a custom field kind comes with its codec");
        // Null gives the codec an empty text, and the codec decides whether that is acceptable.
        std::string text = node.isScalar() ? node.text : std::string();
        if (node.isSequence()) {
            // A flow list of plain words ([0.5, 0.5]) reaches the codec as its text, so module
            // kinds made of a few numbers read like the engine's own.
            text = "[";
            for (std::size_t i = 0; i < node.size(); ++i) {
                if (!node.items[i].isScalar())
                    return fail(node, "expected a " + field_.codec->kindName + ", found a list holding " + describe(node.items[i]));
                text += (i ? ", " : "") + node.items[i].text;
            }
            text += "]";
        } else if (!node.isNull() && !node.isScalar()) {
            return fail(node, "expected a " + field_.codec->kindName + " name, found " + describe(node));
        }
        std::string why;
        if (!field_.codec->parse(value, text, why)) fail(node, why);
    }

    const FieldInfo& field_;
    FieldSink& sink_;
    int index_;
};

} // namespace

void readField(const FieldInfo& field, void* value, const DocNode& node, FieldSink& sink) {
    if (field.kind != FieldKind::List) return ValueReader(field, sink, -1).read(field.kind, value, node);
    // A null list counts as an empty one, and is an error only if the field sets a minimum.
    if (node.isNull()) {
        if (field.minItems > 0) sink.fieldError(node, -1, "needs at least " + std::to_string(field.minItems) + " items, found none");
        return field.listResize(value, 0);
    }
    if (!node.isSequence()) return sink.fieldError(node, -1, "expected a list, found " + describe(node));
    // Too short a list is still read, so errors in its items show up in the same load.
    if (node.size() < field.minItems)
        sink.fieldError(node, -1, "needs at least " + std::to_string(field.minItems) + " items, found " + std::to_string(node.size()));
    // The full size is set before any item is read: references hand the address of their element
    // to the sink, and growing the list afterwards could move it.
    field.listResize(value, node.size());
    for (std::size_t i = 0; i < node.size(); ++i)
        ValueReader(field, sink, static_cast<int>(i)).read(field.elementKind, field.listElement(value, i), node.items[i]);
}

void readVec3(const DocNode& node, glm::vec3& value, FieldSink& sink) {
    // ValueReader keeps a reference to a field description, and the caller has none to give; this
    // one is built once and outlives each call.
    static const FieldInfo threeNumbers = [] {
        FieldInfo f;
        f.kind = FieldKind::Vec3;
        return f;
    }();
    ValueReader(threeNumbers, sink, -1).read(FieldKind::Vec3, &value, node);
}

} // namespace sw
