/*
 * Loads the YAML files of a folder into one book of named recipes, then turns each entry into a
 * Recipe. RecipeReader lays a recipe's fields over those of the one it is `like`, reads the source
 * and the effects, and goes down into `layers` in the same way. Looking a field up is what marks
 * it as known, so RejectUnknown has to come after the last lookup at its level. A reader serves a
 * single recipe, because the text of what it draws on gathers in a member.
 */
#include "sound/RecipeBook.h"

#include "sound/Filter.h"
#include "sound/Notation.h"
#include "sound/RecipeValue.h"
#include "sound/Sampler.h"
#include "sound/Voice.h"

#include <algorithm>
#include <regex>

namespace bake {
namespace {

// Starts above zero because PitchAt reads pitches with Envelope::Geometric, which divides one
// key's value by another.
constexpr Bounds HERTZ{10, 18000};
constexpr Bounds SECONDS{0.002f, 300};
constexpr Bounds SPEED{0.1f, 8};
constexpr Bounds UNIT{0, 1};
constexpr int DEEPEST_NESTING = 24;

using Book = std::map<std::string, RecipeValue>;

Wobble ReadWobble(const RecipeValue* value, Bounds depthBounds) {
    // Without the field the depth is 0, which means no wobble.
    if (!value)
        return {};
    const auto [hertz, depth] = value->Pair();
    return {hertz.Number({0.1f, 400}), depth.Number(depthBounds)};
}

Envelope ReadGain(const RecipeValue& value) {
    static const std::map<std::string, Envelope> SHAPES = {
        {"hit", Envelope({{0, 1}, {0.1f, 0.6f}, {0.25f, 0.28f}, {0.45f, 0.1f}, {0.7f, 0.025f}, {1, 0}})},
        {"puff", Envelope({{0, 0}, {0.08f, 1}, {0.35f, 0.45f}, {0.7f, 0.1f}, {1, 0}})},
        {"swell", Envelope({{0, 0}, {0.2f, 0.3f}, {0.45f, 1}, {0.75f, 0.25f}, {1, 0}})},
        {"rise", Envelope({{0, 0}, {0.5f, 0.3f}, {0.88f, 1}, {1, 0}})},
        {"hold", Envelope({{0, 0}, {0.08f, 1}, {0.7f, 0.85f}, {1, 0}})},
    };
    // A scalar is taken as the name of a shape, not as a number; lists and maps are read as levels
    // from 0 to 1.
    return value.IsScalar() ? value.OneOf(SHAPES) : value.ToEnvelope(UNIT);
}

Tone ReadTone(const RecipeValue& wave, RecipeFields& fields) {
    static const std::map<std::string, Wave> WAVES = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    Tone tone;
    tone.wave = wave.OneOf(WAVES);
    tone.length = fields.Require("length").Number(SECONDS);
    // Noise has no pitch. As the fields below are not looked up for it, a `pitch` or `vibrato`
    // given with noise is reported as unknown.
    if (tone.wave == Wave::Noise)
        return tone;
    tone.pitch = fields.Require("pitch").ToEnvelope(HERTZ);
    tone.vibrato = ReadWobble(fields.Find("vibrato"), {0, 24});
    // Looked up for a sine alone, since RenderTone applies the modulation to no other wave;
    // elsewhere `fm` counts as unknown.
    if (const RecipeValue* fm = tone.wave == Wave::Sine ? fields.Find("fm") : nullptr) {
        const auto [ratio, depth] = fm->Pair();
        tone.fmRatio = ratio.Number({0.01f, 20});
        tone.fmDepth = depth.ToEnvelope({0, 20});
    }
    return tone;
}

Speech ReadSpeech(const RecipeValue& text, RecipeFields& fields) {
    Speech speech;
    speech.text = text.Text();
    if (!std::ranges::all_of(speech.text, CanPronounce))
        text.Reject("only spaces, commas and letters other than q and x");
    speech.length = fields.Require("length").Number(SECONDS);
    speech.pitch = fields.Require("pitch").ToEnvelope(HERTZ);
    speech.vibrato = ReadWobble(fields.Find("vibrato"), {0, 24});
    fields.Read("size", speech.size, {0.3f, 3});
    fields.Read("rasp", speech.rasp, UNIT);
    fields.Read("breath", speech.breath, UNIT);
    return speech;
}

// Starts from the meter of the enclosing layers and replaces just the fields given here, so a
// tempo set beside `layers` holds for the phrases inside. The lower bounds keep StepTime from
// dividing by zero.
Meter ReadMeter(RecipeFields& fields, Meter meter) {
    fields.Read("tempo", meter.tempo, {20, 600});
    fields.Read("swing", meter.swing, {0, 0.5f});
    if (const RecipeValue* steps = fields.Find("steps"))
        meter.steps = steps->WholeNumber({1, 16});
    return meter;
}

Phrase ReadPhrase(const RecipeValue& instrument, RecipeFields& fields, const Meter& meter) {
    Phrase phrase{instrument.OneOf(Instruments()), {}};
    const RecipeValue& notes = fields.Require("notes");
    try {
        phrase.notes = ParseNotes(notes.Text(), meter);
    } catch (const std::invalid_argument& error) {
        // ParseNotes knows nothing of files, so its message gets the place of the notes here.
        throw RecipeError(notes.Place(), error.what());
    }
    return phrase;
}

// The repeat is a map of its own with its own record of known fields, so it must reject unknown
// ones itself; the check of the layer does not look inside.
Repeat ReadRepeat(RecipeFields fields) {
    Repeat repeat;
    repeat.times = fields.Require("times").WholeNumber({1, 500});
    repeat.every = fields.Require("every").ToEnvelope(SECONDS);
    fields.Read("speed", repeat.speed, SPEED);
    fields.Read("gain", repeat.gain, UNIT);
    fields.Read("scatter", repeat.scatter, UNIT);
    fields.Read("detune", repeat.detune, {0, 24});
    fields.RejectUnknown();
    return repeat;
}

void ReadEffects(RecipeFields& fields, Layer& layer) {
    fields.Read("lowpass", layer.lowpass, HERTZ);
    fields.Read("highpass", layer.highpass, HERTZ);
    fields.Read("bandpass", layer.bandpass, HERTZ);
    // The default depends on whether there is a bandpass, so it must be set after that field is
    // read and before `resonance` may replace it.
    layer.resonance = layer.bandpass ? 2 : Filter<Frame>::FLAT;
    fields.Read("resonance", layer.resonance, {0.3f, 60});
    if (const RecipeValue* gain = fields.Find("gain"))
        layer.gain = ReadGain(*gain);
    layer.tremolo = ReadWobble(fields.Find("tremolo"), UNIT);
    fields.Read("speed", layer.speed, SPEED);
    if (const RecipeValue* repeat = fields.Find("repeat"))
        layer.repeat = ReadRepeat(RecipeFields(*repeat));
    if (const RecipeValue* echo = fields.Find("echo")) {
        const auto [delay, feedback] = echo->Pair();
        layer.echo = {delay.Number({0.002f, 2}), feedback.Number({0.01f, 0.9f})};
    }
    if (const RecipeValue* reverb = fields.Find("reverb")) {
        const auto [length, amount] = reverb->Pair();
        layer.reverb = {length.Number({0.1f, 6}), amount.Number(UNIT)};
    }
}

// Reads one recipe, following its references to others.
class RecipeReader {
public:
    explicit RecipeReader(const Book& recipes) : book(recipes) {}

    Recipe Read(const std::string& name, const RecipeValue& value) {
        recipe.name = name;
        recipe.place = value.Place();
        // Expand appends the text of each recipe that is drawn on, so a change in an ingredient
        // also changes this text.
        recipe.text = value.Dump();
        RecipeFields fields = Expand(value, 0);
        recipe.layer = ReadLayer(fields, {}, 0);
        // These fields belong to a whole sound. `level`, `pan` and `at` are not looked up at this
        // level, so here they are unknown.
        fields.Read("loudness", recipe.loudness, {-50, 0});
        if (const RecipeValue* loop = fields.Find("loop"))
            recipe.loop = loop->Number(SECONDS);
        if (const RecipeValue* stereo = fields.Find("stereo"))
            recipe.isStereo = stereo->Flag();
        fields.RejectUnknown();
        return recipe;
    }

private:
    // The fields of `value`, laid over those of the recipe it is `like`.
    RecipeFields Expand(const RecipeValue& value, int depth) {
        // The base is expanded in full before it is inherited, so a chain of `like` collapses from
        // its far end, and the fields nearest to `value` win.
        RecipeFields fields(value);
        const RecipeValue* baseName = fields.Find("like");
        if (!baseName)
            return fields;
        const auto base = book.find(baseName->Text());
        if (base == book.end())
            baseName->Reject("the name of a recipe");
        // Stops a recipe that leads back to itself. One that is `like` itself is expanded at
        // depths 0 to 24 and rejected at 25; a circle through `layers` is caught too, as ReadMix
        // hands on a depth that grows with each level.
        if (depth > DEEPEST_NESTING)
            baseName->Reject("a recipe that is not made of itself");
        recipe.text += base->second.Dump();
        fields.Inherit(Expand(base->second, depth + 1));
        return fields;
    }

    Layer ReadLayer(RecipeFields& fields, const Meter& meter, int depth) {
        Layer layer;
        // The first source found wins and the others are not looked up. A recipe that inherits
        // `layers` and adds a `wave` therefore fails with `wave` as an unknown field, rather than
        // switching its source.
        if (const RecipeValue* layers = fields.Find("layers"))
            layer.source = ReadMix(*layers, ReadMeter(fields, meter), depth + 1);
        else if (const RecipeValue* wave = fields.Find("wave"))
            layer.source = ReadTone(*wave, fields);
        else if (const RecipeValue* text = fields.Find("say"))
            layer.source = ReadSpeech(*text, fields);
        else if (const RecipeValue* instrument = fields.Find("play"))
            layer.source = ReadPhrase(*instrument, fields, ReadMeter(fields, meter));
        else
            throw RecipeError(fields.Place(), "expected one of the fields layers, wave, say, play or like");
        ReadEffects(fields, layer);
        return layer;
    }

    std::vector<Layer> ReadMix(const RecipeValue& list, const Meter& meter, int depth) {
        std::vector<Layer> layers;
        for (const RecipeValue& item : list.Items()) {
            // A layer may be `like` a whole sound, whose fields then arrive here. `loop` and
            // `stereo` are not looked up, so a sound that has either cannot be used as a layer.
            RecipeFields fields = Expand(item, depth);
            // The reference stays valid for this turn, as the vector grows again only in the next.
            Layer& layer = layers.emplace_back(ReadLayer(fields, meter, depth));
            fields.Read("level", layer.level, {-60, 20});
            fields.Read("pan", layer.pan, {-1, 1});
            fields.Read("at", layer.at, {0, SECONDS.most});
            fields.Find("loudness"); // comes along with a whole sound used as a layer; `level` takes its place
            fields.RejectUnknown();
        }
        return layers;
    }

    const Book& book;
    Recipe recipe;
};

RecipeValue LoadFile(const std::filesystem::path& file) {
    try {
        return {YAML::LoadFile(file.string()), file.string()};
    } catch (const YAML::Exception& error) {
        throw RecipeError(fmt::format("{}:{}", file.string(), error.mark.line + 1), error.msg);
    }
}

Book LoadBook(const std::filesystem::path& folder) {
    static const std::regex NAME("[A-Za-z][A-Za-z0-9_]*");
    Book book;
    // The folder is listed in no fixed order; the map sorts by name, so the order of the recipes
    // does not depend on it. Subfolders are not entered.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".yaml")
            continue;
        for (const auto& [name, value] : LoadFile(file).Entries()) {
            if (!std::regex_match(name.Text(), NAME))
                name.Reject("a name of letters, digits and underscores");
            // Names are unique across the files, not just within one. On a clash emplace keeps the
            // earlier entry, whose place goes into the message.
            if (const auto [entry, isNew] = book.emplace(name.Text(), value); !isNew)
                name.Reject("a name other than that of the recipe at " + entry->second.Place());
        }
    }
    return book;
}

} // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
    // The book must be complete before the first recipe is read, since a recipe may refer to one
    // from any other file.
    const Book book = LoadBook(folder);
    std::vector<Recipe> recipes;
    for (const auto& [name, value] : book) {
        Recipe recipe = RecipeReader(book).Read(name, value);
        if (std::islower(static_cast<unsigned char>(name.front())))
            recipes.push_back(std::move(recipe));
    }
    return recipes;
}

} // namespace bake
