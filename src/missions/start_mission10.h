#pragma once
// Level 10, the finale: the finished site's look (its environment variants, numbered as the
// site's pieces were, without a fourth) and the bulldozer's controls; the step counter back at 0.
#include "platform/core/component.h"

namespace sw {

class Object;

class StartMission10 : public Behaviour {
    SW_TYPE(StartMission10, Behaviour)
public:
    void onFirstFrame() override;

    Ref<Object> Envi1, Envi2, Env3, Envi5, Envi6, Envi7, Envi8, Envi9, Envi10, Envi11;
    Ref<Object> Controls;
};

} // namespace sw
