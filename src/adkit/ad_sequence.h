#pragma once
// One row of the kit's sequence table: the networks a screen's request rotates through, with two
// fallbacks. Scene files write a row as one line:
//   "ADMOBINTERSTITIAL, QUENZOINTERSTITIAL; failOver: EMPTY; failOver2: EMPTY; skipFirst: false"
// The rotation comes first (it may be empty); failOver and failOver2 default to EMPTY and
// skipFirst to true.
#include <vector>

#include "adkit/ad_network.h"
#include "platform/core/type_info.h"

namespace sw {

struct AdSequence {
    int count = 0;
    std::vector<AdNetwork> adSequence;
    AdNetwork failOver = AdNetwork::EMPTY;
    AdNetwork failOver2 = AdNetwork::EMPTY;
    bool skipFirst = true;
    bool isFirst = true;

    int Count() const { return count; }
    void setCount(int c) { count = c; }
    // A read consumes it: true once, then false.
    bool IsFirst() {
        const bool first = isFirst;
        isFirst = false;
        return first;
    }
};

const CustomFieldCodec& adSequenceCodec();

template <> struct FieldTraits<AdSequence> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &adSequenceCodec();
    }
};

} // namespace sw
