/*
 * Records each sequence request as text and registers a reset that empties the list.
 */
#include "recording_kit.h"

namespace sw::test {

SW_REGISTER(RecordingKit) {
    type.classState([] { RecordingKit::asked.clear(); });
}

void RecordingKit::ShowSequence(int sequenceId) { asked.push_back("ShowSequence " + std::to_string(sequenceId)); }

} // namespace sw::test
