/*
 * Lines gather under one lock and are printed in the order they were added, which empties the
 * list.
 */
#include "app/program/Verdict.h"

#include "engine/base/Log.h"

namespace app {

void Verdict::Add(std::string line) {
    const std::scoped_lock guard(lock);
    lines.push_back(std::move(line));
}

void Verdict::Say() {
    const std::scoped_lock guard(lock);
    for (const std::string& line : lines)
        engine::WriteLine(stderr, line);
    lines.clear();
}

} // namespace app
