/*
 * Reads the poses and clips of a rig's file into finished clips. ReadAll resolves each pose first,
 * so mistakes in unused ones come to light too, and then reads the clips one by one. For each clip
 * the line of clips it extends is gathered, base first, and their keys and tracks are collected by
 * channel in keysOfChannels, which TakeTimelines empties into the clip. Times stay as written
 * until they are divided by the speed at the very end.
 */
#include "engine/skeleton/ClipReader.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// "0.35" or "0.35 back".
Clip::Key ReadMoment(const DataNode& entry) {
    const std::string& text = entry.Key();
    const std::size_t space = text.find(' ');
    // Without a space, substr takes the whole text. "0.35 back" gives 0.35 here and "back" below,
    // once trimmed.
    Clip::Key key{DataNode::Scalar(text.substr(0, space), entry.Where()).AsFloat()};
    if (space == std::string::npos)
        return key;
    const std::optional<Easing> easing = EasingByName(Trim(std::string_view(text).substr(space)));
    if (!easing)
        entry.KeyNode().FailExpecting("a time and smooth, linear, in, out, back, anticipate, elastic, bounce or step");
    key.easing = *easing;
    return key;
}

// What the last clip that gives this key says; null when none does.
const DataNode* Inherited(std::span<const DataNode* const> lineage, std::string_view key) {
    const DataNode* found = nullptr;
    for (const DataNode* clip : lineage)
        if (const DataNode* own = clip->Find(key))
            found = own;
    return found;
}

float ReadPositive(const DataNode& node) {
    // Written as a negation so that NaN fails too.
    if (!(node.AsFloat() > 0))
        node.FailExpecting("a number above 0");
    return node.AsFloat();
}

std::vector<ClipEvent> ReadEvents(std::span<const DataNode* const> lineage, float length, float speed) {
    // The map sorts the events by time and lets a clip replace an inherited event at the very same
    // time.
    std::map<float, const DataNode*> nodes;
    for (const DataNode* clip : lineage) {
        for (const DataNode& event : SectionOf(*clip, "events")) {
            const float time = event.KeyNode().AsFloat();
            // Times are checked against the length as written, before the speed. An inherited
            // event past the end of a shortened clip is dropped; one of the clip's own is an
            // error.
            if (time >= 0 && time <= length)
                nodes[time] = &event;
            else if (clip == lineage.back())
                event.KeyNode().FailExpecting("a time within the clip");
        }
    }
    std::vector<ClipEvent> events;
    for (const auto& [time, node] : nodes) {
        if (node->IsList())
            events.push_back({(*node)[0].Text(), time / speed, (*node)[1].AsInt()});
        else
            events.push_back({node->Text(), time / speed, 0});
    }
    return events;
}

} // namespace

// The rig, the names and the nodes are held by reference and must outlive the reader. The sizes of
// `poses` and `keysOfChannels` are fixed here.
ClipReader::ClipReader(const Rig& rig, const RigNames& names, const DataNode& file)
    : rig(rig), names(names), poseNodes(SectionOf(file, "poses")), clipNodes(SectionOf(file, "clips")),
      poses(poseNodes.size()), keysOfChannels(rig.RestPose().size()) {
    // Names go in by the order of the nodes, as the index of a name is also used to find its node
    // and its pose.
    for (const DataNode& pose : poseNodes)
        poseNames.Add(pose.Key(), pose);
    for (const DataNode& clip : clipNodes)
        clipNames.Add(clip.Key(), clip);
}

std::vector<Clip> ClipReader::ReadAll() {
    for (const DataNode& pose : poseNodes)
        NamedPose(pose.KeyNode());
    std::vector<Clip> clips;
    for (const DataNode& clip : clipNodes)
        clips.push_back(ReadClip(clip));
    return clips;
}

ClipReader::Channels ClipReader::FindChannels(std::string_view owner, std::string_view channel,
                                              const DataNode& blamed) const {
    using enum Channels::Kind;
    // Here `first` is only the offset within a bone or slot; the start of that bone or slot is
    // added once the owner is known. `s` and `tint` fill neighbouring channels, so SCALE_Y must
    // follow SCALE_X, and green and blue must follow RED.
    static constexpr struct {
        std::string_view name;
        bool isOfBone;
        Channels channels;
    } KNOWN[] = {{"r", true, {Number, Rig::ROTATION, 1, -1}}, {"x", true, {Number, Rig::X}},
                 {"y", true, {Number, Rig::Y, 1, -1}},        {"s", true, {Number, Rig::SCALE_X, 2}},
                 {"sx", true, {Number, Rig::SCALE_X}},        {"sy", true, {Number, Rig::SCALE_Y}},
                 {"show", false, {Piece, Rig::PIECE}},        {"a", false, {Number, Rig::ALPHA}},
                 {"tint", false, {Tint, Rig::RED, 3}}};
    for (const auto& known : KNOWN) {
        if (known.name != channel)
            continue;
        Channels channels = known.channels;
        channels.first += known.isOfBone ? rig.ChannelsOfBone(names.bones.Get(owner, blamed))
                                         : rig.ChannelsOfSlot(names.slots.Get(owner, blamed));
        return channels;
    }
    blamed.Fail(fmt::format("there is no channel '{}'; expected one of x, y, r, s, sx, sy, show, a, tint", channel));
}

ClipReader::Channels ClipReader::FindChannels(const DataNode& entry) const {
    const std::string_view name = entry.Key();
    const std::size_t dot = name.find('.');
    // "hand.r" is channel r of hand; a bare "hand" means its piece, as "hand.show" would.
    return FindChannels(name.substr(0, dot), dot == std::string_view::npos ? "show" : name.substr(dot + 1), entry);
}

void ClipReader::ReadValue(const Channels& channels, const DataNode& node, Settings& settings) const {
    switch (channels.kind) {
    case Channels::Kind::Number:
        // With `s`, 1.5 sets both scales to 1.5; with `y`, 5 becomes -5.
        for (int i = 0; i < channels.count; ++i)
            settings.push_back({channels.first + i, node.AsFloat() * channels.sign});
        return;
    case Channels::Kind::Piece: return settings.push_back({channels.first, static_cast<float>(names.Piece(node))});
    case Channels::Kind::Tint:
        const std::optional<Color> tint = Color::FromHex(node.Text());
        if (!tint)
            node.FailExpecting("a colour such as \"#FFD23F\"");
        settings.insert(settings.end(),
                        {{channels.first, tint->r}, {channels.first + 1, tint->g}, {channels.first + 2, tint->b}});
    }
}

void ClipReader::ReadPose(const DataNode& node, Settings& settings) {
    if (node.IsList()) {
        // Layers are appended in order, so a later one wins where two set the same channel.
        for (const DataNode& layer : node.Children())
            ReadPose(layer, settings);
    } else if (node.IsMap()) {
        for (const DataNode& owner : node.Children()) {
            // A plain value under an owner is an entry of its own, such as "hand.r: 20"; a map
            // lists several channels of one owner.
            if (!owner.IsMap())
                ReadValue(FindChannels(owner), owner, settings);
            for (const DataNode& channel : owner.Children())
                ReadValue(FindChannels(owner.Key(), channel.Key(), channel), channel, settings);
        }
    } else if (node.Text() != "rest") {
        const Settings& named = NamedPose(node);
        settings.insert(settings.end(), named.begin(), named.end());
    }
}

const ClipReader::Settings& ClipReader::NamedPose(const DataNode& name) {
    const int index = poseNames.Get(name.Text(), name);
    if (!poses[index]) {
        // Poses nested deeper than there are poses must repeat one. With two poses, a made of b
        // made of a fails on the third step.
        if (++poseDepth > poses.size())
            name.Fail(fmt::format("the pose '{}' is made of itself", name.Text()));
        Settings settings;
        ReadPose(poseNodes[index], settings);
        // Stored only when complete. The vector never grows, so references handed out earlier stay
        // valid.
        poses[index] = std::move(settings);
        --poseDepth;
    }
    return *poses[index];
}

Clip ClipReader::ReadClip(const DataNode& node) {
    node.ExpectKeys({"extends", "length", "speed", "mix", "keys", "tracks", "waves", "events"});
    const Lineage lineage = LineageOf(node);
    const DataNode* lengthNode = Inherited(lineage, "length");
    const DataNode* speedNode = Inherited(lineage, "speed");
    const DataNode* mixNode = Inherited(lineage, "mix");
    const float length = ReadPositive(lengthNode ? *lengthNode : node.Get("length"));
    const float speed = speedNode ? ReadPositive(*speedNode) : 1;

    Clip clip;
    clip.name = node.Key();
    clip.duration = length / speed;
    // The cross-fade is not divided by the speed.
    clip.mix = mixNode ? mixNode->AsFloat() : rig.Mix();
    clip.events = ReadEvents(lineage, length, speed);
    clip.waves = ReadWaves(lineage);
    // Keys are taken whole from the last clip that has them, while tracks, waves and events of the
    // lineage are merged. Keys must be read before tracks, since a track clears what they put in
    // its channels.
    if (const DataNode* keys = Inherited(lineage, "keys"))
        ReadKeys(*keys);
    // Base first, so that a clip's own track replaces an inherited one.
    for (const DataNode* ancestor : lineage)
        for (const DataNode& track : SectionOf(*ancestor, "tracks"))
            ReadTrack(track);
    TakeTimelines(clip, speed);
    return clip;
}

ClipReader::Lineage ClipReader::LineageOf(const DataNode& node) const {
    Lineage lineage{&node};
    // The front is always the most basic clip so far: c, then b c, then a b c. A lineage longer
    // than the list of clips must contain one of them twice.
    while (const DataNode* base = lineage.front()->Find("extends")) {
        lineage.insert(lineage.begin(), &clipNodes[clipNames.Get(base->Text(), *base)]);
        if (lineage.size() > clipNodes.size())
            base->Fail(fmt::format("the clip '{}' extends itself", base->Text()));
    }
    return lineage;
}

void ClipReader::ReadKeys(const DataNode& keys) {
    std::vector<Clip::Key> moments;
    std::ranges::transform(EntriesOf(keys), std::back_inserter(moments), ReadMoment);
    Settings settings;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        settings.clear();
        ReadPose(keys[i], settings);
        for (const Setting& setting : settings) {
            std::vector<Clip::Key>& timeline = keysOfChannels[setting.channel];
            // A channel that any of the poses sets gets a key at every moment, at rest where a
            // pose leaves it out. With moments 0, 0.5 and 1 and x set to 8 only in the middle, x
            // goes from rest to 8 and back.
            if (timeline.empty()) {
                timeline = moments;
                for (Clip::Key& key : timeline)
                    key.value = rig.RestPose()[setting.channel];
            }
            timeline[i].value = setting.value;
        }
    }
}

void ClipReader::ReadTrack(const DataNode& track) {
    const Channels channels = FindChannels(track);
    // A track replaces the channel's earlier keys instead of mixing with them.
    for (int i = 0; i < channels.count; ++i)
        keysOfChannels[channels.first + i].clear();
    Settings settings;
    for (const DataNode& entry : EntriesOf(track)) {
        const Clip::Key moment = ReadMoment(entry);
        settings.clear();
        ReadValue(channels, entry, settings);
        for (const Setting& setting : settings)
            keysOfChannels[setting.channel].push_back({moment.time, setting.value, moment.easing});
    }
}

std::vector<Clip::Wave> ClipReader::ReadWaves(const Lineage& lineage) const {
    // By written name, so a clip's own wave replaces an inherited one. Waves under different names
    // that share a channel, such as s and sx, both stay and add up.
    std::map<std::string_view, const DataNode*> nodes;
    for (const DataNode* clip : lineage)
        for (const DataNode& wave : SectionOf(*clip, "waves"))
            nodes[wave.Key()] = &wave;

    std::vector<Clip::Wave> waves;
    for (const auto& [name, node] : nodes) {
        const DataNode& wave = *node;
        const Channels channels = FindChannels(wave);
        if (channels.kind != Channels::Kind::Number)
            wave.KeyNode().FailExpecting("a channel that is a number");
        if (!wave.IsList() || wave.Size() < 2 || wave.Size() > 3)
            wave.FailExpecting("[amplitude, cycles] or [amplitude, cycles, phase]");
        const float phase = wave.Size() == 3 ? wave[2].AsFloat() : 0;
        // The sign goes on the amplitude alone, which flips the whole wave; cycles and phase stay
        // as written.
        for (int i = 0; i < channels.count; ++i)
            waves.push_back({channels.first + i, wave[0].AsFloat() * channels.sign, wave[1].AsFloat(), phase});
    }
    return waves;
}

void ClipReader::TakeTimelines(Clip& clip, float speed) {
    // A wave only adds to the pose, so its channel needs a timeline that sets it afresh each time.
    // One key at rest does that.
    for (const Clip::Wave& wave : clip.waves)
        if (keysOfChannels[wave.channel].empty())
            keysOfChannels[wave.channel].push_back({0, rig.RestPose()[wave.channel]});

    for (int channel = 0; channel < std::ssize(keysOfChannels); ++channel) {
        // Leaves the channel empty for the next clip.
        std::vector<Clip::Key> keys = std::exchange(keysOfChannels[channel], {});
        if (keys.empty())
            continue;
        if (!std::ranges::is_sorted(keys, {}, &Clip::Key::time))
            std::ranges::stable_sort(keys, {}, &Clip::Key::time);
        for (Clip::Key& key : keys) {
            key.time /= speed;
            // The value is the number of a piece, and a blend between two of them could name a
            // third.
            if (rig.IsPieceChannel(channel))
                key.easing = Easing::Step;
        }
        clip.timelines.push_back({channel, std::move(keys)});
    }
}

} // namespace engine
