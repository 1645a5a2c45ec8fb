// The form rules of the KA4 soil groups: one table of dictionaries and their rules.
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/text/Ext_Strings.h"

#include <array>
#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TBorlexTreeSEP3KA4Detail {

using TNode = TWClass_BorlexTreeNode;
using TTree = TBorlexTreeSEP3;

// What a rule sees of the tree: the top (the node under the root), its items (the children of an
// enumeration at the top, else the top alone) and the resolved codes.
struct TRuleContext
{
    // Held by reference, so Fail can write the error number straight into the caller's object
    // although it is const.
    TTW_ValidInfo& Info;
    int Part;
    TNode* Root;
    // Gives the resolved info of a node, or null when the node is no code; the type and quantifier
    // tests below all go through it.
    std::function<TSEP3_NodeCodeInfo*(TNode*)> Resolve;
    QString Dictionary;

    TNode* Top() const { return Root ? Root->GetFirstChild() : nullptr; }
    std::vector<TNode*> Items() const
    {
        std::vector<TNode*> items;
        TNode* top = Top();
        if (TTree::NodeIsEnumeration(top)) {
            for (TNode* child = top->GetFirstChild(); child; child = child->GetNextSibling())
                items.push_back(child);
        } else if (top) {
            items.push_back(top);
        }
        return items;
    }
    // An info whose CodeFound is false still counts as a code here, yet HasType then denies every
    // type, so such a node fails a rule that demands one.
    bool IsCode(TNode* node) const { return node && Resolve(node) != nullptr; }
    bool HasType(TNode* node, std::initializer_list<uint32_t> types) const
    {
        // One matching type is enough: a code with type 7 satisfies {6, 7, 58}. A null node gives
        // false, so rules may pass on the result of LastCodeOf unchecked.
        const TSEP3_NodeCodeInfo* info = node ? Resolve(node) : nullptr;
        if (!info)
            return false;
        for (uint32_t type : types) {
            if (info->HasType(type))
                return true;
        }
        return false;
    }
    bool Quantified(TNode* node) const
    {
        const TSEP3_NodeCodeInfo* info = node ? Resolve(node) : nullptr;
        // Zahl is 0 after a reset, so a quantifier of 0 cannot be told from none and counts as
        // missing.
        return info && info->Zahl != 0;
    }
    std::vector<TNode*> Codes() const
    {
        std::vector<TNode*> codes;
        // Follows GetNext from the root node, so it is not confined to one level as CodeChildren
        // is; rules that name a first or third code mean this order.
        for (TNode* node = Root; node; node = node->GetNext()) {
            if (IsCode(node))
                codes.push_back(node);
        }
        return codes;
    }
    std::vector<TNode*> NodesOf(bool (*kind)(const TNode*)) const
    {
        std::vector<TNode*> nodes;
        for (TNode* node = Root; node; node = node->GetNext()) {
            if (kind(node))
                nodes.push_back(node);
        }
        return nodes;
    }
    std::vector<TNode*> CodeChildren(TNode* node) const
    {
        std::vector<TNode*> codes;
        for (TNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
            if (IsCode(child))
                codes.push_back(child);
        }
        return codes;
    }
    // The last code of an item: a transition's last code, else the item itself.
    TNode* LastCodeOf(TNode* node) const
    {
        // Enumerations are handled like transitions. Only direct code children count, so the
        // result is null when there are none.
        if (TTree::NodeIsTransition(node) || TTree::NodeIsEnumeration(node)) {
            const std::vector<TNode*> codes = CodeChildren(node);
            return codes.empty() ? nullptr : codes.back();
        }
        return IsCode(node) ? node : nullptr;
    }
    TNode* Fail(TNode* node, int32_t number) const
    {
        Info.ErrorNumber = number;
        // The fallback to Root keeps the result non-null: CheckKA4Rules recognises a broken rule
        // by the returned node alone and would otherwise go on to the next rule with the number
        // already set.
        return node ? node : Root;
    }
};

TNode* GrandParent(const TNode* node)
{
    const TNode* parent = node ? node->ParentNode() : nullptr;
    return parent ? parent->ParentNode() : nullptr;
}

TNode* AppearanceStandsAlone(const TRuleContext& c)
{
    if (c.Part != 1)
        return nullptr;
    for (TNode* code : c.Codes()) {
        const TNode* grandParent = GrandParent(code);
        // Having no grandparent, or having Root as one, means the code sits at most two levels
        // below Root; a code deeper in the tree passes.
        if (c.HasType(code, {6, 7, 58}) && (!grandParent || grandParent == c.Root))
            return c.Fail(code, 9253);
    }
    return nullptr;
}

TNode* SeveralInAttribution(const TRuleContext& c)
{
    for (TNode* code : c.Codes()) {
        if (c.HasType(code, {6, 7, 58}) && TTree::NodeIsEnumeration(GrandParent(code)))
            return c.Fail(code, 9258);
    }
    return nullptr;
}

TNode* CodeAfterAttribution(const TRuleContext& c)
{
    for (TNode* node = c.Root; node; node = node->GetNext()) {
        TNode* group = nullptr;
        TNode* sibling = node->GetNextSibling();
        // Only the answers matter here, not the group found: a node that directly carries a group
        // must not be followed by a sibling without one. The sibling is reported.
        if (sibling && TTree::HasDirectAttribut(node, group) && !TTree::HasDirectAttribut(sibling, group))
            return c.Fail(sibling, 9259);
    }
    return nullptr;
}

TNode* MixedDistribution(const TRuleContext& c)
{
    for (TNode* code : c.Codes()) {
        TNode* enumeration = GrandParent(code);
        if (!c.HasType(code, {6, 7}) || !TTree::NodeIsEnumeration(enumeration))
            continue;
        const std::vector<TNode*> items = c.CodeChildren(enumeration);
        if (items.empty())
            continue;
        // The first item sets the kind for the rest. Items of types 3 and 4 give kind 3, and the
        // second fails with 9246; a first item with neither type gives kind 4 and fails itself.
        const uint32_t kind = c.HasType(items.front(), {3}) ? 3 : 4;
        for (TNode* item : items) {
            if (!c.HasType(item, {kind}))
                return c.Fail(item, 9246);
        }
    }
    return nullptr;
}

TNode* DistributionNeedsDescription(const TRuleContext& c)
{
    for (TNode* code : c.Codes()) {
        TNode* group = nullptr;
        // This loop looks for success: one code of type 3 or 4 with an attribute settles the rule
        // for the whole tree. Without one, even when there is no code at all, the top is reported.
        if (c.HasType(code, {3, 4}) && TTree::HasAttribut(code, group))
            return nullptr;
    }
    return c.Fail(c.Top(), 9255);
}

TNode* ForestTransition(const TRuleContext& c)
{
    TNode* top = c.Top();
    if (!TTree::NodeIsTransition(top))
        return nullptr;
    const std::vector<TNode*> items = c.CodeChildren(top);
    if (items.empty() || c.HasType(items.front(), {59}))
        return nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        // What is allowed depends on the item before. For codes with one type each, 43, 44, 45
        // passes; 44, 43 fails at the second item, since 45 must follow 44; a leading 45 fails at
        // once.
        if (i > 0 && c.HasType(items[i - 1], {44})) {
            if (!c.HasType(items[i], {45}))
                return c.Fail(items[i], 9247);
            continue;
        }
        if (!c.HasType(items[i], {43, 44}))
            return c.Fail(items[i], 9247);
    }
    return nullptr;
}

TNode* OnlyTreeAge(const TRuleContext& c)
{
    TNode* top = c.Top();
    if (c.HasType(top, {45}))
        return c.Fail(top, 9252);
    if (TTree::NodeIsTransition(top)) {
        const std::vector<TNode*> items = c.CodeChildren(top);
        if (!items.empty() && !c.HasType(items.front(), {59}) && c.HasType(items.front(), {45}))
            return c.Fail(items.front(), 9252);
    }
    return nullptr;
}

TNode* ForestItems(const TRuleContext& c)
{
    const std::vector<TNode*> items = c.Items();
    // Applies only when type 59 leads. The items must then read 59, 44, 45, where the tail may be
    // left off.
    if (items.empty() || !c.HasType(items.front(), {59}))
        return nullptr;
    if (items.size() > 1) {
        TNode* second = items[1];
        bool species = c.HasType(second, {44});
        if (TTree::NodeIsTransition(second)) {
            const std::vector<TNode*> codes = c.CodeChildren(second);
            // Starts true only with at least one code, so a transition without codes is refused;
            // after that every code must have type 44.
            species = !codes.empty();
            for (TNode* code : codes)
                species = species && c.HasType(code, {44});
        }
        if (!species)
            return c.Fail(second, 9247);
    }
    if (items.size() > 2 && !c.HasType(items[2], {45}))
        return c.Fail(items[2], 9247);
    if (items.size() > 3)
        return c.Fail(items[3], 9263);
    return nullptr;
}

TNode* HorizonCombination(const TRuleContext& c)
{
    for (TNode* node = c.Root; node; node = node->GetNext()) {
        // Just the first code child is judged: type 60 or 61 must lead an enumeration (else 9248)
        // and must not lead a transition (else 9250).
        const std::vector<TNode*> codes = c.CodeChildren(node);
        if (TTree::NodeIsEnumeration(node) && !codes.empty() && !c.HasType(codes.front(), {60, 61}))
            return c.Fail(codes.front(), 9248);
        if (TTree::NodeIsTransition(node) && !codes.empty() && c.HasType(codes.front(), {60, 61}))
            return c.Fail(codes.front(), 9250);
    }
    int mainCodes = 0;
    for (TNode* code : c.Codes()) {
        if (c.HasType(code, {2}) && ++mainCodes == 3)
            return c.Fail(code, 9249);
    }
    return nullptr;
}

TNode* SoilTypeCounts(const TRuleContext& c)
{
    // Must stay ahead of SoilTypeQuantifier in the table: that rule takes the first group only and
    // relies on there being no second.
    const std::vector<TNode*> groups = c.NodesOf(&TTree::NodeIsAttributChar);
    if (groups.size() > 1)
        return c.Fail(groups[1], 9265);
    const std::vector<TNode*> enumerations = c.NodesOf(&TTree::NodeIsEnumeration);
    if (enumerations.size() > 1)
        return c.Fail(enumerations[1], 9266);
    const std::vector<TNode*> transitions = c.NodesOf(&TTree::NodeIsTransition);
    if (transitions.size() > 2)
        return c.Fail(transitions[2], 9267);
    return nullptr;
}

TNode* SoilTypeSizes(const TRuleContext& c)
{
    for (TNode* transition : c.NodesOf(&TTree::NodeIsTransition)) {
        // Exactly three codes still pass. Children that are no codes do not count towards the
        // limit.
        if (c.CodeChildren(transition).size() > 3)
            return c.Fail(transition, 9254);
    }
    for (TNode* enumeration : c.NodesOf(&TTree::NodeIsEnumeration)) {
        if (enumeration->Items()->Count() > 2)
            return c.Fail(enumeration, 9266);
    }
    return nullptr;
}

TNode* SoilTypeQuantifier(const TRuleContext& c)
{
    const auto needsDigit = [&c](TNode* code) {
        return code && !c.Quantified(code) ? c.Fail(code, 9260) : nullptr;
    };
    TNode* top = c.Top();
    // With an enumeration at the top only its first item is checked, by its own code or by its
    // last code child.
    if (TTree::NodeIsEnumeration(top))
        return needsDigit(c.LastCodeOf(top->GetFirstChild()));
    const std::vector<TNode*> groups = c.NodesOf(&TTree::NodeIsAttributChar);
    TNode* group = groups.empty() ? nullptr : groups.front();
    if (group) {
        // The last code of the group must have the digit. When the first child is a transition,
        // its codes lie one level deeper, where CodeChildren of the group would miss them.
        TNode* content = group->GetFirstChild();
        const std::vector<TNode*> codes = c.CodeChildren(group);
        TNode* last = TTree::NodeIsTransition(content) ? c.LastCodeOf(content)
                                                       : (codes.empty() ? nullptr : codes.back());
        if (TNode* faulty = needsDigit(last))
            return faulty;
    }
    const std::vector<TNode*> transitions = c.NodesOf(&TTree::NodeIsTransition);
    for (TNode* transition : transitions) {
        // Without a group every transition is checked; with one, only those outside it and with a
        // higher index than the group.
        const bool afterGroup =
            !group || (!transition->HasAsParent(group) && transition->GetIndex() > group->GetIndex());
        if (afterGroup) {
            if (TNode* faulty = needsDigit(c.LastCodeOf(transition)))
                return faulty;
        }
    }
    // The top itself is asked for a digit only when there is neither a group nor a transition to
    // carry it.
    if (!group && transitions.empty())
        return needsDigit(c.IsCode(top) ? top : nullptr);
    return nullptr;
}

TNode* SoilTypeOneDigit(const TRuleContext& c)
{
    bool seen = false;
    for (TNode* code : c.Codes()) {
        if (!c.Quantified(code))
            continue;
        TNode* group = nullptr;
        // Two ways to fail: a second quantified code, or a quantified code that directly carries a
        // group and is no attribute itself. Zahl values 0, 2, 3 in walk order fail at the third
        // code.
        if (seen || (!TTree::IsAttribut(code) && TTree::HasDirectAttribut(code, group)))
            return c.Fail(code, 9261);
        seen = true;
    }
    return nullptr;
}

TNode* StructureForm(const TRuleContext& c)
{
    const std::vector<TNode*> items = c.Items();
    if (items.empty())
        return nullptr;
    // Items are judged by place: 27 first, then 28 or 20, then 20. So 27, 28, 20 passes, and a
    // leading 28 without type 27 fails.
    if (!c.HasType(items[0], {27}))
        return c.Fail(items[0], 9256);
    if (items.size() > 1 && !c.HasType(items[1], {28, 20}))
        return c.Fail(items[1], 9256);
    if (items.size() > 2 && !c.HasType(items[2], {20}))
        return c.Fail(items[2], 9256);
    return nullptr;
}

TNode* PassageForm(const TRuleContext& c)
{
    const std::vector<TNode*> items = c.Items();
    if (items.empty())
        return nullptr;
    // Judged by place as in StructureForm, but a third item is refused whatever its type, with
    // 9264.
    if (!c.HasType(items[0], {30}))
        return c.Fail(items[0], 9257);
    if (items.size() > 1 && !c.HasType(items[1], {20}))
        return c.Fail(items[1], 9257);
    if (items.size() > 2)
        return c.Fail(items[2], 9264);
    return nullptr;
}

TNode* MoistureCount(const TRuleContext& c)
{
    int count = 0;
    for (TNode* code : c.Codes()) {
        if (c.HasType(code, {56}) && ++count == 3)
            return c.Fail(code, 9262);
    }
    return nullptr;
}

TNode* HumusPair(const TRuleContext& c)
{
    const std::vector<TNode*> items = c.Items();
    if (items.size() < 2 || !c.HasType(items[0], {16}))
        return nullptr;
    TNode* group = nullptr;
    // The group is used below only when HasDirectAttribut has answered true, so the order of these
    // tests matters.
    bool described = c.HasType(items[1], {16}) && TTree::HasDirectAttribut(items[1], group);
    if (described) {
        const std::vector<TNode*> codes = c.CodeChildren(group);
        // When the group has no direct code, the last code of its first child is taken instead.
        TNode* first = codes.empty() ? c.LastCodeOf(group->GetFirstChild()) : codes.front();
        described = c.HasType(first, {6});
    }
    return described ? nullptr : c.Fail(items[1], 9269);
}

TNode* HydromorphyForm(const TRuleContext& c)
{
    const uint32_t own = Ext_SameTextAZ(c.Dictionary, u"KABHYDRO"_s) ? 17 : 18;
    const std::vector<TNode*> items = c.Items();
    for (size_t g = 0; g < items.size(); ++g) {
        TNode* group = nullptr;
        if (!TTree::HasDirectAttribut(items[g], group))
            continue;
        // Items up to and including the first one with a group must have the own type; later items
        // are not checked here.
        for (size_t i = 0; i <= g; ++i) {
            if (!c.HasType(items[i], {own}))
                return c.Fail(items[i], 9268);
        }
        const std::vector<TNode*> codes = c.CodeChildren(group);
        TNode* first = codes.empty() ? c.LastCodeOf(group->GetFirstChild()) : codes.front();
        // A null code has no type, and Fail then reports Root.
        if (!c.HasType(first, {6, 7}))
            return c.Fail(first, 9268);
        break;
    }
    // Part 1 needs at least one group and ends here; the code order below holds for the other
    // parts.
    if (c.Part == 1) {
        if (c.NodesOf(&TTree::NodeIsAttributChar).empty())
            return c.Fail(c.Top(), 9268);
        return nullptr;
    }
    const std::vector<TNode*> codes = c.Codes();
    if (codes.empty())
        return nullptr;
    if (!c.HasType(codes[0], {own}))
        return c.Fail(codes[0], 9268);
    if (!c.Quantified(codes[0]))
        return c.Fail(codes[0], 9260);
    // Steps over the optional codes in fixed order. Own, 7, 20 moves it from 1 to 3, the end, and
    // passes; own, 20, 7 stops at 2, and the last code is reported.
    size_t next = 1;
    if (next < codes.size() && c.HasType(codes[next], {7}))
        ++next;
    if (next < codes.size() && c.HasType(codes[next], {20}))
        ++next;
    return next < codes.size() ? c.Fail(codes[next], 9268) : nullptr;
}

struct TKA4Rule
{
    // A row takes at most six names. Places left out are null, which CheckKA4Rules tests before it
    // compares.
    std::array<const char16_t*, 6> Dictionaries; // unused places stay empty
    TNode* (*Check)(const TRuleContext&);
};

// Order matters: the first broken rule ends the check, so among the rules of one dictionary the
// upper row decides which node and error number are reported.
const TKA4Rule Rules[] = {
    {{u"KABHYDRO", u"KABHYDRR"}, &AppearanceStandsAlone},
    {{u"KABHUMUS", u"KABKALK", u"KABFEUCH", u"KABHORIZ", u"KABGEFOR", u"KABWURZL"}, &SeveralInAttribution},
    {{u"KABHUMUS", u"KABKALK", u"KABFEUCH", u"KABWURZL", u"KABBMENG"}, &CodeAfterAttribution},
    {{u"KABBODSO"}, &MixedDistribution},
    {{u"KABBODSO"}, &DistributionNeedsDescription},
    {{u"KABVEGET"}, &ForestTransition},
    {{u"KABVEGET"}, &OnlyTreeAge},
    {{u"KABVEGET"}, &ForestItems},
    {{u"KABHORIZ"}, &HorizonCombination},
    {{u"KABBOTYP"}, &SoilTypeCounts},
    {{u"KABBOTYP"}, &SoilTypeSizes},
    {{u"KABBOTYP"}, &SoilTypeQuantifier},
    {{u"KABBOTYP"}, &SoilTypeOneDigit},
    {{u"KABGEFOR"}, &StructureForm},
    {{u"KABGAENG"}, &PassageForm},
    {{u"KABSFEUC"}, &MoistureCount},
    {{u"KABHUMUS"}, &HumusPair},
    {{u"KABHYDRO", u"KABHYDRR"}, &HydromorphyForm},
};

} // namespace TBorlexTreeSEP3KA4Detail

// Returns the faulty node, or null when no rule is broken; the error number is then left as it
// was.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckKA4Rules(TTW_ValidInfo& validInfo, int teilStringIndex)
{
    using namespace TBorlexTreeSEP3KA4Detail;
    const TRuleContext context{validInfo, teilStringIndex, Items()->GetFirstNode(),
                               [this](TWClass_BorlexTreeNode* node) { return Resolved(node); }, DefDict};
    if (!context.Root)
        return nullptr;
    for (const TKA4Rule& rule : Rules) {
        const bool applies =
            std::any_of(rule.Dictionaries.begin(), rule.Dictionaries.end(), [this](const char16_t* name) {
                return name && Ext_SameTextAZ(DefDict, QString::fromUtf16(name));
            });
        if (!applies)
            continue;
        if (TWClass_BorlexTreeNode* faulty = rule.Check(context))
            return faulty;
    }
    return nullptr;
}
