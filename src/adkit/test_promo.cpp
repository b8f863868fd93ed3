/*
 * Looks for a CrossPromo in the world on each press and asks it to show or request its ads; when
 * none is found, the press does nothing.
 */
#include "adkit/test_promo.h"

#include "adkit/cross_promo.h"
#include "platform/core/engine.h"

namespace sw {

SW_REGISTER(TestPromo) {
    type.method("btnQuenzoShowAds", &TestPromo::btnQuenzoShowAds)
        .method("btnQuenzoRequestAds", &TestPromo::btnQuenzoRequestAds);
}

void TestPromo::btnQuenzoShowAds() {
    if (CrossPromo* promo = engine().world().findFirst<CrossPromo>()) promo->showQuenzoAds();
}

void TestPromo::btnQuenzoRequestAds() {
    if (CrossPromo* promo = engine().world().findFirst<CrossPromo>()) promo->requestQuenzoAds();
}

} // namespace sw
