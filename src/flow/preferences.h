#pragma once
// The player's progress between runs: the level to play, the highest unlocked level and a few
// further integers, written through to the preferences store on every assignment. Callers fetch
// Preferences::Instance() for every read and write and never keep it.
#include <cstdint>

namespace sw {

class PrefsStore;

class Preferences {
public:
    // The game's levels are numbered 1 to this (the gameplay scene holds as many).
    static constexpr std::int32_t kLevels = 10;

    // The single instance, made from the defaults and the store's values on first use.
    static Preferences& Instance();

    // The store the instance reads and writes; it must outlive its use. Pointing at another store
    // forgets the instance, so the next use reads the new store. The program does this once at
    // start-up; tests point it at a store of their own.
    static void useStore(PrefsStore& store);

    // Saves are outside input: a stored value the game reads that it cannot mean (level 0, a
    // rateUs that the next start would overflow) is logged, brought to the nearer end of its range
    // and saved.
    void Load();
    void Save();
    // Deletes every key of the store (not only ours), then reads the defaults back.
    void Reset();

    std::int32_t Level() const { return _level; }
    void setLevel(std::int32_t value) { assign(_level, value); }
    std::int32_t LevelUnlock() const { return _levelUnlock; }
    void setLevelUnlock(std::int32_t value) { assign(_levelUnlock, value); }
    std::int32_t Score() const { return _score; }
    void setScore(std::int32_t value) { assign(_score, value); }
    std::int32_t RateUs() const { return _rateUs; }
    void setRateUs(std::int32_t value) { assign(_rateUs, value); }
    std::int32_t Control() const { return _control; }
    void setControl(std::int32_t value) { assign(_control, value); }
    std::int32_t SwordSelected() const { return _swordSelected; }
    void setSwordSelected(std::int32_t value) { assign(_swordSelected, value); }
    std::int32_t Sword1Unlock() const { return _sword1Unlock; }
    void setSword1Unlock(std::int32_t value) { assign(_sword1Unlock, value); }
    std::int32_t Sword2Unlock() const { return _sword2Unlock; }
    void setSword2Unlock(std::int32_t value) { assign(_sword2Unlock, value); }

private:
    explicit Preferences(PrefsStore& store) : store_(store) {}
    void assign(std::int32_t& field, std::int32_t value) {
        field = value;
        Save();
    }

    PrefsStore& store_;
    std::int32_t _level = 1;
    std::int32_t _levelUnlock = 1;
    std::int32_t _score = 0;
    std::int32_t _rateUs = 1;
    std::int32_t _control = 1;
    std::int32_t _swordSelected = 1;
    std::int32_t _sword1Unlock = 0;
    std::int32_t _sword2Unlock = 0;
};

} // namespace sw
