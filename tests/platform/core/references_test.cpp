// References that read empty once their target is gone, and template copies.
#include <gtest/gtest.h>

#include "platform/core/method_binding.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Checks that typed references read null once their target is destroyed or when their handle
// belongs to another kind, and that instantiating a template redirects what points inside it.
// Holder carries references to an object, a transform, a component and a list, all registered as
// fields; Clicker does the same for method bindings. The copy tests fill these on a template, call
// world().instantiate() and compare the copy's pointers with the template's.
class Holder : public Behaviour {
    SW_TYPE(Holder, Behaviour)
public:
    Ref<Object> target;
    Ref<Transform> pivot;
    Ref<Holder> partner;
    std::vector<Ref<Object>> items;
    int created = 0;
    void onCreate() override { ++created; }
};
// The created counter is not registered as a field. It counts onCreate() calls, which tells a live
// copy (1) from the template (0).
SW_REGISTER(Holder) {
    type.field("target", &Holder::target).field("pivot", &Holder::pivot).field("partner", &Holder::partner)
        .field("items", &Holder::items);
}

class Other : public Behaviour {
    SW_TYPE(Other, Behaviour)
};
SW_REGISTER(Other) {}

class Clicker : public Behaviour {
    SW_TYPE(Clicker, Behaviour)
public:
    std::vector<MethodBinding> onClick;
    int clicks = 0;
    void click() { ++clicks; }
};
SW_REGISTER(Clicker) { type.field("onClick", &Clicker::onClick).method("click", &Clicker::click); }

class References : public EngineTest {};

TEST_F(References, ReadEmptyAfterDestroyForObjectsTransformsAndComponents) {
    Object& o = world().create("O");
    auto& h = o.addComponent<Holder>();
    Ref<Object> ro(&o);
    Ref<Transform> rt(&o.transform());
    Ref<Holder> rh(&h);
    Ref<Behaviour> rb(&h);
    EXPECT_EQ(rt.get(), &o.transform());
    EXPECT_EQ(rb.get(), &h);
    world().destroy(o);
    // The references are read after a frame has run, so this test does not settle what they give
    // between destroy() and that frame.
    runFrames(1);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rt);
    EXPECT_FALSE(rh);
    EXPECT_FALSE(rb);
    // A new object in the freed slot is not mistaken for the old one.
    Object& fresh = world().create("Fresh");
    (void)fresh;
    EXPECT_EQ(ro.get(), nullptr);
}

TEST_F(References, WrongKindReadsEmpty) {
    Object& o = world().create("O");
    auto& other = o.addComponent<Other>();
    Ref<Holder> wrong;
    // setHandle() takes a bare handle, so the mismatch gets past the compiler and has to be caught
    // by get() at run time.
    wrong.setHandle(other.handle());
    EXPECT_EQ(wrong.get(), nullptr);
    Ref<Object> notAnObject;
    notAnObject.setHandle(other.handle());
    EXPECT_EQ(notAnObject.get(), nullptr);
}

TEST_F(References, DestroyingAComponentLeavesItsObject) {
    Object& o = world().create("O");
    auto& h = o.addComponent<Holder>();
    Ref<Holder> rh(&h);
    world().destroy(h);
    // The lookup must come back null straight after destroy(), before a frame has run; the
    // component list is checked only after one.
    EXPECT_EQ(o.getComponent<Holder>(), nullptr);
    runFrames(1);
    EXPECT_FALSE(rh);
    EXPECT_TRUE(o.components().empty());
}

TEST_F(References, TemplateCopyIsDeepAndPointsInsideItself) {
    // A template: not alive, so its behaviours don't run.
    Object prototype("Crane");
    Object& hook = prototype.addChild("Hook");
    auto& mast = prototype.addComponent<Holder>();
    auto& hookHolder = hook.addComponent<Holder>();
    Object& outside = world().create("Outside");
    mast.target = Ref<Object>(&hook);
    mast.pivot = Ref<Transform>(&hook.transform());
    mast.partner = Ref<Holder>(&hookHolder);
    // One entry points inside the template and one outside, so a single list shows both outcomes:
    // items[0] moves to the copy's hook, items[1] keeps its target.
    mast.items = {Ref<Object>(&hook), Ref<Object>(&outside)};
    hook.transform().setLocalPosition({0, -3, 0});
    EXPECT_EQ(mast.created, 0);

    Object& a = world().instantiate(prototype);
    Object& b = world().instantiate(prototype);
    auto* ha = a.getComponent<Holder>();
    ASSERT_NE(ha, nullptr);
    EXPECT_EQ(ha->created, 1);
    Object* copiedHook = a.findChild("Hook");
    ASSERT_NE(copiedHook, nullptr);
    EXPECT_EQ(ha->target.get(), copiedHook);
    EXPECT_EQ(ha->pivot.get(), &copiedHook->transform());
    EXPECT_EQ(ha->partner.get(), copiedHook->getComponent<Holder>());
    EXPECT_EQ(ha->items[0].get(), copiedHook);
    EXPECT_EQ(ha->items[1].get(), &outside) << "references out of the template stay";
    // Each copy has a hook of its own; two copies sharing one would still pass the checks on the
    // first copy.
    EXPECT_NE(b.findChild("Hook"), copiedHook);
    EXPECT_EQ(copiedHook->transform().localPosition(), glm::vec3(0, -3, 0));
    EXPECT_EQ(mast.target.get(), &hook) << "the template itself is untouched";
}

TEST_F(References, TemplateCopyBindsCallsToItsOwnObjects) {
    // A copied button calls the copy's behaviour, not the template's, nor one outside it.
    Object prototype("Interstitial");
    auto& clicker = prototype.addComponent<Clicker>();
    Object& outside = world().create("Outside");
    auto& outsideClicker = outside.addComponent<Clicker>();
    // The first binding targets the template's root and must be redirected to the root of the
    // copy; the second lies outside the template and must stay.
    clicker.onClick = {{Ref<Object>(&prototype), "Clicker", "click", {}}, {Ref<Object>(&outside), "Clicker", "click", {}}};

    Object& copy = world().instantiate(prototype);
    auto* copied = copy.getComponent<Clicker>();
    ASSERT_NE(copied, nullptr);
    // Each binding is called once, so the counts show where the calls went: one on the copy, one
    // on the outside clicker, none on the template.
    for (const MethodBinding& b : copied->onClick) EXPECT_TRUE(invokeBinding(b));
    EXPECT_EQ(copied->clicks, 1);
    EXPECT_EQ(outsideClicker.clicks, 1);
    EXPECT_EQ(clicker.clicks, 0);
}

} // namespace
} // namespace sw::test
