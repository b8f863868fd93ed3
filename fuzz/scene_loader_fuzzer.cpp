// Arbitrary bytes as a scene file, with templates it may place: a few fixed ones, and any that the
// input itself brings after lines "#%template NAME" (so that the fuzzer varies templates too, and
// can reach templates that place templates). The loader must never crash, leak or run away; a
// file that loads must load again as the writer writes it; and reading a file in pieces must give
// the tree of reading it whole.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/method_binding.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/scene_writer.h"
#include "platform/reflect/template_library.h"
#include "platform/reflect/yaml_events.h"
#include "platform/reflect/yaml_split.h"

namespace {

enum class Gear { Low, High };

class Crane : public sw::Behaviour {
    SW_TYPE(Crane, sw::Behaviour)
public:
    bool on = false;
    int level = 0;
    float speed = 1;
    double precise = 0;
    std::string label;
    glm::vec3 offset{0.0f};
    sw::Color tint;
    Gear gear = Gear::Low;
    std::vector<Gear> gears;
    std::vector<float> weights;
    sw::Ref<sw::Object> hook;
    sw::Ref<sw::Transform> pivot;
    sw::Ref<Crane> partner;
    std::vector<sw::Ref<sw::Object>> stops;
    void stop() {}
    void lift(int) {}
};

class Button : public sw::Behaviour {
    SW_TYPE(Button, sw::Behaviour)
public:
    std::vector<sw::MethodBinding> onClick;
    sw::MethodBinding onHold;
};

SW_REGISTER(Crane) {
    type.field("on", &Crane::on).field("level", &Crane::level).field("speed", &Crane::speed).field("precise", &Crane::precise)
        .field("label", &Crane::label).field("offset", &Crane::offset).field("tint", &Crane::tint)
        .enumField("gear", &Crane::gear, {"Low", "High"}).enumField("gears", &Crane::gears, {"Low", "High"})
        .field("weights", &Crane::weights).optionalField("hook", &Crane::hook).optionalField("pivot", &Crane::pivot)
        .optionalField("partner", &Crane::partner).field("stops", &Crane::stops).method("stop", &Crane::stop)
        .method("lift", &Crane::lift);
}
SW_REGISTER(Button) { type.field("onClick", &Button::onClick).field("onHold", &Button::onHold); }

constexpr std::string_view kTemplateMark = "#%template ";

// The fixed templates, then the input's own; returns the scene's text (what comes before the first
// mark).
std::string_view addTemplates(std::string_view text, sw::TemplateLibrary& t) {
    t.addText("Crane", "name: Crane\ncomponents:\n  - class: Crane\n    hook: Arm\nchildren:\n  - name: Arm\n    children:\n      - template: Hook\n", "templates/Crane.yaml");
    t.addText("Hook", "name: Hook\ncomponents:\n  - class: Button\n    onClick: [{target: /Hook, call: Crane.stop}]\n  - class: Crane\n", "templates/Hook.yaml");
    t.addText("Loop", "name: Loop\nchildren:\n  - template: Loop\n", "templates/Loop.yaml");
    std::size_t mark = text.find(kTemplateMark);
    const std::string_view scene = text.substr(0, mark);
    while (mark != std::string_view::npos) {
        const std::size_t nameStart = mark + kTemplateMark.size();
        const std::size_t nameEnd = std::min(text.find('\n', nameStart), text.size());
        const std::size_t next = text.find(kTemplateMark, nameEnd);
        const std::size_t bodyStart = std::min(nameEnd + 1, text.size());
        const std::size_t bodyEnd = next == std::string_view::npos ? text.size() : next;
        const std::string name(text.substr(nameStart, nameEnd - nameStart));
        t.addText(name, std::string(text.substr(bodyStart, bodyEnd - bodyStart)), "templates/" + name + ".yaml");
        mark = next;
    }
    return scene;
}

bool hasTwins(const std::vector<std::unique_ptr<sw::Object>>& siblings) {
    std::set<std::string> names;
    for (const auto& o : siblings)
        if (!names.insert(o->name).second || hasTwins(o->children())) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    sw::TemplateLibrary templates;
    const std::string text(addTemplates(input, templates));

    const sw::SceneLoad load = sw::loadSceneText(text, "scenes/Fuzz.yaml", templates);
    // Written paths are absolute; objects that share a name with a sibling can't all be named so.
    if (load.scene && !hasTwins(load.scene->roots())) {
        std::ostringstream written;
        sw::writeScene(*load.scene, written);
        if (!sw::loadSceneText(written.str(), "scenes/Fuzz.yaml", templates).scene) std::abort();
    }

    sw::YamlDocument whole;
    sw::yaml_detail::TreeBuilder builder(whole, 1, 0);
    whole.complete = sw::yaml_detail::parseEvents(text, builder);
    sw::YamlDocument pieces;
    if (sw::yaml_detail::readInParallel(text, pieces, {0, 1, 2}) && !(pieces.root == whole.root && whole.errors.empty())) std::abort();
    return 0;
}
