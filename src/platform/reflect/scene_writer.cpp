/*
 * Writes an object tree as YAML text and leaves out settings that hold their default value.
 * writeScene and writeTemplate hand root objects to a Writer, which prints each object's own keys,
 * then its components, then its children by recursion, passing the indentation down. Field values
 * go through valueText, and names, paths and other free text end in yamlText, which quotes
 * whatever a YAML reader could take for something else.
 */
#include "platform/reflect/scene_writer.h"

#include <cctype>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/method_binding.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/reflect/field_text.h"

namespace sw {

namespace {

// Decides whether a text may stand without quotes. It lists what is allowed, so an unexpected
// character leads to quotes, not to a broken file. The first character has a stricter test than
// the rest: "a-b" stays plain, while "-5" is quoted because a leading dash can mean a list item.
bool plainSafe(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    // YAML reads these spellings as null, so an object with such a name must be quoted to remain a
    // text.
    if (text == "~" || text == "null" || text == "Null" || text == "NULL") return false;
    // isalnum is undefined for negative values and char may be signed, hence the cast here and in
    // the loop.
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (!std::isalnum(first) && first != '_' && first != '.' && first != '/') return false;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != ' ' && c != '_' && c != '-' && c != '.' && c != '/' && c != '(' && c != ')' && c != '+')
            return false;
    }
    return true;
}

bool isReference(FieldKind k) {
    return k == FieldKind::ObjectRef || k == FieldKind::TransformRef || k == FieldKind::ComponentRef;
}

std::string vec3Text(const glm::vec3& v) { return "[" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + "]"; }

// A binding without a class is written as ~. One whose target is gone keeps its call and gets ~
// for the target alone. yamlText quotes a path or call that holds a comma or brace, so neither can
// end the flow mapping early.
std::string bindingText(const MethodBinding& b) {
    if (b.className.empty()) return "~";
    const Object* target = b.target.get();
    std::string text = "{target: " + (target ? yamlText(target->path()) : std::string("~")) + ", call: " +
                       yamlText(b.className + "." + b.method);
    if (b.argument) text += ", arg: " + num(*b.argument);
    return text + "}";
}

// `kind` is passed apart from `field` because for a list the callers give the kind and address of
// one element, not of the list.
std::string valueText(const FieldInfo& field, FieldKind kind, const void* value) {
    if (kind == FieldKind::String) return yamlText(*static_cast<const std::string*>(value));
    if (kind == FieldKind::Binding) return bindingText(*static_cast<const MethodBinding*>(value));
    const std::string printed = printValue(field, kind, value);
    // Must come before the yamlText call below, which would turn an empty reference into a quoted
    // empty text instead of null.
    if (isReference(kind) && printed.empty()) return "~";
    if (isReference(kind) || kind == FieldKind::Custom || kind == FieldKind::Enum) return yamlText(printed);
    return printed;
}

class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}

    // An object's keys at `indent`; as a list item, its first line starts with "- ".
    void object(const Object& o, int indent, bool listItem) {
        const std::string pad(static_cast<std::size_t>(indent), ' ');
        // The dash and its space fill the last two columns of the indentation, so `name` lines up
        // with the keys below it: indent 4 gives two spaces, then "- name". A list item needs an
        // indent of at least 2, or the subtraction goes negative and the cast makes it a huge
        // length.
        out_ << (listItem ? std::string(static_cast<std::size_t>(indent - 2), ' ') + "- " : pad) << "name: " << yamlText(o.name) << "\n";
        if (o.tag != "Untagged") out_ << pad << "tag: " << yamlText(o.tag) << "\n";
        if (o.layer != 0) out_ << pad << "layer: " << o.layer << "\n";
        if (!o.activeSelf()) out_ << pad << "active: false\n";
        transform(o.transform(), pad);
        if (!o.components().empty()) {
            out_ << pad << "components:\n";
            // component takes the column of its dash, but object the column of its keys. So indent
            // + 2 here and indent + 4 for the children put both kinds of dash in the same column.
            for (const auto& c : o.components()) component(*c, indent + 2);
        }
        if (!o.children().empty()) {
            out_ << pad << "children:\n";
            for (const auto& child : o.children()) object(*child, indent + 4, true);
        }
    }

private:
    void transform(const Transform& t, const std::string& pad) {
        std::string parts;
        const auto part = [&](const char* name, const glm::vec3& v) {
            parts += (parts.empty() ? "" : ", ") + std::string(name) + ": " + vec3Text(v);
        };
        if (t.localPosition() != glm::vec3(0.0f)) part("position", t.localPosition());
        if (const glm::vec3 euler = t.localEuler(); euler != glm::vec3(0.0f)) part("rotation", euler);
        if (t.localScale() != glm::vec3(1.0f)) part("scale", t.localScale());
        if (!parts.empty()) out_ << pad << "transform: {" << parts << "}\n";
    }

    // A component as a list item whose "-" is at `indent`.
    void component(Component& c, int indent) {
        const TypeInfo& type = c.type();
        const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
        out_ << std::string(static_cast<std::size_t>(indent), ' ') << "- class: " << type.name << "\n";
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->enabled()) out_ << pad << "enabled: false\n";
        // Values equal to the class's own defaults are left out, so that the file follows the class.
        const std::unique_ptr<Component> defaults = type.create ? type.create() : nullptr;
        // The defaults are read from a fresh component of the same class. A type without a factory
        // has none, and then each of its fields is written.
        for (const FieldInfo* f : type.allFields()) {
            if (f->kind == FieldKind::List && f->elementKind == FieldKind::Binding) {
                bindings(*f, c, defaults.get(), pad);
                continue;
            }
            const std::string text = fieldText(*f, c);
            // The printed texts are compared, not the values, so two values that print alike count
            // as equal.
            if (defaults && text == fieldText(*f, *defaults)) continue;
            out_ << pad << f->name << ": " << text << "\n";
        }
    }

    void bindings(const FieldInfo& f, Component& c, Component* defaults, const std::string& pad) {
        void* list = f.in(c);
        const std::size_t n = f.listSize(list);
        if (defaults && fieldText(f, c) == fieldText(f, *defaults)) return;
        // An empty list gets here only when the default has entries or is not known. Leaving the
        // key out would then read as the default, so the emptiness is written down.
        if (n == 0) {
            out_ << pad << f.name << ": []\n";
            return;
        }
        out_ << pad << f.name << ":\n";
        for (std::size_t i = 0; i < n; ++i) out_ << pad << "  - " << valueText(f, FieldKind::Binding, f.listElement(list, i)) << "\n";
    }

    // The one-line form of a field, used both for output and for comparing with the defaults; a
    // list becomes [a, b].
    static std::string fieldText(const FieldInfo& f, Component& c) {
        void* at = f.in(c);
        if (f.kind != FieldKind::List) return valueText(f, f.kind, at);
        std::string text = "[";
        for (std::size_t i = 0, n = f.listSize(at); i < n; ++i)
            text += (i ? ", " : "") + valueText(f, f.elementKind, f.listElement(at, i));
        return text + "]";
    }

    std::ostream& out_;
};

} // namespace

std::string yamlText(std::string_view text) {
    if (plainSafe(text)) return std::string(text);
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            // The high and low half of the byte each pick a hex digit: 0x1b gives \x1b from hex[1]
            // and hex[11]. Bytes from 0x80 up fall to the last branch unchanged, so UTF-8 text
            // keeps its bytes.
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void writeScene(const Scene& scene, std::ostream& out) {
    Writer writer(out);
    if (scene.roots().empty()) {
        // A bare `objects:` would read as null, so a scene without roots gets an explicit empty
        // list.
        out << "objects: []\n";
        return;
    }
    out << "objects:\n";
    for (const auto& root : scene.roots()) writer.object(*root, 4, true);
}

// The template's root is the document's own mapping, so it starts in the first column and has no
// dash.
void writeTemplate(const Object& root, std::ostream& out) { Writer(out).object(root, 0, false); }

} // namespace sw
