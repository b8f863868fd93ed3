#pragma once
// A stretch of the trench on the pipe game's overlay. The targets form a chain of six; the right
// pipe dropped on one is laid (its piece in the trench changes to the laid look), the next stretch
// and its hint are shown, and the sixth pipe starts the water and completes the level 3 s later.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"
#include "platform/render/scene/material_library.h"

namespace sw {

class MeshRenderer;
class Object;
class ParticleSystem;

class PipeDrop : public Behaviour, public DropHandler {
    SW_TYPE(PipeDrop, Behaviour)
public:
    static constexpr int kLastPipe = 6;
    static constexpr float kCompleteSeconds = 3.0f;

    std::string fieldname;
    Ref<Object> dragObj;
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<MaterialRef> mats;
    // The next stretch and its hint; the chain goes on only when both are set.
    Ref<Object> NextDropObj;
    Ref<Object> NextTask;
    Ref<ParticleSystem> Particle;
    // The tray of pipes; hidden at the last pipe.
    Ref<Object> Pipes;

    void onDrop(const PointerEvent& e) override;
    void ChangeMaterila();
    void Complete();
};

} // namespace sw
