/*
 * Turns the YAML tree of an animator into an AnimatorController, swapping the state and parameter
 * names used in transitions for indexes into the controller's vectors. Parameters and states are
 * read before the default and the transitions, since those are looked up among what has been
 * stored so far. A problem is noted in the AssetReader and reading mostly goes on with a filler
 * value, so one run reports many mistakes. parseController hands out the controller only if the
 * reader holds no error, so filler values do not reach its caller.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

namespace sw {

// A linear search that gives the first match; the index also fits initialValues, which is filled
// in step with parameters.
std::optional<std::size_t> AnimatorController::parameterIndex(std::string_view parameter) const {
    auto it = std::find(parameters.begin(), parameters.end(), parameter);
    if (it == parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(it - parameters.begin());
}

namespace {
constexpr std::string_view kAny = "any";

class ControllerReader {
public:
    ControllerReader(AssetReader& r, AnimatorController& c, const ClipLookup& clips) : r_(r), c_(c), clips_(clips) {}

    void read() {
        const DocNode& root = r_.root();
        if (!r_.isMap(root, "an animator file")) return;
        r_.onlyKeys(root, {"parameters", "default", "states", "transitions"});
        if (const DocNode* p = root.find("parameters"); p && r_.isMap(*p, "parameters")) readParameters(*p);
        const DocNode* states = r_.required(root, "states");
        if (!states || !r_.isList(*states, "states")) return;
        for (const DocNode& s : states->items) readState(s);
        // States without a readable name were not stored, so the list can be empty even when the
        // file has entries. defaultState is 0 unless the file names another, and that index needs
        // a state behind it.
        if (c_.states.empty()) {
            r_.error(*states, "an animator has at least one state");
            return;
        }
        if (const DocNode* d = root.find("default")) {
            if (std::optional<std::size_t> s = state(*d, "the default state")) c_.defaultState = *s;
        }
        if (const DocNode* t = root.find("transitions"); t && r_.isList(*t, "transitions"))
            for (const DocNode& tr : t->items) readTransition(tr);
    }

private:
    void readParameters(const DocNode& map) {
        for (std::size_t i = 0; i < map.size(); ++i) {
            const std::optional<bool> v = r_.flag(map.value(i), "a parameter's starting value");
            c_.parameters.push_back(map.key(i).text);
            // A value that can't be read still gets an entry, so parameters and initialValues stay
            // the same length and share indexes.
            c_.initialValues.push_back(v.value_or(false));
        }
    }

    void readState(const DocNode& node) {
        if (!r_.isMap(node, "a state")) return;
        r_.onlyKeys(node, {"name", "clip", "loop"});
        ControllerState s;
        const DocNode* name = r_.required(node, "name");
        const std::optional<std::string> n = name ? r_.text(*name, "a state's name") : std::nullopt;
        if (!n) return;
        // The state is still stored after this error or the one for a duplicate, so transitions
        // that name it raise no further errors.
        if (*n == kAny) r_.error(*name, "\"any\" names every state in transitions; call this state otherwise");
        for (const ControllerState& other : c_.states)
            if (other.name == *n) r_.error(*name, "there are two states named " + *n);
        s.name = *n;
        if (const DocNode* clip = node.find("clip")) {
            if (std::optional<std::string> clipName = r_.text(*clip, "a state's clip")) {
                std::string why;
                s.clip = clips_(*clipName, why);
                // An empty clip pointer is an error only when the file named a clip; a state
                // without the key keeps it empty and is valid.
                if (!s.clip) r_.error(*clip, "the clip " + *clipName + " was not loaded: " + why);
            }
        }
        if (const DocNode* loop = node.find("loop")) s.loop = r_.flag(*loop, "loop").value_or(false);
        c_.states.push_back(std::move(s));
    }

    std::optional<std::size_t> state(const DocNode& node, std::string_view what) {
        const std::optional<std::string> n = r_.text(node, what);
        if (!n) return std::nullopt;
        for (std::size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].name == *n) return i;
        r_.error(node, "there is no state named " + *n);
        return std::nullopt;
    }

    void readTransition(const DocNode& node) {
        if (!r_.isMap(node, "a transition")) return;
        r_.onlyKeys(node, {"from", "to", "when", "atEnd", "blend"});
        ControllerTransition t;
        const DocNode* from = r_.required(node, "from");
        const DocNode* to = r_.required(node, "to");
        // For "any", from keeps its initial kAnyState and no state is looked up.
        if (from && !(from->isScalar() && from->text == kAny)) {
            const std::optional<std::size_t> s = state(*from, "a transition's from");
            // The fallback only fills the gap: state() has already reported the problem, so the
            // controller will be dropped.
            t.from = s.value_or(ControllerTransition::kAnyState);
        }
        if (to) t.to = state(*to, "a transition's to").value_or(0);
        const DocNode* when = node.find("when");
        if (when && r_.isMap(*when, "when")) {
            for (std::size_t i = 0; i < when->size(); ++i) {
                const std::optional<std::size_t> p = c_.parameterIndex(when->key(i).text);
                if (!p) r_.error(when->key(i), "there is no parameter named " + when->key(i).text);
                const std::optional<bool> v = r_.flag(when->value(i), "a condition's value");
                if (p && v) t.when.push_back({*p, *v});
            }
        }
        if (const DocNode* atEnd = node.find("atEnd")) t.atEnd = r_.flag(*atEnd, "atEnd").value_or(false);
        if (const DocNode* blend = node.find("blend")) {
            const std::optional<float> b = r_.number(*blend, "blend");
            if (b && *b < 0) r_.error(*blend, "blend is a time in seconds, not negative");
            t.blend = std::max(0.0f, b.value_or(0));
        }
        // An empty mapping, when: {}, counts as no condition. With neither a condition nor atEnd,
        // nothing would limit when the transition applies.
        if (!(when && when->size() > 0) && !t.atEnd)
            r_.error(node, "a transition needs a condition: when, atEnd or both");
        c_.transitions.push_back(std::move(t));
    }

    AssetReader& r_;
    AnimatorController& c_;
    const ClipLookup& clips_;
};
} // namespace

std::shared_ptr<AnimatorController> parseController(AssetReader& reader, std::string name, std::string file,
                                                    const ClipLookup& clips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    controller->file = std::move(file);
    // A document that already failed is not walked, so its errors aren't followed by ones about an
    // incomplete tree.
    if (!reader.failed()) ControllerReader(reader, *controller, clips).read();
    if (reader.failed()) return nullptr;
    return controller;
}

} // namespace sw
