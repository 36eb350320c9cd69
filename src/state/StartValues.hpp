#pragma once
// StartValues: the values a set of statics holds when the process starts, and a way to put them all
// back. Each subsystem's reset keeps one list of its statics, made during static initialisation,
// before any game code has run: a start value is written once, where its static is declared, and
// the reset only names the static.
//
// Statics of the same file as the list, or of a header it includes, are initialised before it; the
// statics listed here are all of that kind.
#include <functional>
#include <initializer_list>
#include <vector>

namespace game {

class StartValues {
public:
    // One static, its value taken at once.
    class Entry {
    public:
        template <class T>
        Entry(T& field) : restore_([&field, start = field] { field = start; }) {}
        void restore() const { restore_(); }

    private:
        std::function<void()> restore_;
    };

    StartValues(std::initializer_list<Entry> entries) : entries_(entries) {}

    void restore() const {
        for (const Entry& entry : entries_) entry.restore();
    }

private:
    std::vector<Entry> entries_;
};

} // namespace game
