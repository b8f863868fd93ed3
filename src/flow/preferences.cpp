#include "flow/preferences.h"

#include <cassert>
#include <climits>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/services/prefs_store.h"

namespace sw {

namespace {
PrefsStore* currentStore = nullptr;
std::unique_ptr<Preferences> _instance;

[[maybe_unused]] const bool registeredForTests = (ClassState::add("Preferences", [] {
                                                      _instance.reset();
                                                      currentStore = nullptr;
                                                  }),
                                                  true);

// Load and Save go through the keys in this order, each with the value a first run starts from.
struct Key {
    const char* name;
    std::int32_t fallback;
};
// The values of a stored integer that the game can mean.
struct Range {
    std::int32_t low, high;
};
constexpr Range kLevelRange{1, Preferences::kLevels};
// Each main-menu start adds one, which must still fit.
constexpr Range kRateUsRange{1, INT32_MAX - 1};

constexpr Key kLevel{"level", 1}, kLevelUnlock{"levelUnlock", 1}, kScore{"score", 0}, kRateUs{"rateUs", 1},
    kControl{"control", 1}, kSwordSelected{"swordSelected", 1}, kSword1Unlock{"sword1Unlock", 0},
    kSword2Unlock{"sword2Unlock", 0};
} // namespace

Preferences& Preferences::Instance() {
    if (!_instance) {
        assert(currentStore && "Preferences needs a store: call Preferences::useStore at start-up");
        _instance.reset(new Preferences(*currentStore));
        _instance->Load();
    }
    return *_instance;
}

void Preferences::useStore(PrefsStore& store) {
    currentStore = &store;
    _instance.reset();
}

namespace {
// True when the stored value had to be brought into range. It goes to the nearer end, which keeps
// the most of the player's progress: a levelUnlock of 11 from a build with more levels still opens
// every level here.
bool checkRange(const Key& key, std::int32_t& value, Range range) {
    if (value >= range.low && value <= range.high) return false;
    const std::int32_t kept = value < range.low ? range.low : range.high;
    log("The stored " + std::string(key.name) + " " + num(value) + " is outside " + num(range.low) + " to " +
        num(range.high) + "; " + num(kept) + " is used instead");
    value = kept;
    return true;
}
} // namespace

void Preferences::Load() {
    _level = store_.getInt(kLevel.name, kLevel.fallback);
    _levelUnlock = store_.getInt(kLevelUnlock.name, kLevelUnlock.fallback);
    _score = store_.getInt(kScore.name, kScore.fallback);
    _rateUs = store_.getInt(kRateUs.name, kRateUs.fallback);
    // Score, control and the swords are stored and restored only: no range to keep.
    const bool replaced = checkRange(kLevel, _level, kLevelRange) | checkRange(kLevelUnlock, _levelUnlock, kLevelRange) |
                          checkRange(kRateUs, _rateUs, kRateUsRange);
    _control = store_.getInt(kControl.name, kControl.fallback);
    _swordSelected = store_.getInt(kSwordSelected.name, kSwordSelected.fallback);
    _sword1Unlock = store_.getInt(kSword1Unlock.name, kSword1Unlock.fallback);
    _sword2Unlock = store_.getInt(kSword2Unlock.name, kSword2Unlock.fallback);
    if (replaced) Save();
}

void Preferences::Save() {
    store_.setInt(kLevel.name, _level);
    store_.setInt(kLevelUnlock.name, _levelUnlock);
    store_.setInt(kScore.name, _score);
    store_.setInt(kRateUs.name, _rateUs);
    store_.setInt(kControl.name, _control);
    store_.setInt(kSwordSelected.name, _swordSelected);
    store_.setInt(kSword1Unlock.name, _sword1Unlock);
    store_.setInt(kSword2Unlock.name, _sword2Unlock);
    store_.flush();
}

void Preferences::Reset() {
    store_.deleteAll();
    store_.flush();
    Load();
}

} // namespace sw
