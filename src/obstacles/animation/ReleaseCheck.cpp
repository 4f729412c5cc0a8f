/*
 * Looks up a clip's events by name and reports to the content check when their number or timing is
 * wrong. The pair check hands its closing event to the single check, with the opening event's time
 * as the lower bound.
 */
#include "obstacles/animation/ReleaseCheck.h"

#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Clip.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

void ReleaseCheck::Require(ContentCheck& check, const Clip& clip, std::string_view event, float earliest,
                           float latest) {
    if (std::ranges::count(clip.Events(), event, &ClipEvent::name) != 1)
        return check.Fail(fmt::format("the clip {} must send {} once", clip.Name(), event));

    // The count above has proved that the event exists, so find cannot return the end here.
    const float time = std::ranges::find(clip.Events(), event, &ClipEvent::name)->time;
    check.Require(time >= earliest && time <= latest,
                  fmt::format("the clip {} sends {} at {} s, not between {} and {} s", clip.Name(), event, time,
                              earliest, latest));
}

void ReleaseCheck::RequirePair(ContentCheck& check, const Clip& clip, std::string_view opening,
                               std::string_view closing, float latest) {
    const auto opened = std::ranges::find(clip.Events(), opening, &ClipEvent::name);
    // Without the opening event nothing is demanded of the closing one.
    if (opened != clip.Events().end())
        Require(check, clip, closing, opened->time, latest);
}
