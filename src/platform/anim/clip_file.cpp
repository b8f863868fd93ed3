/*
 * Builds an AnimationClip from a YAML tree. Each curve or event is put together in a local value
 * and joins the clip only when its own values could be read; a curve's property comes before its
 * keys, because it decides what a key looks like. After that the events are sorted and the length
 * is worked out from what was stored. Errors go to the AssetReader, and a single one makes
 * parseClip give nothing.
 */
#include "platform/anim/clip_file.h"

#include <algorithm>

#include "platform/core/type_info.h"
#include "platform/core/log.h"

namespace sw {

namespace {
// Reads "position", ..., or "Class.field" for a float field of a registered class.
bool readProperty(AssetReader& r, const DocNode& node, ClipCurve& curve) {
    const std::optional<std::string> word = r.text(node, "a curve's property");
    if (!word) return false;
    static const std::pair<const char*, ClipProperty> kNamed[] = {
        {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation},
        {"scale", ClipProperty::Scale},       {"active", ClipProperty::Active}};
    for (const auto& [name, property] : kNamed)
        if (*word == name) {
            curve.property = property;
            return true;
        }
    // Splits at the first dot: Lamp.power gives class Lamp and field power. Further dots stay in
    // the field name.
    const std::size_t dot = word->find('.');
    if (dot == std::string::npos) {
        r.error(node, "unknown property \"" + *word + "\" (position, rotation, scale, active or Class.field)");
        return false;
    }
    curve.property = ClipProperty::Field;
    curve.className = word->substr(0, dot);
    curve.fieldName = word->substr(dot + 1);
    // The lookup happens while parsing, so a class must be registered before a clip that names it
    // is read.
    const TypeInfo* type = TypeRegistry::get().find(curve.className);
    const FieldInfo* field = type ? type->findField(curve.fieldName) : nullptr;
    if (!type) r.error(node, "there is no component class " + curve.className);
    else if (!field) r.error(node, curve.className + " has no field " + curve.fieldName);
    else if (field->kind != FieldKind::Float) r.error(node, curve.className + "." + curve.fieldName + " is not a float field");
    // True only for a float, because ClipBinding reads and writes the field through a float
    // pointer.
    return type && field && field->kind == FieldKind::Float;
}

// One key: [time, x, y, z], [time, true|false] or [time, v].
std::optional<ClipKey> readKey(AssetReader& r, const DocNode& node, ClipProperty property) {
    const bool vector = property == ClipProperty::Position || property == ClipProperty::Rotation ||
                        property == ClipProperty::Scale;
    const std::size_t size = vector ? 4 : 2;
    const char* shape = vector ? "[time, x, y, z]" : property == ClipProperty::Active ? "[time, true|false]" : "[time, value]";
    if (!node.isSequence() || node.size() != size) {
        r.error(node, std::string("a key is ") + shape + ", not " + describe(node));
        return std::nullopt;
    }
    ClipKey key;
    const std::optional<float> time = r.number(node.items[0], "a key's time");
    // ok is lowered rather than returning at once, so one pass reports a bad time and bad values
    // of the same key.
    bool ok = time.has_value();
    if (time && *time < 0) {
        r.error(node.items[0], "a key's time is not negative");
        ok = false;
    }
    key.time = time.value_or(0);
    if (property == ClipProperty::Active) {
        const std::optional<bool> shown = r.flag(node.items[1], "an active key's value");
        // The flag goes into x as 1 or 0; ClipBinding::apply turns it back by comparing with 0.5.
        key.value.x = shown.value_or(false) ? 1.0f : 0.0f;
        ok = ok && shown;
    } else {
        for (std::size_t i = 1; i < size; ++i) {
            const std::optional<float> v = r.number(node.items[i], "a key's value");
            // Item 1 goes to x, 2 to y and 3 to z; a field's single value also lands in x.
            key.value[static_cast<int>(i - 1)] = v.value_or(0);
            ok = ok && v;
        }
    }
    if (!ok) return std::nullopt;
    return key;
}

void readCurve(AssetReader& r, const DocNode& node, AnimationClip& clip) {
    if (!r.isMap(node, "a curve")) return;
    r.onlyKeys(node, {"path", "property", "keys"});
    ClipCurve curve;
    curve.line = node.line;
    bool ok = true;
    if (const DocNode* path = node.find("path")) {
        const std::optional<std::string> p = r.text(*path, "a curve's path");
        if (p && (p->front() == '/' || p->back() == '/')) {
            r.error(*path, "a curve's path goes from the animated object down, as Arm/Hook");
            ok = false;
        }
        curve.path = p.value_or("");
        ok = ok && p;
    }
    const DocNode* property = r.required(node, "property");
    // readProperty stands before ok in the chain, so a bad path does not keep its errors from
    // being reported.
    ok = property && readProperty(r, *property, curve) && ok;
    const DocNode* keys = r.required(node, "keys");
    // readKey needs a valid property to know the key's shape; after a bad path or property the
    // keys are left unread.
    if (!keys || !ok) return;
    if (!r.isList(*keys, "a curve's keys")) return;
    if (keys->size() == 0) {
        r.error(*keys, "a curve has at least one key");
        return;
    }
    for (const DocNode& k : keys->items) {
        std::optional<ClipKey> key = readKey(r, k, curve.property);
        if (!key) return;
        // Times must rise strictly: 0, 1, 1 is refused at the third key. Two keys at one time
        // would leave a zero-length span between them.
        if (!curve.keys.empty() && key->time <= curve.keys.back().time) {
            r.error(k, "keys go forward in time: " + num(key->time) + " follows " + num(curve.keys.back().time));
            return;
        }
        curve.keys.push_back(*key);
    }
    // A curve that gets here has at least one key, which parseClip counts on when it calls
    // keys.back().
    clip.curves.push_back(std::move(curve));
}

void readEvent(AssetReader& r, const DocNode& node, AnimationClip& clip) {
    if (!r.isMap(node, "an event")) return;
    r.onlyKeys(node, {"time", "method", "argument"});
    const DocNode* time = r.required(node, "time");
    const DocNode* method = r.required(node, "method");
    if (!time || !method) return;
    ClipEvent event;
    event.line = node.line;
    bool ok = true;
    if (const std::optional<float> t = r.number(*time, "an event's time")) {
        event.time = *t;
        if (event.time < 0) {
            r.error(*time, "an event's time is not negative");
            ok = false;
        }
    } else {
        ok = false;
    }
    if (const std::optional<std::string> m = r.text(*method, "an event's method")) event.method = *m;
    else ok = false;
    if (const DocNode* a = node.find("argument")) {
        // Leaving the argument out is valid and differs from 0: its presence decides which methods
        // match in clip_events.cpp.
        event.argument = r.integer(*a, "an event's argument");
        ok = ok && event.argument;
    }
    if (ok) clip.events.push_back(std::move(event));
}
} // namespace

std::shared_ptr<AnimationClip> parseClip(AssetReader& r, std::string name, std::string file) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->file = std::move(file);
    const DocNode& root = r.root();
    if (!r.failed() && r.isMap(root, "a clip file")) {
        r.onlyKeys(root, {"length", "curves", "events"});
        if (const DocNode* curves = root.find("curves"); curves && r.isList(*curves, "curves"))
            for (const DocNode& c : curves->items) readCurve(r, c, *clip);
        if (const DocNode* events = root.find("events"); events && r.isList(*events, "events"))
            for (const DocNode& e : events->items) readEvent(r, e, *clip);
        // ClipClock goes through events in vector order, so they must be sorted by time; the
        // stable sort keeps events at the same time in file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });

        float last = 0;
        for (const ClipCurve& c : clip->curves) last = std::max(last, c.keys.back().time);
        for (const ClipEvent& e : clip->events) last = std::max(last, e.time);
        // A last key at 1.5 and a last event at 2 give 2. A length of 3 in the file replaces that
        // and leaves a pause at the end, while a length of 1 is an error. With no keys and no
        // events the length starts from 0.
        clip->length = last;
        if (const DocNode* length = root.find("length")) {
            const std::optional<float> l = r.number(*length, "length");
            if (l && *l < last) r.error(*length, "the length " + num(*l) + " ends before the last key or event, at " + num(last));
            else if (l) clip->length = *l;
        }
    }
    if (r.failed()) return nullptr;
    return clip;
}

} // namespace sw
