#pragma once
// The finale's unloading, on the bulldozer that carries the four boxes and the animation. Each
// Drop (called by the animation's events) lets the next box still carried fall and lights the
// other boxes' markers; a second after, the box turns solid, and a second later the step is
// counted. After the first three the bulldozer backs off to its waiting spot and the player has it
// again; the fourth fades the screen to the closing movie and, 40 s on, to the credits.
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class Animator;
class Object;

class DropMaterail2 : public Behaviour {
    SW_TYPE(DropMaterail2, Behaviour)
public:
    void Drop();
    void OnbOX();
    void OnbOX1();
    void OnbOX2();
    void OnbOX3();
    void OnCam();
    void Off();
    void GameComplete();
    Task Fade();

    Ref<Object> Buldozer;
    Ref<Object> other1, other2, other3, other4;
    Ref<Object> othermy1, othermy2, othermy3, othermy4;
    Ref<Object> Rig;
    Ref<Object> Cam;
    int Mission = 0;
    Ref<Object> pos;
    Ref<Object> RedBox;
    Ref<Object> finalmovie;
    Ref<Object> fade, fadeIn, fadeOut;
    Ref<Object> path;
    Ref<Object> Controls;
    Ref<Object> Credits;

private:
    void settle(Object& box);
    Animator& animator();
};

} // namespace sw
