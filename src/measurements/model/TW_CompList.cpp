/*
 * Implements a comparison list, its validity check and its exchange as text. Export writes five
 * heading lines and then one line per limit; import reads the same layout back, takes each line
 * apart with the helpers at the top and matches its name against the system's data type. The
 * limits read are gathered in a separate collection and moved into the list at the end. Writer and
 * reader share the separators = [ ] ; | and ~, so a change on one side needs the same change on
 * the other.
 */
#include "measurements/model/TW_CompList.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CompList, TW_Borlex)

namespace TWCompListDetail {

constexpr uint16_t TextList = 6954;
constexpr uint16_t TextNoCompList = 7380;
constexpr uint16_t TextErrorCaption = 6037;
// The first limit line of the text.
constexpr int FirstFieldLine = 5;

// The text between the last two occurrences of the character; empty with fewer than two.
QString BetweenLastTwo(const QString& line, QChar mark)
{
    const qsizetype last = line.lastIndexOf(mark);
    // A mark at position 0 has nothing before it, and it must not reach the second search: last -
    // 1 would be -1, which QString::lastIndexOf takes as "start at the end", so the same mark
    // would be found again.
    if (last <= 0)
        return QString();
    const qsizetype before = line.lastIndexOf(mark, last - 1);
    if (before < 0)
        return QString();
    // For "PB=0.05[mg/l];2|3|;~a~" the mark ';' gives "2|3|" and '~' gives "a".
    return line.mid(before + 1, last - before - 1);
}

// One limit line; false when it holds no number.
bool ParseFieldLine(const QString& line, QString& name, double& value, QString& unit)
{
    const qsizetype equal = line.indexOf(u'=');
    name = equal < 0 ? line : line.left(equal);
    QString rest = equal < 0 ? QString() : line.mid(equal + 1);
    // Only the part up to a second '=' counts. From "PB=0.05[mg/l];2|;~a=b~" the rest becomes
    // "0.05[mg/l];2|;~a", and the cut at the semicolon below leaves "0.05[mg/l]".
    const qsizetype nextEqual = rest.indexOf(u'=');
    if (nextEqual >= 0)
        rest.truncate(nextEqual);
    // The unit is looked for before the factors and the formula, which may hold brackets too.
    const qsizetype semicolon = rest.indexOf(u';');
    const QString valueAndUnit = semicolon < 0 ? rest : rest.left(semicolon);
    unit.clear();
    QString number = valueAndUnit;
    if (valueAndUnit.contains(u'[')) {
        unit = Ext_LastBracketContent(valueAndUnit, u'[', u']');
        // The number ends at the first '[': "0.05[mg/l]" yields "0.05". Without a bracket the
        // whole part is the number and the unit stays empty.
        number = valueAndUnit.left(valueAndUnit.indexOf(u'['));
    }
    return Ext_TryStrToFloat(number, value);
}

// The limit in the field's display format; in full where that format would change it (a limit
// of 0.0005 in a field shown with two decimals), so that the text reads back the same limit.
QString LimitText(const TWClass_FieldDef& field, double value)
{
    const QString shown = field.GetRealFormatIString(value);
    double readBack = 0.0;
    if (Ext_TryStrToFloat(shown, readBack) && readBack == value)
        return shown;
    return Ext_FloatToStrDot(value);
}

QString PipesToLines(const QString& text)
{
    // Undoes the joining done on export, where '|' stands for a line break. The copy is needed
    // because replace works in place.
    return QString(text).replace(u'|', u"\r\n"_s);
}

} // namespace TWCompListDetail

void TWClass_CompList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropListName);
    InitProperty<TW_PropertyString>(PropShort);
    InitProperty<TW_PropertyString>(PropStand);
    InitBorlexClass<TWClass_CompListFields>(PropCompListFields);
    InitBorlexClass<TWClass_StringList>(PropFormeln_Unused);
    InitProperty<TW_PropertyWord32>(PropOptions);
}

void TWClass_CompList::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8081;
}

QString TWClass_CompList::GetUserClassName() const
{
    return TextOrLocalized(ListName(), TWCompListDetail::TextList);
}

bool TWClass_CompList::CollectionCompareItemID(TWVariant& id) const
{
    // Lists are identified by their name when collections are compared.
    id = TWVariant(ListName());
    return true;
}

bool TWClass_CompList::GetDisplayCompareFrame() const
{
    return CompListFields()->Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
}

bool TWClass_CompList::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The name is tested first, so two unnamed lists are refused for the missing name and not as
    // duplicates.
    if (ListName().isEmpty())
        return validInfo.Refuse(this, 6936, true);
    // The name has to be unique only among the lists of the same parent; a list held elsewhere
    // skips this test.
    if (const auto* lists = dynamic_cast<const TWClass_CompLists*>(ParentBorlex())) {
        for (qsizetype i = 0; i < lists->Count(); ++i) {
            const TWClass_CompList* other = lists->List(i);
            if (other && other != this && Ext_SameTextAZ(other->ListName(), ListName()))
                return validInfo.Refuse(this, 5668);
        }
    }
    return true;
}

TWClass_CompListFields* TWClass_CompList::CompListFields() const
{
    return ChildAs<TWClass_CompListFields>(PropCompListFields);
}

TWClass_StringList* TWClass_CompList::Formeln_Unused() const
{
    return ChildAs<TWClass_StringList>(PropFormeln_Unused);
}

TWClass_CompListField* TWClass_CompList::FIELD_Get(const QString& fieldName) const
{
    return CompListFields()->FIELD_Get(fieldName);
}

QString TWClass_CompList::MemberOfDatTyp() const
{
    // The cast relies on GetParentClass being asked for exactly this class; null means there is no
    // such parent.
    const auto* dataType = static_cast<const TWClass_MeasurementDataType*>(
        GetParentClass(TWClass_MeasurementDataType::StaticClass()));
    return dataType ? dataType->Descriptor() : QString();
}

TWClass_CompListGroup* TWClass_CompList::ParentGroup() const
{
    return static_cast<TWClass_CompListGroup*>(GetParentClass(TWClass_CompListGroup::StaticClass()));
}

void TWClass_CompList::ExportToFile(const QString& fileName) const
{
    const TWClass_CompListGroup* group = ParentGroup();
    if (!group)
        return;
    QStringList lines{QString::fromUtf16(FileHeader), group->GroupName(), ListName(), Stand(), Short()};
    const TWClass_CompListFields* fields = CompListFields();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TWClass_CompListField* item = fields->ListField(i);
        if (!item)
            continue;
        const TWClass_FieldDef* field = item->Field();
        // A limit of 0.05 with the factors 2 and 3 and a two-line formula becomes
        // "PB=0.05[mg/l];2|3|;~a|b~". The brackets and separators are written even when the unit,
        // factors or formula are empty.
        QString line = field->Field_Name() + u'=' + TWCompListDetail::LimitText(*field, item->Value()) +
                       u'[' + field->Field_Unit() + u"];"_s;
        const TWClass_StringList* factors = item->Faktoren_Unused();
        for (qsizetype f = 0; f < factors->Count(); ++f)
            line += factors->GetString(f) + u'|';
        QString formula = item->Formula_Unused();
        // A limit must stay on one line. CR LF is replaced first, since otherwise each pair would
        // turn into two '|' instead of one.
        formula.replace(u"\r\n"_s, u"|"_s).replace(u'\n', u'|').replace(u'\r', u'|');
        line += u";~"_s + formula + u'~';
        lines.append(line);
    }
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}

void TWClass_CompList::ImportFromFile(const QString& fileName)
{
    using namespace TWCompListDetail;
    TBorlexStringList lines;
    lines.SetText(Ext_LoadExchangeText(fileName));
    const QString descriptor = MemberOfDatTyp();
    // Outside a data type there is nothing to match names against, so the import ends without a
    // message, even before the heading is checked.
    if (descriptor.isEmpty())
        return;
    if (lines.Count() == 0 || lines[0] != QString::fromUtf16(FileHeader)) {
        MessageBoxRes(TextNoCompList, TextErrorCaption, mtError);
        return;
    }
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    // With no system description or no matching type this stays null; every limit line is then
    // skipped, while the names are still set below.
    const TWClass_MeasurementDataType* dataType =
        system ? system->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
    // Collected apart from the list, so its own limits are not touched while lines are still being
    // read.
    auto fields = TW_Borlex::CreateRoot<TWClass_CompListFields>();
    for (int i = FirstFieldLine; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        QString name;
        QString unit;
        double value = 0.0;
        if (!ParseFieldLine(line, name, value, unit))
            continue;
        const TWClass_FieldDef* parameter =
            dataType ? dataType->MESPARAM_DATTYPE_FindFieldDef(name) : nullptr;
        if (!parameter)
            continue;
        auto* item = fields->AddClassToCollection<TWClass_CompListField>();
        item->SetValue(value);
        // The parameter's definition is assigned first and the unit of the line set after it, so
        // that the line's unit prevails; a line without a unit leaves the assigned definition
        // alone.
        item->Field()->AssignClass(parameter);
        if (!unit.isEmpty())
            item->Field()->SetField_Unit(unit);
        item->Faktoren_Unused()->SetText(PipesToLines(BetweenLastTwo(line, u';')));
        item->SetFormula_Unused(PipesToLines(BetweenLastTwo(line, u'~')));
    }
    // A text that ends early gives empty names; with three lines, for example, status and short
    // name are cleared.
    SetListName(lines.Count() > 2 ? lines[2] : QString());
    SetStand(lines.Count() > 3 ? lines[3] : QString());
    SetShort(lines.Count() > 4 ? lines[4] : QString());
    CompListFields()->MoveCollectionItems(fields.get());
}
