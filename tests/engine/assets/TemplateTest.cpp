/*
 * Checks how templates written as text become scene objects and resources, from the description of
 * fields through inheritance and parameters to the wording of errors. The small classes at the top
 * describe their fields by name; the fixture registers them and defines a sign whose fields use
 * many of the notations. The tests read that template in place, copy it, extend it, or spoil it in
 * one line and compare the error. The last test leaves templates aside and cuts an encoded
 * DataNode short.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/data/DataNode.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values follow the initializers, not the positions: Pine is 0, Oak 8, Teak 9 and Driftwood 32
// | 9 = 41, which a test reads back.
ENGINE_ENUM(Wood, Pine, Oak = 1 << 3, Teak = Oak + 1, Driftwood = 0x20 | Teak);

struct Nail {
    Wood wood = Wood::Pine;
    float length = 1;
    Ref<Transform> into;

    // The order of these calls is part of the format: content may give a nail as a list in this
    // order, as in [Teak, 2, /], or as a single value, which goes to the first field.
    static void Describe(Fields<Nail>& fields) {
        fields.Add("wood", &Nail::wood);
        fields.Add("length", &Nail::length);
        fields.Add("into", &Nail::into);
    }
};

struct Paint : Resource {
    Color color;
    int coats = 1;

    static void Describe(Fields<Paint>& fields) {
        fields.Add("color", &Paint::color);
        fields.Add("coats", &Paint::coats);
    }
    // A count of 0 is refused with this message when the content is checked.
    void Validate(ContentCheck& check) const override { check.Require(coats > 0, "needs a coat"); }
};

struct Prop : Component {
    std::string text;

    // Names ties the text to the name test called "words" that a ContentCheck can be given.
    // Loading alone does not apply it, so the tests may set other texts.
    static void Describe(Fields<Prop>& fields) { fields.Add("text", &Prop::text).Names("words"); }
};

struct Sign : Prop {
    Ref<Prop> label;
    Ref<Paint> paint;
    Ref<Sign> spare;
    std::vector<Nail> nails;
    std::shared_ptr<Nail> hook;
    std::vector<Ref<Prop>> parts;
    Curve wobble;

    static void Describe(Fields<Sign>& fields) {
        // The base goes first, so text leads the list of fields that an error message offers.
        fields.Base<Prop>();
        fields.Add("label", &Sign::label).Required();
        fields.Add("paint", &Sign::paint);
        fields.Add("spare", &Sign::spare);
        fields.Add("nails", &Sign::nails);
        fields.Add("hook", &Sign::hook);
        fields.Add("parts", &Sign::parts);
        fields.Add("wobble", &Sign::wobble);
    }
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        RegisterClasses<Paint, Prop, Sign>();
        world.Define("test/Red", "{class: Paint, color: '#FF0000', coats: 2}");
        // The keys of nails fill wood and the values the rest: Oak's 3 is a length, while
        // Driftwood's map names its field. In hook, / stands for the sign's own object. The label
        // finds Text below Plank by its name alone, and #front picks one of its two Props. With
        // all, parts gets those two but not the Sign, though it is a Prop too.
        world.Define("test/Sign", R"(
params: {label: plain}
Sign:
  label: Text:Prop#front
  paint: test/Red
  spare: test/Sign
  nails: {Oak: 3, Driftwood: {into: Plank}}
  hook: [Teak, 2, /]
  parts: all
  wobble: [[0, 0], [1, 4]]
/Plank:
  position: [0, 120, -1]
  /Text:
    Prop: {enabled: false}
    Prop#front: {text: $label}
)");
    }

    TestWorld world;
};

TEST_F(TemplateTest, CanBeReadWithoutBeingInstantiated) {
    const Ref<Sign> sign = Resources::Load<Sign>("test/Sign");
    EXPECT_FALSE(sign->HasAwoken());
    EXPECT_EQ(sign->label->text, "plain");
    EXPECT_EQ(sign->label->GetTransform()->Position(), Vector3(0, 120, -1));
    EXPECT_EQ(sign->paint->color, (Color{1, 0, 0, 1}));
    // The template names itself as its spare; this gives the same object rather than loading
    // without end.
    EXPECT_EQ(sign->spare, sign);
    ASSERT_EQ(sign->nails.size(), 2u);
    EXPECT_EQ(sign->nails[0].length, 3);
    EXPECT_EQ(static_cast<int>(sign->nails[1].wood), 41);
    EXPECT_EQ(sign->nails[1].into->Name(), "Plank");
    ASSERT_EQ(sign->parts.size(), 2u);
    EXPECT_FALSE(sign->parts[0]->IsEnabled());
    EXPECT_FLOAT_EQ(sign->wobble.Evaluate(0.25f), 1);
    // A resource of another type and a path with nothing behind it both give an empty reference,
    // not an exception.
    EXPECT_FALSE(Resources::Load<Paint>("test/Sign"));
    EXPECT_FALSE(Resources::Load<Paint>("test/Nothing"));
}

TEST_F(TemplateTest, CopiesAreDeepAndPointAtThemselves) {
    const Ref<Sign> first = Instantiate(Resources::Load<Sign>("test/Sign"));
    first->text = "changed";
    // The source is also the parent of its copy, so the last check shows that the copy did not
    // take itself along: Plank is its one child.
    const Ref<Sign> second = Instantiate(first, first->GetTransform());

    EXPECT_TRUE(second->IsActiveAndEnabled());
    EXPECT_EQ(second->text, "changed");
    // Resources are shared between copies, while the nail behind the shared_ptr is duplicated and
    // its reference moved to the new root.
    EXPECT_EQ(second->paint, first->paint);
    EXPECT_EQ(second->hook->into, second->GetTransform());
    EXPECT_EQ(first->hook->into, first->GetTransform());
    EXPECT_EQ(second->nails[1].into, second->GetTransform()->Find("Plank"));
    EXPECT_EQ(second->parts[1], second->label);
    EXPECT_NE(second->label, first->label);
    EXPECT_EQ(second->GetTransform()->Children().size(), 1u);
}

TEST_F(TemplateTest, ExtendsAndNestsWithParameters) {
    // The position gives no z, so the -1 of test/Sign remains.
    world.Define("test/Tall", "{extends: test/Sign, /Plank: {position: [0, 300]}}");
    world.Define("test/Fork", R"(
/Left: {extends: test/Tall, with: {label: left}, Sign: {paint: {extends: test/Red, coats: 5}}}
/Right: {extends: test/Sign, /Plank/Text: {active: false}, Sign: {spare: Left, nails: []}}
)");
    const auto signs = Resources::Load<SceneObject>("test/Fork")->GetComponentsInChildren<Sign>();
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0]->label->text, "left");
    EXPECT_EQ(signs[0]->label->GetTransform()->Position(), Vector3(0, 300, -1));
    EXPECT_EQ(signs[0]->paint->coats, 5);
    EXPECT_EQ(signs[0]->paint->color.g, 0);
    EXPECT_EQ(signs[1]->label->text, "plain");
    EXPECT_FALSE(signs[1]->label->Owner()->IsActiveSelf());
    // The / of a nested template still means the root of that template, not the object that
    // contains it.
    EXPECT_EQ(signs[1]->hook->into, signs[1]->GetTransform());
    EXPECT_EQ(signs[1]->spare, signs[0]);
    // An empty list replaces the inherited nails; it is not merged with them.
    EXPECT_TRUE(signs[1]->nails.empty());
}

TEST_F(TemplateTest, ABaseSetsTheFieldsOfAClassThatItIsGivenByName) {
    // A parameter declared as ~ has no default and must be given. Parameters can also stand as
    // keys, here for the class of a component.
    world.Define("test/Base", "{abstract: true, params: {class: ~}, $class: {text: base}}");
    world.Define("test/Middle", R"(
abstract: true
params: {class: ~, child: /Tag}
extends: test/Base
with: {class: $class}
$child: {$class: {text: middle}}
)");
    // The text of Tag is set twice: the middle template says "middle", then the outermost content
    // says "own" and wins.
    const auto props = world.Spawn("{extends: test/Middle, with: {class: Prop}, /Tag: {Prop: {text: own}}}")
                           ->GetComponentsInChildren<Prop>();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]->text, "base");
    EXPECT_EQ(props[1]->text, "own");

    // In turn: no argument, a list where a name belongs, and a name that no class has.
    for (const char* arguments : {"{}", "{class: [Prop]}", "{class: Porp}"})
        EXPECT_THROW(world.Spawn("extends: test/Base\nwith: " + std::string(arguments)), ContentError) << arguments;
}

TEST_F(TemplateTest, BadContentNamesItsLineAndWhatWasExpected) {
    const struct {
        const char* secondLine;
        const char* message;
    } cases[] = {
        {"Sine: {}", "expected a registered component"},
        {"Sign: {lable: .}", "expected a field of Sign (text, label,"},
        {"Sign: {hook: Elm}", "expected a Wood (Pine, Oak, Teak, Driftwood), found 'Elm'"},
        {"Sign: {hook: [Oak, long]}", "expected a number, found 'long'"},
        {"Sign: {label: Nowhere}", "expected the name of an object near Bad"},
        {"Sign: {label: Text}", "more than one Prop"},
        {"Sign: {paint: test/Blue}", "expected the path of a resource, found 'test/Blue'"},
        {"Sign: {paint: test/Sign}", "expected a Paint"},
        {"Sign: {label: ~}", "'label' must be set"},
        {"Sign: {text: gibberish}", "expected a name from the words, found 'gibberish'"},
        {"Sign: {paint: {coats: 0}}", "needs a coat"},
        {"Sign: {text: $unknown}", "expected a parameter"},
        {"$unknown: {text: x}", "expected a parameter"},
        {"with: {lable: x}", "expected a parameter"},
        {"/Post/Top: {}", "expected a path of existing children"},
    };
    // The first line is sound and the second holds the mistake, hence ":2: ". ElementsAre with a
    // single matcher also demands that one mistake gives exactly one error.
    for (const auto& c : cases) {
        world.Define("test/Bad", std::string("extends: test/Sign\n") + c.secondLine);
        ContentCheck check;
        // The inherited label "plain" has to pass, or it would add an error of its own to the
        // cases.
        check.SetNameTest("words", [](std::string_view word) { return word == "plain"; });
        check.CheckResource("test/Bad");
        EXPECT_THAT(check.Errors(), ElementsAre(AllOf(HasSubstr(":2: "), HasSubstr(c.message)))) << c.secondLine;
    }
}

TEST_F(TemplateTest, RefusesToContainItself) {
    world.Define("test/Loop", "/Again: {extends: test/Loop}");
    EXPECT_THROW(Resources::Load<SceneObject>("test/Loop"), ContentError);
}

TEST(DataNode, RefusesEveryCutOfItsBakedForm) {
    DataNode map;
    // Set hands back the stored node, so the number lands in the list inside the map. 1.5 has an
    // exact float form and can be compared with equality.
    map.Set("list", DataNode()).Append(DataNode::Number(1.5));
    const std::string bytes = map.Encode();
    EXPECT_EQ(DataNode::Decode(bytes).Get("list")[0].AsFloat(), 1.5f);
    // The sizes run from 0 to one byte short of the whole, so the empty string must be refused
    // too.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(DataNode::Decode(bytes.substr(0, size)), ContentError) << size;
}

} // namespace
