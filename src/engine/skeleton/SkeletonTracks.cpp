/*
 * Plays clips on numbered tracks, where a track has one current entry and a queue of entries to
 * follow it. Setting or adding a clip ends in Begin or in the queue, and AdvanceTrack then moves
 * time forward in jumps: NextMoment picks the nearest event, completion or handover, and Pass
 * carries it out. The entry's time is open to change from outside, so the track keeps its own copy
 * in reached and calls Seek when the two differ.
 */
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace engine {

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, const Clip& clip, bool loop) {
    // The entry keeps a pointer to the clip, so the clip must outlive it.
    auto entry = std::make_shared<TrackEntry>(TrackEntry{&clip, track, loop});
    tracks.at(track).queue.clear();
    Begin(entry);
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view clipName, bool loop) {
    return SetAnimation(track, ClipNamed(clipName), loop);
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, const Clip& clip, bool loop, float delay) {
    // With nothing playing there is no time to count the delay from, so the clip starts at once.
    // Current also checks the track number for the unchecked access below.
    if (!Current(track))
        return SetAnimation(track, clip, loop);
    auto entry = std::make_shared<TrackEntry>(TrackEntry{&clip, track, loop});
    tracks[track].queue.push_back({entry, delay});
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, std::string_view clipName, bool loop, float delay) {
    return AddAnimation(track, ClipNamed(clipName), loop, delay);
}

std::shared_ptr<TrackEntry> Skeleton::Current(int track) const {
    return tracks.at(track).current;
}

void Skeleton::ClearTrack(int track) {
    if (!Current(track))
        return;
    // The fade is set up while the track still holds its entry.
    FadeOver(rig->Mix());
    tracks[track] = {};
    isPoseStale = true;
}

void Skeleton::ClearTracks() {
    tracks.fill({});
    Cut();
}

void Skeleton::Begin(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->track == 0 && entry->clip->Mix() <= 0)
        Cut();
    FadeOver(entry->clip->Mix());
    Track& track = tracks[entry->track];
    track.current = entry;
    track.Seek();
    isPoseStale = true;
    // Raised last, so that a callback finds the track already on the new entry.
    OnStart.Raise(*entry);
}

void Skeleton::Track::Seek() {
    const Clip& clip = *current->clip;
    reached = current->time;
    lap = current->isLooping ? FloorToInt(reached / clip.Duration()) : 0;
    // An event exactly at the current time is still to come. With a looping clip of 2 seconds and
    // a time of 5, the lap is 2, it began at 4, and the search starts from 1.
    const auto next = std::ranges::lower_bound(clip.Events(), reached - LapStart(), {}, &ClipEvent::time);
    nextEvent = static_cast<std::size_t>(next - clip.Events().begin());
    hasEnded = false;
}

float Skeleton::Track::LapStart() const {
    return static_cast<float>(lap) * current->clip->Duration();
}

Skeleton::Moment Skeleton::Track::NextMoment() const {
    const Clip& clip = *current->clip;
    Moment moment;
    if (nextEvent < clip.Events().size())
        moment = {Moment::Kind::Event, LapStart() + clip.Events()[nextEvent].time};
    else if (!hasEnded)
        moment = {Moment::Kind::Completion, LapStart() + clip.Duration()};
    if (queue.empty())
        return moment;

    const float delay = queue.front().delay;
    // A positive delay is a time on the current entry's clock, and a clip moment at that same time
    // goes first. Otherwise the handover waits for the end, which Pass handles for loops.
    const bool isDue = delay > 0 ? moment.kind == Moment::Kind::None || delay < moment.time : hasEnded;
    // A clip queued with delay 1 when the track has reached 3 takes over at 3, not in the past.
    return isDue ? Moment{Moment::Kind::Handover, std::max(delay, reached)} : moment;
}

// Walks from one moment to the next, so that each callback finds the track as it is at that moment.
void Skeleton::AdvanceTrack(Track& track, float seconds) {
    // This copy keeps the entry alive when a callback replaces or clears it.
    std::shared_ptr<TrackEntry> entry = track.current;
    if (entry->time != track.reached)
        track.Seek();
    while (entry->timeScale > 0) {
        const Moment moment = track.NextMoment();
        const float end = entry->time + seconds * entry->timeScale;
        if (moment.kind == Moment::Kind::None || moment.time > end) {
            entry->time = track.reached = end;
            return;
        }
        // Time left over, in unscaled seconds: from time 1 with 0.5 seconds at scale 2 the end is
        // 2, so a moment at 1.5 leaves 0.25.
        seconds = (end - moment.time) / entry->timeScale;
        entry->time = track.reached = moment.time;
        isPoseStale = true;

        const bool isHandover = Pass(track, moment.kind);
        if (track.current != entry)
            return; // a callback has set another clip, which begins with the next step
        if (isHandover) {
            entry = track.queue.front().entry;
            // Removed before Begin, whose callback may change the queue.
            track.queue.erase(track.queue.begin());
            Begin(entry);
            SettleFade();
        }
        if (track.current != entry || entry->time != track.reached)
            return;
    }
}

bool Skeleton::Pass(Track& track, Moment::Kind kind) {
    const TrackEntry& entry = *track.current;
    if (kind == Moment::Kind::Handover)
        return true;
    if (kind == Moment::Kind::Event) {
        // The index moves on before the callback runs, so a Seek made there is not disturbed
        // afterwards.
        OnEvent.Raise(entry, entry.clip->Events()[track.nextEvent++]);
        return false;
    }
    track.hasEnded = !entry.isLooping;
    if (entry.isLooping) {
        ++track.lap;
        track.nextEvent = 0;
    }
    OnComplete.Raise(entry);
    // Read after the callback, so a clip queued during completion can follow at once.
    return !track.queue.empty() && track.queue.front().delay <= 0;
}

} // namespace engine
