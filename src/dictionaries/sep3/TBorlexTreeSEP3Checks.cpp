// The input check of SEP3 and KA4 layer texts on their code tree.
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TBorlexTreeSEP3ChecksDetail {

// Attributes of this type are the depths that CheckAttribut tests; a code takes depths when the
// type is among its attribute ids.
constexpr uint32_t DepthType = 72;

// The separator is written even when second is 0, so the result has two parts in every case: a
// first part "A" without a second number gives "A" followed by two carriage returns and nothing
// else.
QString TwoParts(const QString& first, uint32_t second)
{
    return first + u"\r\r"_s + (second != 0 ? LocalizedString(static_cast<uint16_t>(second)) : QString());
}

// An empty list shares nothing, so the answer is false as soon as either side is empty.
bool SharesAny(const TWClass_IDList& a, const TWClass_IDList& b)
{
    for (qsizetype i = 0; i < a.Count(); ++i) {
        if (b.HasID(a.GetID(i)))
            return true;
    }
    return false;
}

} // namespace TBorlexTreeSEP3ChecksDetail

using namespace TBorlexTreeSEP3ChecksDetail;

// Resets the findings, builds the tree from the text and runs the checks of the notation on it. A
// null result means a valid text. IsValid is only ever set to false here, so for a valid text it
// stays as the caller passed it. The faulty node belongs to this tree and lives no longer than its
// nodes.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckSyntax(const QString& dictionaryDesc, bool dictionaryKA4,
                                                     const QString& inhalt, TTW_ValidInfo& validInfo)
{
    validInfo.ErrorNumber = 0;
    validInfo.ErrorNumber2 = 0;
    validInfo.ErrorRelNode = nullptr;
    validInfo.ErrorExtInfo.clear();
    // The restriction goes in before any node is resolved, because Resolved applies it.
    // Resolutions kept from an earlier check may rest on another restriction and are dropped with
    // it.
    FCheckRestriction.Assign(validInfo.InFieldDictionaryRestriction);
    ForgetResolutions();
    const QString trimmed = inhalt.trimmed();
    bool tooLong = false;
    // The limits are tested on the whole text before any building, so both parts of a text divided
    // by a semicolon are covered as well.
    if (!WithinInputLimits(trimmed, tooLong)) {
        // No tree for such a text: its root alone stands for it.
        ClearNodes();
        OriExpression = trimmed;
        BorlexType = BorlexFormulaType::Empty;
        validInfo.IsValid = false;
        if (tooLong) {
            validInfo.ErrorNumber = 8894;
            validInfo.ErrorLength = static_cast<int32_t>(trimmed.size());
            validInfo.ErrorMessage = LocalizedStringFmt(8894, {MaxInputLength});
        } else {
            validInfo.ErrorNumber = 2650;
        }
        // A node has to be returned even though nothing was built, since null would tell the
        // caller that the text is valid.
        return Items()->AddChild(nullptr, QString(QChar(RootChar)));
    }
    TWClass_BorlexTreeNode* faulty = nullptr;
    if (!dictionaryKA4) {
        CreateTree(dictionaryDesc, inhalt, validInfo.InLayerTop, validInfo.InLayerBottom,
                   validInfo.InLayerSubLayer, 0);
        faulty = CheckSyntaxSEP3(validInfo);
    } else {
        // In these two dictionaries the first semicolon divides the text into two parts that are
        // built and checked one after the other. "a;b" is checked as "a" with part index 0, then
        // as "b" with part index 1. A further semicolon stays in the second part.
        const bool twoParts = (Ext_SameTextAZ(dictionaryDesc, u"KABHYDRO"_s) ||
                               Ext_SameTextAZ(dictionaryDesc, u"KABHYDRR"_s)) &&
                              inhalt.contains(u';');
        const qsizetype semicolon = twoParts ? inhalt.indexOf(u';') : -1;
        CreateTree(dictionaryDesc, twoParts ? inhalt.left(semicolon) : inhalt, validInfo.InLayerTop,
                   validInfo.InLayerBottom, validInfo.InLayerSubLayer, 0);
        faulty = CheckSyntaxKA4(validInfo, 0);
        // One tree object serves both parts, so the second is built only when the first has no
        // fault. Building it earlier would replace the nodes that the returned fault points into.
        if (!faulty && twoParts) {
            CreateTree(dictionaryDesc, inhalt.mid(semicolon + 1), validInfo.InLayerTop,
                       validInfo.InLayerBottom, validInfo.InLayerSubLayer, 1);
            faulty = CheckSyntaxKA4(validInfo, 1);
        }
    }
    if (faulty)
        validInfo.IsValid = false;
    return faulty;
}

// The order of the checks matters, because a later check may rely on what an earlier one has ruled
// out. The checks are callables so that none of them runs before its predecessors have passed.
TWClass_BorlexTreeNode*
TBorlexTreeSEP3::FirstFinding(TTW_ValidInfo& validInfo,
                              std::initializer_list<std::function<TWClass_BorlexTreeNode*()>> checks)
{
    validInfo.ErrorNumber = 0;
    validInfo.ErrorNumber2 = 0;
    validInfo.ErrorExtInfo.clear();
    // An empty text has no finding and counts as valid.
    if (OriExpression.isEmpty() || !Items()->GetFirstNode())
        return nullptr;
    for (const auto& check : checks) {
        if (TWClass_BorlexTreeNode* faulty = check())
            return faulty;
    }
    return nullptr;
}

// The text itself is checked first, then the tree, then the meaning of the codes. CheckFormalCodes
// has to stay ahead of the checks after it, which read DictCode without testing it. The last two
// each apply to one dictionary only and answer none for any other.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckSyntaxSEP3(TTW_ValidInfo& validInfo,
                                                         TSEP3_CheckOptions checkOptions)
{
    TTW_ValidInfo& v = validInfo;
    return FirstFinding(v, {[&] {
                                // A check switched off answers null, which FirstFinding takes as
                                // passed.
                                return checkOptions.testFlag(TSEP3_CheckOption::cop_NoTrennzeichen)
                                           ? nullptr
                                           : CheckTrennzeichen(v);
                            },
                            [&] { return CheckKlammer(v); }, [&] { return CheckFormalCodes(v); },
                            [&] { return CheckUebergang(v); }, [&] { return CheckAttribut(v); },
                            [&] { return CheckAufzahl(v); }, [&] { return CheckSARTFld(v); }});
}

// The part index is 0 for a whole text or the part before the semicolon and 1 for the part after
// it; only CheckKA4Rules uses it. Even where CheckKlammer is left out, CheckTrennzeichen still
// compares the numbers of opening and closing brackets.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckSyntaxKA4(TTW_ValidInfo& validInfo, int teilStringIndex)
{
    TTW_ValidInfo& v = validInfo;
    // Soil types write covering with brackets of their own.
    const bool bracketsCount = !Ext_SameTextAZ(DefDict, u"KABBOTYP"_s);
    return FirstFinding(
        v, {[&] { return CheckTrennzeichen(v); }, [&] { return bracketsCount ? CheckKlammer(v) : nullptr; },
            [&] { return CheckFormalCodes(v); }, [&] { return CheckUebergang(v); },
            [&] { return CheckAttribut(v); }, [&] { return CheckKA4Rules(v, teilStringIndex); }});
}

// Looks at the characters of the text, not at the tree. ErrorNumber holds the general fault and
// ErrorNumber2 the detail. The tests do not stop at the first finding, so a later one overwrites
// an earlier one in the same field.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckTrennzeichen(TTW_ValidInfo& validInfo)
{
    const QString& text = OriExpression;
    if (text.isEmpty())
        return nullptr;
    bool finding = false;
    // Set in advance as the general number for the findings that only supply a detail; it is taken
    // back at the end if nothing was found.
    validInfo.ErrorNumber = 1853;
    if (text.count(u'(') != text.count(u')')) {
        validInfo.ErrorNumber = 2650;
        finding = true;
    }
    // The last detail wins: "-a," first gets 4008 for the comma at its end, then 4009 for the dash
    // at its start, and 4009 is reported.
    const auto second = [&](uint32_t number) {
        validInfo.ErrorNumber2 = number;
        finding = true;
    };
    if (QStringView(u"-(,").contains(text.back()))
        second(4008);
    if (QStringView(u"-),").contains(text.front()))
        second(4009);
    if (text.contains(u' ') || text.contains(u",,"_s) || text.contains(u"--"_s))
        second(4010);
    // Counts the brackets open at the current position, which tells a bracket that closes one from
    // a bracket that closes nothing.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Past the last character next is a null character, which matches none of the delimiters
        // compared below.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // The end of the input may follow a bracket that closes one; a bracket that closes
            // nothing cannot end it.
            const bool closesOne = depth > 0;
            if (closesOne)
                --depth;
            // Within the text a closing bracket must be followed by another bracket or a
            // delimiter: in "S(u)t" the "t" directly after the bracket gives 4011, while "S(u),t"
            // passes.
            if (next.isNull() ? !closesOne : !QStringView(u")(,-").contains(next)) {
                validInfo.ErrorNumber = 4011;
                finding = true;
            }
        } else if (c == u',' && (next == u')' || next == u'-')) {
            // Doubled commas and dashes were found above, so only the mixed pairs and a delimiter
            // before a closing bracket are left for these two branches.
            second(4012);
        } else if (c == u'-' && (next == u')' || next == u',')) {
            second(4013);
        }
    }
    if (!finding) {
        validInfo.ErrorNumber = 0;
        return nullptr;
    }
    // The finding concerns the text as a whole, so the first node stands for it.
    return Items()->GetFirstNode();
}

// Balanced means equal numbers of both brackets, not correct pairing. With equal numbers a node
// with an empty text is the fault; otherwise it is the first node whose text still holds a
// bracket.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckKlammer(TTW_ValidInfo& validInfo)
{
    const bool balanced = OriExpression.count(u'(') == OriExpression.count(u')');
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) {
        const QString text = node->Text();
        if (balanced && text.isEmpty()) {
            validInfo.ErrorNumber = 4002;
            return node;
        }
        if (!balanced && (text.contains(u'(') || text.contains(u')'))) {
            validInfo.ErrorNumber = 2650;
            return node;
        }
    }
    if (!balanced)
        validInfo.ErrorNumber = 2650;
    return nullptr;
}

// Reports the error that resolving a node left in its info. Structure nodes have no resolution and
// are passed over.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckFormalCodes(TTW_ValidInfo& validInfo)
{
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) {
        const TSEP3_NodeCodeInfo* info = Resolved(node);
        if (info && info->Err != 0) {
            validInfo.ErrorNumber = info->Err;
            return node;
        }
    }
    return nullptr;
}

// Tests each outermost transition: the codes directly below it must pairwise share a transition
// type. Children that are structure nodes are not compared.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckUebergang(TTW_ValidInfo& validInfo)
{
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (!NodeIsTransition(node))
            continue;
        // Transitions inside a checked one count as passed.
        bool nested = false;
        for (const TWClass_BorlexTreeNode* parent = node->ParentNode(); parent && !nested;
             parent = parent->ParentNode())
            nested = NodeIsTransition(parent);
        if (nested)
            continue;
        std::vector<TSEP3_NodeCodeInfo*> codes;
        for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (TSEP3_NodeCodeInfo* info = Resolved(child))
                codes.push_back(info);
        }
        // Fewer than two codes, or the same code throughout, leave nothing to compare. The size is
        // tested first because the comparison reads the front element.
        if (codes.size() < 2 ||
            std::all_of(codes.begin(), codes.end(), [&codes](const TSEP3_NodeCodeInfo* info) {
                return info->TheCode == codes.front()->TheCode;
            }))
            continue;
        // Runs before the pairwise test because an empty list shares nothing with any other and
        // would be reported there as 4018 instead of 4036.
        for (TSEP3_NodeCodeInfo* info : codes) {
            if (info->DictCode->CodeTypes()->Transitions()->Count() == 0) {
                validInfo.ErrorNumber = 4036;
                return info->Node;
            }
        }
        // Each code is compared with all codes before it, but no type has to be common to all of
        // them. Lists {1,2}, {2,3} and {1,3} pass: the pairs share 2, 1 and 3.
        for (size_t k = 1; k < codes.size(); ++k) {
            const TWClass_IDList& own = *codes[k]->DictCode->CodeTypes()->Transitions();
            for (size_t j = 0; j < k; ++j) {
                if (SharesAny(own, *codes[j]->DictCode->CodeTypes()->Transitions()))
                    continue;
                validInfo.ErrorNumber = 4018;
                validInfo.ErrorNumber2 = 4019;
                validInfo.ErrorRelNode = codes[k - 1]->Node;
                // Collects the types common to all codes before the faulty one; FillErrorShowList
                // turns them into the codes that could stand in its place. With lists {1,2}, {2,3}
                // and {4} the third code fails and the text kept is "2".
                const TWClass_IDList& first = *codes.front()->DictCode->CodeTypes()->Transitions();
                QStringList shared;
                for (qsizetype t = 0; t < first.Count(); ++t) {
                    const uint32_t id = first.GetID(t);
                    if (std::all_of(codes.begin(), codes.begin() + static_cast<qsizetype>(k),
                                    [id](const TSEP3_NodeCodeInfo* info) {
                                        return info->DictCode->CodeTypes()->Transitions()->HasID(id);
                                    }))
                        shared.append(QString::number(id));
                }
                validInfo.ErrorExtInfo = shared.join(u',');
                return codes[k]->Node;
            }
        }
    }
    return nullptr;
}

// Takes each attribute group in turn, collects the attributes in it and the codes it belongs to,
// and tests the two sets against each other: first whether the attribute is allowed, then depths
// and intervals, then, for petrography only, the layer kinds. Nested groups are left out of the
// outer set because the loop reaches them on their own.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckAttribut(TTW_ValidInfo& validInfo)
{
    const bool petrography = Ext_SameTextAZ(DefDict, u"S3PETRO"_s);
    const TWClass_Dictionary* layerKinds = nullptr;
    // 0 stands for a type that is not there; the layer-kind test below skips it.
    uint32_t mainType = 0;
    uint32_t option7Type = 0;
    if (petrography) {
        const TWClass_Dictionary* petro = TWClass_Dictionary::FindLoaded(u"S3PETRO"_s);
        layerKinds = TWClass_Dictionary::FindLoaded(u"S3SART"_s);
        if (!petro || !layerKinds)
            return nullptr;
        mainType = petro->TYPES_GetTypeIDByTypeOption(2);
        option7Type = petro->TYPES_GetTypeIDByTypeOption(7);
    }
    // The code items of a node: itself, or the codes of an enumeration or transition, attribute
    // groups left out.
    const auto codeItems = [this](TWClass_BorlexTreeNode* under) {
        std::vector<TSEP3_NodeCodeInfo*> items;
        // The walk follows the order of the whole tree, so it needs this node as its stop. It is
        // null when the subtree is the last one, and then the walk ends with the tree.
        const TWClass_BorlexTreeNode* end = NextAfterSubtree(under);
        for (TWClass_BorlexTreeNode* node = FirstBelowSkipAtt(under); node && node != end;
             node = DoNextSkipAtt(node)) {
            if (TSEP3_NodeCodeInfo* info = Resolved(node))
                items.push_back(info);
        }
        return items;
    };
    // Returns the node it is given, so a caller can record a fault and leave in one statement. The
    // related node is written only when there is one.
    const auto fail = [&validInfo](TWClass_BorlexTreeNode* node, int32_t number, uint32_t number2 = 0,
                                   TWClass_BorlexTreeNode* related = nullptr) {
        validInfo.ErrorNumber = number;
        validInfo.ErrorNumber2 = number2;
        if (related)
            validInfo.ErrorRelNode = related;
        return node;
    };

    for (TWClass_BorlexTreeNode* group = Items()->GetFirstNode(); group; group = group->GetNext()) {
        if (!NodeIsAttributChar(group))
            continue;
        const std::vector<TSEP3_NodeCodeInfo*> attributes = codeItems(group);
        std::vector<TSEP3_NodeCodeInfo*> attributed;
        TWClass_BorlexTreeNode* parent = group->ParentNode();
        // A group below a code belongs to that code alone; a group below an enumeration or
        // transition belongs to all codes in it. Under any other parent the list stays empty and
        // the tests against codes do nothing.
        if (TSEP3_NodeCodeInfo* parentInfo = Resolved(parent))
            attributed.push_back(parentInfo);
        else if (NodeIsEnumeration(parent) || NodeIsTransition(parent))
            attributed = codeItems(parent);

        for (TSEP3_NodeCodeInfo* attribute : attributes) {
            // This attribute may qualify a single code only, not an enumeration or transition of
            // several.
            if (attribute->TheCode == u"nf" && attributed.size() > 1)
                return fail(attribute->Node, 4047);
            // Each attribute must be allowed for each of the codes. The code that refuses it
            // becomes the related node, which GetErrorMsg names and whose attributes
            // FillErrorShowList offers.
            for (TSEP3_NodeCodeInfo* code : attributed) {
                if (!attribute->DictCode->AllowedAttributeOf(*code->DictCode))
                    return fail(attribute->Node, 4025, 4026, code->Node);
            }
        }

        std::vector<TSEP3_NodeCodeInfo*> depths;
        bool depthInEnumeration = false;
        for (TSEP3_NodeCodeInfo* attribute : attributes) {
            if (attribute->HasType(DepthType)) {
                depths.push_back(attribute);
                depthInEnumeration = depthInEnumeration || NodeIsEnumeration(attribute->Node->ParentNode());
            }
        }
        // An interval is a transition of two numbers, the smaller first.
        const auto intervalTest = [&](TSEP3_NodeCodeInfo* number) -> TWClass_BorlexTreeNode* {
            TWClass_BorlexTreeNode* transition = number->Node->ParentNode();
            if (!NodeIsTransition(transition))
                return nullptr;
            std::vector<TSEP3_NodeCodeInfo*> items;
            for (TWClass_BorlexTreeNode* item = transition->GetFirstChild(); item;
                 item = item->GetNextSibling()) {
                if (TSEP3_NodeCodeInfo* info = Resolved(item))
                    items.push_back(info);
            }
            // Three or more items are no interval. With two, equal values fail as well as falling
            // ones: "2-1" and "2-2" both give 4052, "1-2" passes.
            if (items.size() >= 3)
                return fail(number->Node, 4050);
            if (items.size() == 2 &&
                Ext_StrToFloatStrict(items[0]->TheCode) >= Ext_StrToFloatStrict(items[1]->TheCode))
                return fail(number->Node, 4052);
            return nullptr;
        };
        // The strict conversion throws on a text that is no number. That can happen here because
        // only the depth at hand is known to be a number, not its partner in the interval.
        try {
            for (TSEP3_NodeCodeInfo* code : attributed) {
                const bool takesDepths = code->DictCode->HasAttributeID(DepthType);
                for (TSEP3_NodeCodeInfo* depth : depths) {
                    if (!depth->IsNumber())
                        continue;
                    if (takesDepths) {
                        // Counts the digits after the point: "1.234" has its point at index 1 and
                        // size 5, so 5 - 1 - 1 = 3 digits, which gives 4039; "1.25" has 2 and
                        // passes.
                        const qsizetype point = depth->TheCode.indexOf(u'.');
                        if (point >= 0 && depth->TheCode.size() - point - 1 > 2)
                            return fail(depth->Node, 4039);
                        const double value = Ext_StrToFloatStrict(depth->TheCode);
                        // Bounds that are both 0 mean the layer depth is not known, and the test
                        // is left out. The bounds themselves are allowed: in a layer from 1.0 to
                        // 3.0 a depth of 3.0 passes and 3.5 fails.
                        if ((OK != 0.0 || UK != 0.0) && !IsDepthInLayerBounds(value))
                            return fail(depth->Node, 4038);
                    }
                    if (TWClass_BorlexTreeNode* faulty = intervalTest(depth))
                        return faulty;
                }
                // A code that takes no depths may still carry one, or two that form an interval.
                // Two with one of them directly in an enumeration, or three in any form, are too
                // many.
                if (!takesDepths && ((depths.size() > 1 && depthInEnumeration) || depths.size() > 2))
                    return fail(code->Node, 4053);
            }
        } catch (const EBorlexError& e) {
            // An interval item that is no number ends the check with its conversion error.
            validInfo.ErrorNumber = e.WDError();
            validInfo.ErrorMessage = e.Message();
            return depths.empty() ? group : depths.front()->Node;
        }

        // Applies to groups near the top only; a sublayer allows one level of nesting less than a
        // main layer. Deeper groups are passed over.
        if (petrography && CountParentAtt(group) <= (IsSubLayer ? 0 : 1)) {
            for (TSEP3_NodeCodeInfo* attribute : attributes) {
                // The attribute's code is looked up in S3SART here, whichever dictionary it was
                // resolved against. Type 86 is the one CheckSARTFld requires of codes in that
                // dictionary.
                if (!layerKinds->TYPES_CodeHasType(attribute->TheCode, 86))
                    continue;
                for (TSEP3_NodeCodeInfo* code : attributed) {
                    if ((mainType != 0 && code->HasType(mainType)) ||
                        (option7Type != 0 && code->HasType(option7Type)))
                        return IsSubLayer ? fail(attribute->Node, 4051, 0, code->Node)
                                          : fail(attribute->Node, 4029, 4030, code->Node);
                }
            }
        }
    }
    return nullptr;
}

// In petrography every code outside the attribute groups must have the main type, the one with
// type option 2. The first code gets an error number of its own, different from that of the codes
// after it.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckAufzahl(TTW_ValidInfo& validInfo)
{
    if (!Ext_SameTextAZ(DefDict, u"S3PETRO"_s))
        return nullptr;
    const TWClass_Dictionary* petro = TWClass_Dictionary::FindLoaded(u"S3PETRO"_s);
    if (!petro)
        return nullptr;
    const uint32_t mainType = petro->TYPES_GetTypeIDByTypeOption(2);
    // Cleared only by a code that passed, so structure nodes in front of the first code do not
    // count.
    bool first = true;
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = DoNextSkipAtt(node)) {
        const TSEP3_NodeCodeInfo* info = Resolved(node);
        if (!info)
            continue;
        if (!info->HasType(mainType)) {
            validInfo.ErrorNumber = first ? 4031 : 4027;
            validInfo.ErrorNumber2 = 4032;
            // The faulty node is also its own related node, because FillErrorShowList resolves
            // that node to find the dictionary whose codes it lists.
            validInfo.ErrorRelNode = node;
            return node;
        }
        first = false;
    }
    return nullptr;
}

// The same walk as CheckAufzahl for the S3SART dictionary, with type 86 required of every code
// outside the attribute groups and separate numbers for the first code and later ones.
TWClass_BorlexTreeNode* TBorlexTreeSEP3::CheckSARTFld(TTW_ValidInfo& validInfo)
{
    if (!Ext_SameTextAZ(DefDict, u"S3SART"_s))
        return nullptr;
    bool first = true;
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = DoNextSkipAtt(node)) {
        const TSEP3_NodeCodeInfo* info = Resolved(node);
        if (!info)
            continue;
        if (!info->HasType(86)) {
            validInfo.ErrorNumber = first ? 4033 : 4453;
            validInfo.ErrorNumber2 = 4452;
            validInfo.ErrorRelNode = node;
            return node;
        }
        first = false;
    }
    return nullptr;
}

// The three numbers compared here have a message with a place for the related code's text. Without
// a related node they fall through to the plain message. Number 0 answers the message kept in
// validInfo.
QString TBorlexTreeSEP3::GetErrorMsg(const TTW_ValidInfo& validInfo) const
{
    const int32_t number = validInfo.ErrorNumber;
    const auto* related = dynamic_cast<const TWClass_BorlexTreeNode*>(validInfo.ErrorRelNode);
    if ((number == 4018 || number == 4025 || number == 4029) && related)
        return TwoParts(LocalizedStringFmt(static_cast<uint16_t>(number), {related->Text()}),
                        validInfo.ErrorNumber2);
    if (number != 0)
        return TwoParts(LocalizedString(static_cast<uint16_t>(number)), validInfo.ErrorNumber2);
    return validInfo.ErrorMessage;
}

// Gives the three messages that name a code as a single part, without separator or second message;
// everything else is worded as in GetErrorMsg.
QString TBorlexTreeSEP3::GetErrorMsgKAB(const TTW_ValidInfo& validInfo) const
{
    const int32_t number = validInfo.ErrorNumber;
    const auto* related = dynamic_cast<const TWClass_BorlexTreeNode*>(validInfo.ErrorRelNode);
    if ((number == 4018 || number == 4025 || number == 4029) && related)
        return LocalizedStringFmt(static_cast<uint16_t>(number), {related->Text()});
    return GetErrorMsg(validInfo);
}

// The result tells whether this kind of error has a list, not whether one was filled: it is true
// with nothing added when the related node is missing, does not resolve or its dictionary is not
// loaded.
bool TBorlexTreeSEP3::FillErrorShowList(const TTW_ValidInfo& validInfo, TBorlexStringList& list)
{
    const int32_t number = validInfo.ErrorNumber;
    const bool withList = number == 4018 || number == 4025 || number == 4027 || number == 4031 ||
                          number == 4033 || number == 4453;
    auto* related = dynamic_cast<TWClass_BorlexTreeNode*>(validInfo.ErrorRelNode);
    if (!withList || !related)
        return withList;
    TSEP3_NodeCodeInfo info;
    // The code must be found and of a permitted type before its DictCode is read below.
    if (!GetNodeCodeInfo(related, info) || !info.CodeFound || !info.TypOK)
        return withList;
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(info.DicDesc);
    if (!dictionary)
        return withList;
    TBorlexStringList types;
    switch (number) {
    case 4018:
        // CheckUebergang leaves an empty text when the earlier codes have no type in common;
        // skipping empty parts keeps that from adding an empty type.
        types.AddStrings(validInfo.ErrorExtInfo.split(u',', Qt::SkipEmptyParts));
        break;
    case 4025: {
        // The related node of this error is the code that refused the attribute, so its own
        // attribute types are what could stand there.
        const TWClass_IDList* attributes = info.DictCode->CodeTypes()->Attributes();
        for (qsizetype i = 0; i < attributes->Count(); ++i)
            types.Add(QString::number(attributes->GetID(i)));
        break;
    }
    case 4033:
    case 4453:
        types.Add(u"86"_s);
        break;
    // Left for 4027 and 4031, the errors of CheckAufzahl, which both ask for the main type.
    default:
        types.Add(QString::number(dictionary->TYPES_GetTypeIDByTypeOption(2)));
        break;
    }
    dictionary->TYPES_GetCodesByTypeList(0, types, false, list);
    return withList;
}
