#pragma once
// Two button handlers that drive the kit's interstitial by hand, for trying out feeds.
#include "platform/core/component.h"

namespace sw {

class TestPromo : public Behaviour {
    SW_TYPE(TestPromo, Behaviour)
public:
    void btnQuenzoShowAds();
    void btnQuenzoRequestAds();
};

} // namespace sw
