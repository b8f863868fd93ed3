#pragma once
// Behaviours that exist only in these tests, with a field of every kind scene files can set.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/method_binding.h"
#include "platform/core/object.h"

namespace sw::test {

enum class Mode { Idle, Lift, Lower };

// An asset by name, as the audio, sprite and material modules provide them: known names only.
struct TestClip {
    std::string name;
};

} // namespace sw::test

namespace sw {
template <> struct FieldTraits<test::TestClip> {
    static const CustomFieldCodec& codec();
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &codec();
    }
};
} // namespace sw

namespace sw::test {

class Crane : public Behaviour {
    SW_TYPE(Crane, Behaviour)
public:
    bool loaded = false;
    int level = 1;
    float speed = 2.5f;
    double precise = 0.25;
    std::string label = "crane";
    glm::vec3 offset{0, 1, 0};
    Color tint{1, 0.5f, 0, 1};
    Mode mode = Mode::Idle;
    std::vector<Mode> modes;
    std::vector<int> counts;
    TestClip sound;
    std::vector<TestClip> sounds;
    Ref<Object> hook;                 // required
    Ref<Transform> pivot;             // optional
    Ref<Crane> partner;               // optional
    std::vector<Ref<Object>> stops;

    int calls = 0;
    int lastLevel = 0;
    void reset() { ++calls; }
    void selectLevel(int n) {
        ++calls;
        lastLevel = n;
    }
};

class Hook : public Behaviour {
    SW_TYPE(Hook, Behaviour)
public:
    float length = 3;
    Ref<Crane> crane;   // optional
    Ref<Hook> next;     // optional
};

class LongHook : public Hook {
    SW_TYPE(LongHook, Hook)
};

// A plain component: no enabled flag.
class Marker : public Component {
    SW_TYPE(Marker, Component)
public:
    int id = 0;
};

// Cannot be placed: it has no way to be made.
class Gadget : public Behaviour {
    SW_TYPE(Gadget, Behaviour)
public:
    virtual void work() = 0;
};

class Button : public Behaviour {
    SW_TYPE(Button, Behaviour)
public:
    std::vector<MethodBinding> onClick;
    void click() {
        for (const MethodBinding& b : onClick) invokeBinding(b);
    }
};

class LevelSelection : public Behaviour {
    SW_TYPE(LevelSelection, Behaviour)
public:
    Ref<Transform> panel;   // required
    int selected = 0;
    int closed = 0;
    void btnSelectLevel(int level) { selected = level; }
    void btnClose() { ++closed; }
};

// One text per level of a game of three levels.
class Briefings : public Behaviour {
    SW_TYPE(Briefings, Behaviour)
public:
    std::vector<std::string> texts;   // at least 3, shown to the player
};

// A label the player reads, in a font the player doesn't.
class Sign : public Behaviour {
    SW_TYPE(Sign, Behaviour)
public:
    std::string words;   // shown to the player
    std::string font = "Sans";
};

} // namespace sw::test
