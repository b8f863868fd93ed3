#pragma once
// An ad kit that remembers what the screens asked of it, in order ("ShowSequence 2", "ShowNative").
#include <string>
#include <vector>

#include "adkit/quenzo_sdk.h"

namespace sw::test {

class RecordingKit : public QuenzoSdk {
    SW_TYPE(RecordingKit, QuenzoSdk)
public:
    static inline std::vector<std::string> asked;
    void ShowSequence(int sequenceId) override;
    void ShowNative() override { asked.push_back("ShowNative"); }
    void HideNative() override { asked.push_back("HideNative"); }
};

} // namespace sw::test
