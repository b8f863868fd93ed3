/*
 * Lays one pipe for each accepted drop and lets the shared Counter::Count tell when the trench is
 * done. onDrop does the work of the step at once; only the closing call to Complete is delayed, so
 * that the water is seen running before the level ends.
 */
#include "minigames/pipe_drop.h"

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "minigames/dropped_handle.h"
#include "minigames/material_swap.h"
#include "minigames/plain_drag_handles.h"
#include "platform/core/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

SW_REGISTER(PipeDrop) {
    type.field("fieldname", &PipeDrop::fieldname)
        .field("dragObj", &PipeDrop::dragObj)
        .field("meshes", &PipeDrop::meshes)
        .field("mats", &PipeDrop::mats)
        .optionalField("NextDropObj", &PipeDrop::NextDropObj)
        .optionalField("NextTask", &PipeDrop::NextTask)
        .field("Particle", &PipeDrop::Particle)
        .field("Pipes", &PipeDrop::Pipes);
    type.method("ChangeMaterila", &PipeDrop::ChangeMaterila).method("Complete", &PipeDrop::Complete);
}

void PipeDrop::onDrop(const PointerEvent& e) {
    PipesDrag* pipe = acceptedHandle<PipesDrag>(e, fieldname, dragObj);
    if (!pipe) return;
    // Hidden while its drop is handled, the pipe gets no drag end: it stays laid, no slide home.
    pipe->object().setActive(false);
    ChangeMaterila();
    object().setActive(false);
    if (NextDropObj && NextTask) {
        NextDropObj->setActive(true);
        NextTask->setActive(true);
    }
    Counter::Count += 1;
    log(num(Counter::Count));
    // An equality test, so the closing is booked at the drop that makes exactly 6; a count that
    // began above 0 would get there with fewer pipes laid.
    if (Counter::Count == kLastPipe) {
        Particle->setEmitting(true);
        Pipes->setActive(false);
        invoke("Complete", kCompleteSeconds);
    }
}

void PipeDrop::ChangeMaterila() { swapMaterials(meshes, mats); }

void PipeDrop::Complete() {
    GameManager::instance->LevelComplete();
    // Cleared after LevelComplete, which therefore still runs with the count not yet reset.
    Counter::Count = 0;
}

} // namespace sw
