/*
 * Builds small scenes from inline markup and checks the fields, tree and bindings that result.
 * Sampler and Needy are components made for these tests, and Probe supplies an action that writes
 * to a journal. Themes and templates are added as assets before the markup that uses them is
 * built. Build names its markup Inline, which is why that word appears in object paths and error
 * messages.
 */
#include "engine/markup/MarkupNode.h"
#include "engine/markup/Template.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

/// Has a field of each kind.
class Sampler : public Component {
public:
    enum class Side { Left, TopRight };
    struct Span {
        float min = 1, max = 10;
        RECORD(Span, FIELDS(min, max))
    };

    int number = 0;
    std::string label;
    Color tint;
    Side side = Side::Left;
    Span span;
    std::vector<Span> spans;
    std::vector<Vec2> path;
    Asset<Template> prefab;
    Ref<SceneObject> extra;
    std::vector<Ref<Probe>> pips;
    Event<int> onFire;

    // A single reference listed under FIELDS must be bound, as Needy shows, so extra stands under
    // OPTIONAL. The pips list may stay empty although it is an ordinary field.
    COMPONENT(Sampler, Component, FIELDS(number, label, tint, side, span, spans, path, prefab, pips, onFire),
              OPTIONAL(extra))
};
DEFINE_COMPONENT(Sampler)

/// Has a required reference.
class Needy : public Component {
public:
    Ref<Probe> target;
    int number = 0;
    COMPONENT(Needy, Component, FIELDS(target, number))
};
DEFINE_COMPONENT(Needy)

using MarkupTest = EngineTest;

TEST_F(MarkupTest, SetsFieldsFromAttributesStylesAndElements) {
    AddAsset("theme", "Theme", R"(<Theme><Color name="sky" value="#00f"/><Style name="base" number="1" label="base"/>
                                         <Style name="loud" style="base" number="2" tint="sky/0.5"/></Theme>)");
    const auto sampler = Build(R"(<Sampler style="loud" label="own {0}" side="top-right" span="2,3" path="1,2 3,4">
                                    <spans max="4"/><spans min="5"/></Sampler>)")
                             ->Get<Sampler>();
    // The nearer source wins: loud replaces the 1 of its parent style base with 2, and the
    // element's own label replaces the one from base.
    EXPECT_EQ(sampler->number, 2);
    EXPECT_EQ(sampler->label, "own {0}");
    // The part after the slash sets the alpha of the named theme color.
    EXPECT_EQ(sampler->tint, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(sampler->side, Sampler::Side::TopRight);
    EXPECT_EQ(sampler->span.max, 3);
    EXPECT_THAT(sampler->path, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    ASSERT_EQ(sampler->spans.size(), 2u);
    EXPECT_EQ(sampler->spans[1].min, 5);
}

TEST_F(MarkupTest, TemplatesTakeParametersSlotsAndPatches) {
    // The parameter title has no default and must be given, while badge= may be left out; the
    // object that depends on badge is then not built.
    AddAsset("template", "Frame", R"(<Object params="title badge="><Sampler id="head" label="[{title}]"/>
        <Object id="badge" if="{badge}"/><Object id="body"><Slot/></Object><Object id="foot"><Slot name="foot"/></Object>
        </Object>)");
    const auto root = Build(R"(<Frame title="Hi" with="Sampler"><Repeat count="3"><Probe id="pips"/></Repeat>
                                 <Object id="extra" slot="foot"/><Patch target="head" number="9"/></Frame>)");
    const auto head = root->FindDescendant("head")->Get<Sampler>();
    EXPECT_EQ(head->label, "[Hi]");
    EXPECT_EQ(head->number, 9);
    EXPECT_FALSE(head->extra);
    EXPECT_FALSE(root->FindDescendant("badge"));
    // The attribute with puts a Sampler on the root, and its fields find objects by matching id.
    // The slot attribute sends extra to foot; children without one go to the unnamed slot in body.
    EXPECT_EQ(root->Get<Sampler>()->extra->Path(), "Inline/foot/extra");
    // Repeat makes three objects with the same id, and a list field collects all of them.
    ASSERT_EQ(root->Get<Sampler>()->pips.size(), 3u);
    EXPECT_EQ(root->Get<Sampler>()->pips[0]->Object().Path(), "Inline/body/pips");
}

TEST_F(MarkupTest, EachCopyBindsInsideItselfAndItsOwnFileFirst) {
    AddAsset("template", "Item", R"(<Needy><Probe id="target"/></Needy>)");
    const auto root = Build(R"(<Needy><Item/><Item/><Probe id="target"/></Needy>)");
    // The tree holds three Needy components and three probes that share the id target. Each must
    // bind the probe directly beneath it, not the one in a sibling copy.
    for (const auto& needy : root->GetAllInChildren<Needy>()) {
        EXPECT_EQ(needy->target->Object().Parent(), &needy->Object());
    }
}

TEST_F(MarkupTest, EventsCallTheNearestOrTheNamedAction) {
    const auto root = Build(R"xml(<Probe><Sampler onFire="Note; other.Note(fixed)"/><Probe id="other"/></Probe>)xml");
    // Clears whatever the journal holds from before, so that only the raise below is checked.
    Probe::TakeJournal();
    root->GetInChildren<Sampler>()->onFire.Raise(4);
    // A bare Note goes to the nearest holder and receives the event's value 4. The second call
    // names its object and passes its own argument instead.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Inline.4", "other.fixed"));
}

TEST_F(MarkupTest, FaultsNameFileAndLineAndLeaveNothingBehind) {
    AddAsset("template", "Titled", R"(<Object params="title"/>)");
    // Each pair holds a faulty element and a part of the message it must cause. For example,
    // Sampler and Needy both have a number, so the plain attribute is refused, and using Inline
    // inside Inline is a loop.
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "unknown component or template \"Nonsense\""},
        {"<Sampler nmber='1'/>", "unknown field \"nmber\""},
        {"<Sampler number='1.5'/>", "not a whole number"},
        {"<Sampler side='up'/>", "Left TopRight"},
        {"<Sampler prefab='Gone'/>", "no template \"Gone\""},
        {"<Sampler onFire='Explode'/>", "action \"Explode\""},
        {"<Sampler style='gone'/>", "no style"},
        {"<Sampler extra='gone'/>", "nothing has the id \"gone\""},
        {"<Sampler with='Needy Probe' number='1'/>", "write Component.number"},
        {"<Needy/>", "Needy.target is not bound"},
        {"<Titled/>", "needs \"title\""},
        {"<Titled title='a'><Object slot='gone'/></Titled>", "no slot"},
        {"<Use template='Inline'/>", "contains itself"},
        {"<Object id=oops/>", "attribute"},
    };
    // The wrapper puts the element on the second line, so each message must contain Inline:2.
    for (const auto& [element, message] : cases) {
        EXPECT_THAT([&] { Build("<Object>\n" + element + "\n</Object>"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Inline:2: "), HasSubstr(message))));
        // A failed build must also take down the objects it had already made.
        EXPECT_TRUE(World::Roots().empty()) << element;
    }
}
