/*
 * Keeps templates by name and builds each into a prototype tree when it is first asked for. use is
 * the gate: it runs build on an unread entry, and build's object count comes back to use for the
 * templates placed inside. The entry's state and the building_ stack turn a return to a template
 * still in progress into a Cycle answer instead of endless recursion. The outcome is kept in the
 * entry, errors included, so later calls do not read the file again.
 */
#include "platform/reflect/template_library.h"

#include <algorithm>

#include "platform/reflect/scene_builder.h"

namespace sw {

// The state goes from Unread to Building and ends as Ready or Broken; nothing sets it back. The
// results in doc, errors, count and prototype are final only once Building is over.
struct TemplateLibrary::Entry {
    enum class State { Unread, Building, Broken, Ready };
    std::string name;
    std::filesystem::path path;   // empty for a template given as text
    std::string text;
    std::string file;
    State state = State::Unread;
    YamlDocument doc;
    Scene holder;                 // owns the prototype tree
    Object* prototype = nullptr;
    std::vector<LoadError> errors;
    ObjectCount count;
};

// Constructors and destructor stand here because Entry is complete only in this file, and
// unique_ptr needs the full type to delete it.
TemplateLibrary::TemplateLibrary() = default;
TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary::TemplateLibrary(std::filesystem::path folder) {
    std::error_code ec;
    // With an error code, a missing or unreadable folder does not throw here: the iterator equals
    // the end and the library starts empty.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (!item.is_regular_file() || item.path().extension() != ".yaml") continue;
        auto e = std::make_unique<Entry>();
        e->name = item.path().stem().string();
        e->path = item.path();
        e->file = (folder / item.path().filename()).generic_string();
        entries_[e->name] = std::move(e);
    }
}

void TemplateLibrary::addText(std::string name, std::string text, std::string file) {
    auto e = std::make_unique<Entry>();
    e->name = name;
    e->text = std::move(text);
    e->file = std::move(file);
    // An entry already under this name is destroyed, so a prototype, document or error list
    // obtained for it earlier must no longer be used.
    entries_[std::move(name)] = std::move(e);
}

std::vector<std::string> TemplateLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

const Object* TemplateLibrary::prototype(std::string_view name) {
    // A Ready answer means that use found the entry, so the second lookup cannot miss.
    return use(name).state == TemplateUse::State::Ready ? entries_.find(name)->second->prototype : nullptr;
}

const std::vector<LoadError>& TemplateLibrary::errors(std::string_view name) {
    static const std::vector<LoadError> none;
    use(name);
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second->errors;
}

LoadError tooManyObjects(const YamlDocument& doc, const ObjectCount& count) {
    // No overflow: a placed template makes at most kMaxObjects, and a file of at most 8 MiB places
    // fewer than ten million.
    std::string message = "it would make " + std::to_string(count.objects) + " objects, more than " + std::to_string(kMaxObjects);
    if (!count.chain.empty()) message += " (templates placing templates: " + count.chain + ")";
    return doc.errorAt(doc.root, message);
}

ObjectCount TemplateLibrary::countObjects(const DocNode& node) {
    ObjectCount out;
    std::uint64_t heaviestChain = 0;   // objects made through out.chain
    // Adds up the parts but keeps only the chain of the heaviest. With one child making 10 objects
    // through "A" and another 40 through "B -> C", the sum grows by 50 and the chain is "B -> C".
    // On a tie the earlier one stays.
    const auto addPart = [&](const ObjectCount& part) {
        if (!part.chain.empty() && part.objects > heaviestChain) {
            heaviestChain = part.objects;
            out.chain = part.chain;
        }
        out.objects += part.objects;
    };
    if (node.isSequence()) {   // a scene's objects, or an object's children
        for (const DocNode& item : node.items) addPart(countObjects(item));
        return out;
    }
    if (!node.isMap()) return out;
    if (const DocNode* placed = node.find("template")) {
        if (!placed->isScalar() || use(placed->text).state != TemplateUse::State::Ready) return out;
        // A Ready template already knows its total, so its tree is not walked again. Its name goes
        // in front of its own chain: placing Block, whose chain is "Floor -> Room", gives "Block
        // -> Floor -> Room".
        const Entry& e = *entries_.find(placed->text)->second;
        out.objects = e.count.objects;
        out.chain = e.count.chain.empty() ? e.name : e.name + " -> " + e.count.chain;
        return out;
    }
    // A map with `objects`, as at the root of a scene file, stands for its list and adds no object
    // of its own; another map is one object plus its children.
    if (const DocNode* objects = node.find("objects")) return countObjects(*objects);
    out.objects = 1;
    if (const DocNode* children = node.find("children")) addPart(countObjects(*children));
    return out;
}

TemplateUse TemplateLibrary::use(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return {};
    Entry& e = *it->second;
    if (e.state == Entry::State::Building) {
        TemplateUse cycle;
        cycle.state = TemplateUse::State::Cycle;
        // The chain starts where this template stands on the stack, not at the outermost one: with
        // [Yard, Crane, Arm] being built and Crane asked for again, it reads "Crane -> Arm ->
        // Crane".
        auto from = std::find(building_.begin(), building_.end(), e.name);
        for (auto step = from; step != building_.end(); ++step) cycle.chain += *step + " -> ";
        cycle.chain += e.name;
        return cycle;
    }
    if (e.state == Entry::State::Unread) build(e);
    TemplateUse out;
    out.state = e.state == Entry::State::Ready ? TemplateUse::State::Ready : TemplateUse::State::Broken;
    out.doc = &e.doc;
    out.errors = &e.errors;
    return out;
}

void TemplateLibrary::build(Entry& e) {
    // State and stack must be set before the count below, which can ask for this same template
    // again through use.
    e.state = Entry::State::Building;
    building_.push_back(e.name);
    e.doc = e.path.empty() ? readYaml(e.text, e.file) : readYamlFile(e.path, e.file);
    e.errors = e.doc.errors;
    if (e.doc.complete) e.count = countObjects(e.doc.root);
    if (e.count.objects > kMaxObjects) {
        e.errors.push_back(tooManyObjects(e.doc, e.count));
    } else if (e.doc.complete) {
        SceneBuilder builder(*this, e.errors);
        e.prototype = builder.buildTemplate(e.doc, e.holder);
        builder.resolveReferences();
    }
    sortErrors(e.errors);
    building_.pop_back();
    // Ready takes both an empty error list and a tree. Otherwise the pointer is cleared, so that a
    // partly built tree is not handed out.
    e.state = e.errors.empty() && e.prototype ? Entry::State::Ready : Entry::State::Broken;
    if (e.state == Entry::State::Broken) e.prototype = nullptr;
}

} // namespace sw
