/*
 * Keeps a collection of rules and answers questions about them by walking the items. Plausibility
 * returns null for an item of another class, and the loops skip it. ImportPlausis and
 * ExportPlausis exchange the rules as text: a header line, then one section per rule with its name
 * in brackets and a line with formula and message parted by "|". The type and the enabled state
 * are not written to that text.
 */
#include "schema/tables/TW_Plausibilities.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"

#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Plausibilities, TW_Borlex)

namespace TWPlausibilitiesDetail {

constexpr uint16_t TextNoRuleFile = 7537;
constexpr uint16_t TextFileNotOpened = 1044;

} // namespace TWPlausibilitiesDetail

void TWClass_Plausibilities::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Plausibility::StaticClass());
}

void TWClass_Plausibilities::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8075;
}

QString TWClass_Plausibilities::GetUserClassName() const
{
    return LocalizedString(5766) + u" / "_s + LocalizedString(2147);
}

void TWClass_Plausibilities::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    const TWClass_BorlexConfig* config = BorlexConfig();
    // A missing configuration or system part counts as no right to edit, so the buttons are
    // hidden.
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    options.CollectionFrameOption =
        systemEdit ? TCollectionFrameOption::tcfb_hideworkbutton : TCollectionFrameOption::tcfb_hidebuttons;
    options.CollectionClass = &TWClass_Plausibility::StaticClass();
    options.PropsMsg = 203;
    options.MinItemCount = 0;
    options.OrderImportant = false;
}

TWClass_Plausibility* TWClass_Plausibilities::Plausibility(qsizetype index) const
{
    // The range is tested before the item is fetched, so any index outside the list gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_Plausibility::StaticClass())
               ? static_cast<TWClass_Plausibility*>(item)
               : nullptr;
}

// The name is taken as given, without a check for an existing rule; ImportPlausis adds its number
// before calling. Type and enabled state are not set here.
TWClass_Plausibility* TWClass_Plausibilities::AddPlausibility(const QString& name, const QString& formula,
                                                              const QString& message)
{
    auto* rule = AddClassToCollection<TWClass_Plausibility>();
    rule->SetName(name);
    rule->SetFormula(formula);
    rule->SetMessageMacro(message);
    return rule;
}

void TWClass_Plausibilities::CalcAllMacroVariables(TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    // Earlier content of the list is dropped, so the result describes only the rules of this
    // collection.
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Plausibility* rule = Plausibility(i))
            list.AddStrings(rule->MacroVariables());
    }
}

// There is no Clear here, unlike in GetUsedDatTypes, so a caller who wants only this collection's
// result must pass an empty list.
void TWClass_Plausibilities::GetUsedDataTypes(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Plausibility* rule = Plausibility(i))
            Ext_MacroTablePrefixes(rule->Formula(), list);
    }
}

void TWClass_Plausibilities::GetUsedDatTypes(TBorlexStringList& list) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_Plausibility* rule = Plausibility(i))
            rule->GetUsedDatTypes(list);
    }
}

// Counts names that begin with the given text, respecting case. For "Range" both "Range (2)" and
// "Range check" count, and an empty text counts every rule.
int32_t TWClass_Plausibilities::CountPlausibility(const QString& name) const
{
    int32_t count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (rule && rule->Name().startsWith(name, Qt::CaseSensitive))
            ++count;
    }
    return count;
}

void TWClass_Plausibilities::GetPlausibilities(TWClass_Plausibilities& destination, TPlausiTypes types) const
{
    // The destination is emptied before the rules are read, so it must not be this collection
    // itself.
    destination.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        // 0 stands for no filter; otherwise the rule's type must be in the set. Disabled rules are
        // copied as well, and the destination receives copies, so this collection keeps its own
        // rules.
        if (rule && (types == 0 || (types & PlausiTypeSet(rule->PlausiType()))))
            destination.AddClassCopyToCollection(rule);
    }
}

// Disabled rules count here, whereas HasReadOnlyConditions and HasValidationConditions look only
// at enabled ones.
bool TWClass_Plausibilities::HasPlausibilitiesTypes(TPlausiType type) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (rule && rule->PlausiType() == type)
            return true;
    }
    return false;
}

bool TWClass_Plausibilities::HasActivePlausi() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (rule && rule->PlausiEnabled())
            return true;
    }
    return false;
}

bool TWClass_Plausibilities::HasReadOnlyConditions() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (rule && rule->PlausiEnabled() && rule->PlausiType() == pt_RecordReadOnly)
            return true;
    }
    return false;
}

bool TWClass_Plausibilities::HasValidationConditions() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (rule && rule->PlausiEnabled() && rule->PlausiType() == pt_Error)
            return true;
    }
    return false;
}

void TWClass_Plausibilities::ImportPlausis(const QString& fileName)
{
    using namespace TWPlausibilitiesDetail;
    // Every line is read before the list changes, so a failure leaves it as it was.
    std::vector<TExchangeTextSection> sections;
    try {
        sections = Ext_LoadExchangeSections(fileName, QString::fromUtf16(FileHeader), TextNoRuleFile);
    } catch (const std::exception& e) {
        // The reader's error is chained to one that names the file. The raise leaves the method,
        // so no rule is added after a failed read.
        RaiseChainedErrorRes(e, 2, TextFileNotOpened, -1, {fileName});
    }
    for (const TExchangeTextSection& section : sections) {
        // A rule's last line gives its formula and message.
        const QStringList parts = section.Lines.isEmpty() ? QStringList() : section.Lines.last().split(u'|');
        // Each section is added before the next one is counted, so repeats within the file are
        // numbered too. With "Range" and "Range (2)" present the count is 2, and a further "Range"
        // becomes "Range (3)".
        const int32_t count = CountPlausibility(section.Name);
        const QString name =
            count > 0 ? section.Name + u" ("_s + QString::number(count + 1) + u')' : section.Name;
        // value() returns an empty text for a missing part, so a section without lines still
        // yields a rule, with empty formula and message. Anything after a second "|" is not taken
        // over.
        AddPlausibility(name, parts.value(0), parts.value(1));
    }
}

void TWClass_Plausibilities::ExportPlausis(const QString& fileName) const
{
    // ImportPlausis hands the same FileHeader to its reader, so writer and reader have to keep
    // using one constant.
    QStringList lines{QString::fromUtf16(FileHeader)};
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Plausibility* rule = Plausibility(i);
        if (!rule)
            continue;
        // A rule without a formula is written as its name alone, and its message is left out.
        // Importing it gives a rule with both texts empty.
        lines.append(u'[' + rule->Name() + u']');
        if (!rule->Formula().isEmpty())
            lines.append(rule->Formula() + u'|' + rule->MessageMacro());
    }
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}
