// Trigger overlaps, found apart from the library's contact pipeline: triggers and the colliders
// that can enter them are swept along x, and only pairs with a trigger on one side are tested, so
// bodies that never meet each other cost nothing here.
#include <algorithm>

#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_impl.h"

namespace sw::detail {

namespace {
using Proxy = PhysicsImpl::Proxy;

bool boundsMeet(const ColliderSlot& a, const ColliderSlot& b) {
    return a.aabbMin.y() <= b.aabbMax.y() && b.aabbMin.y() <= a.aabbMax.y() && a.aabbMin.z() <= b.aabbMax.z() &&
           b.aabbMin.z() <= a.aabbMax.z() && a.aabbMin.x() <= b.aabbMax.x() && b.aabbMin.x() <= a.aabbMax.x();
}

// Insertion sort: the order of the last step is nearly right, so this is about one pass.
void sortAlongX(std::vector<Proxy>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Proxy p = list[i];
        std::size_t j = i;
        for (; j > 0 && list[j - 1].minX > p.minX; --j) list[j] = list[j - 1];
        list[j] = p;
    }
}

void prune(std::vector<Proxy>& active, float minX) {
    std::erase_if(active, [minX](const Proxy& p) { return p.maxX < minX; });
}
} // namespace

void PhysicsImpl::findTriggers(const LayerMatrix& layers, std::vector<std::uint64_t>& now) {
    static thread_local std::vector<Proxy> activeTriggers, activeOthers;
    std::vector<Proxy>& triggers = triggerProxies;
    std::vector<Proxy>& others = otherProxies;
    if (proxiesVersion != colliderSetVersion) {
        proxiesVersion = colliderSetVersion;
        triggers.clear();
        others.clear();
        for (auto& sp : colliders)
            if (sp->alive) (sp->trigger ? triggers : others).push_back({sp.get(), 0, 0});
    }
    for (auto* list : {&triggers, &others})
        for (Proxy& p : *list) {
            ColliderSlot& s = *p.slot;
            s.shape->getAabb(s.pose, s.aabbMin, s.aabbMax);
            p.minX = s.aabbMin.x();
            p.maxX = s.aabbMax.x();
        }
    if (!triggers.empty()) {
        sortAlongX(triggers);
        sortAlongX(others);
        activeTriggers.clear();
        activeOthers.clear();

        auto test = [&](ColliderSlot& a, ColliderSlot& b) {
            // A trigger fires only where a body takes part, and never between parts of one body.
            if (!a.body && !b.body) return;
            if (a.body == b.body) return;
            if (!layers.meets(a.layer, b.layer) || !boundsMeet(a, b)) return;
            if (!overlaps(*this, a, b)) return;
            const std::uint64_t key = pairKey(a.id, b.id);
            now.push_back(key);
            if (std::binary_search(triggerPairs.begin(), triggerPairs.end(), key)) return;
            PendingEvent e;
            e.key = key;
            e.a = a.id < b.id ? a.handle : b.handle;
            e.b = a.id < b.id ? b.handle : a.handle;
            pending.push_back(std::move(e));
        };
        std::size_t i = 0, j = 0;
        while (i < triggers.size()) {
            if (j < others.size() && others[j].minX < triggers[i].minX) {
                const Proxy& o = others[j++];
                prune(activeTriggers, o.minX);
                for (const Proxy& t : activeTriggers) test(*t.slot, *o.slot);
                activeOthers.push_back(o);
            } else {
                const Proxy& t = triggers[i++];
                prune(activeTriggers, t.minX);
                prune(activeOthers, t.minX);
                for (const Proxy& o : activeOthers) test(*t.slot, *o.slot);
                for (const Proxy& u : activeTriggers) test(*t.slot, *u.slot);
                activeTriggers.push_back(t);
            }
        }
        // Colliders that start after the last trigger began still meet the triggers that reach them.
        for (; j < others.size(); ++j) {
            const Proxy& o = others[j];
            prune(activeTriggers, o.minX);
            if (activeTriggers.empty()) break;
            for (const Proxy& t : activeTriggers) test(*t.slot, *o.slot);
        }
    }
    std::sort(now.begin(), now.end());
}

} // namespace sw::detail
