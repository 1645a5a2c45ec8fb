#include "measurements/import/TW_GMesImportMesPointLink.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/import/TW_ImportLinkTable.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QSet>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GMesImportMesPointLink, TW_Borlex)

namespace TWGMesImportMesPointLinkDetail {

constexpr qsizetype InvidField = 0;
constexpr qsizetype SourceField = 1;

// The registration the program (or a test) made current; none in a run without dictionaries.
TWClass_DictionaryRegistration* Registration()
{
    return dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
}

QString Unquoted(QString value)
{
    if (value.startsWith(u'\''))
        value.remove(0, 1);
    if (value.endsWith(u'\''))
        value.chop(1);
    return value;
}

} // namespace TWGMesImportMesPointLinkDetail

using namespace TWGMesImportMesPointLinkDetail;

const QString& TWClass_GMesImportMesPointLink::MesPointDictionary()
{
    static const QString descriptor = u"%IMDIMD"_s;
    return descriptor;
}

void TWClass_GMesImportMesPointLink::UnloadMesPointDictionary()
{
    if (auto* registration =
            dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current()))
        registration->UnLoadDictionary(MesPointDictionary());
}

void TWClass_GMesImportMesPointLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLinkField);
    InitBorlexClass<TWClass_Table>(PropLinkItems);
}

void TWClass_GMesImportMesPointLink::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TWClass_FieldDefs* fields = LinkItems()->TableStructure()->FieldDefs();
    // A stored link table keeps its fields (and their widths) as they were saved.
    if (fields->Count() == 2 && fields->GetFieldName(InvidField) == u"$%MESPOINTLINK"_s &&
        fields->GetFieldName(SourceField) == u"$%MESPOINTLINKSOURCE"_s)
        return;
    fields->FreeAll();
    TWClass_FieldDef* point = fields->AddTextFieldDef(u"$%MESPOINTLINK"_s, 50, LocalizedString(6681));
    point->SetField_Dic(MesPointDictionary());
    point->SetDictionaryCodeToDB(true);
    TWClass_FieldDef* source = fields->AddTextFieldDef(u"$%MESPOINTLINKSOURCE"_s, 250, LocalizedString(3141));
    source->SetField_Fmt(u"50"_s);
}

QString TWClass_GMesImportMesPointLink::GetUserClassName() const
{
    return LocalizedString(6509);
}

TWClass_Table* TWClass_GMesImportMesPointLink::LinkItems() const
{
    return ChildAs<TWClass_Table>(PropLinkItems);
}

TWClass_Dictionary* TWClass_GMesImportMesPointLink::Dictionary()
{
    TWClass_DictionaryRegistration* registration = Registration();
    return registration ? registration->GetDictionaryByDescriptor(MesPointDictionary()) : nullptr;
}

void TWClass_GMesImportMesPointLink::SetupMesPoints(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    MesPointItems.clear();
    for (const QString& line : lines)
        MesPointItems.append(line.section(u'\t', 0, 0));
    if (TWClass_DictionaryRegistration* registration = Registration())
        registration->CreateInMemDic(MesPointDictionary(), LocalizedString(6681), &lines, 0);
    SetupColumnWidths();
}

void TWClass_GMesImportMesPointLink::SetupColumnWidths()
{
    const TWClass_Dictionary* dictionary = Dictionary();
    const int32_t longest = dictionary ? dictionary->MaxLongLen : 0;
    if (longest <= 0)
        return;
    int32_t pointWidth = longest;
    int32_t sourceWidth = 75 - longest;
    if (sourceWidth < 37) {
        pointWidth = 37;
        sourceWidth = 37;
    }
    TWClass_FieldDefs* fields = LinkItems()->TableStructure()->FieldDefs();
    fields->FieldDef(InvidField)->SetField_Fmt(QString::number(pointWidth));
    fields->FieldDef(SourceField)->SetField_Fmt(QString::number(sourceWidth));
}

void TWClass_GMesImportMesPointLink::SetupDataSourceItems(const TWClass_Table* sourceTable)
{
    DataSourceItems.clear();
    const qsizetype column =
        sourceTable ? sourceTable->TableStructure()->FieldDefs()->FindFieldIndex(LinkField()) : -1;
    if (column < 0)
        return;
    QSet<QString> seen;
    for (int32_t r = 0; r < sourceTable->RecordCount(); ++r) {
        const QString value = sourceTable->GetRecord(r)->GetValue(column).trimmed();
        if (value.isEmpty() || seen.contains(value))
            continue;
        seen.insert(value);
        DataSourceItems.append(value);
    }
}

void TWClass_GMesImportMesPointLink::AddLink(const QString& invid, const QString& sourceValue)
{
    TWClass_Record* link = LinkItems()->AppendRecord();
    link->SetValue(InvidField, invid);
    link->SetValue(SourceField, sourceValue);
}

QString TWClass_GMesImportMesPointLink::ImportLinks(const QStringList& lines, bool invidLeft)
{
    QString firstLeft;
    if (!lines.isEmpty() && lines.first().contains(u'='))
        firstLeft = lines.first().section(u'=', 0, 0);
    LinkItems()->TableData()->ClearRecords();
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString left = line.left(equals);
        const QString right = line.mid(equals + 1);
        const QString invid = invidLeft ? left : right;
        const QString value = Unquoted(invidLeft ? right : left);
        if (invid.isEmpty() || value.isEmpty())
            continue;
        AddLink(invid, value);
    }
    return firstLeft;
}

void TWClass_GMesImportMesPointLink::PrepareAddedLinks(const QString& linkField)
{
    SetLinkField(linkField);
    QStringList points;
    const TWClass_Table* links = LinkItems();
    for (int32_t r = 0; r < links->RecordCount(); ++r) {
        const TWClass_Record* link = links->GetRecord(r);
        DataSourceItems.append(link->GetValue(SourceField));
        const QString invid = link->GetValue(InvidField);
        points.append(invid + u'\t' + invid);
    }
    SetupMesPoints(points);
}

bool TWClass_GMesImportMesPointLink::IsValidLink(const TWClass_Record& link) const
{
    const TWClass_Dictionary* dictionary = Dictionary();
    return dictionary && dictionary->Codes()->SEARCH_SearchCode(link.GetValue(InvidField), false) &&
           DataSourceItems.contains(link.GetValue(SourceField));
}

bool TWClass_GMesImportMesPointLink::DeleteInvalid()
{
    return TW_ImportLinkTable(*LinkItems()).DeleteInvalid([this](const TWClass_Record& link) {
        return IsValidLink(link);
    });
}

// INVIDs are codes of the dictionary, where case counts.
bool TWClass_GMesImportMesPointLink::HasMesPointBorlex(const QString& invid) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(InvidField, invid, Qt::CaseSensitive);
}

bool TWClass_GMesImportMesPointLink::HasMesPointDataSource(const QString& sourceValue) const
{
    return TW_ImportLinkTable(*LinkItems()).Has(SourceField, sourceValue);
}

QString TWClass_GMesImportMesPointLink::GetINVID(const QString& sourceValue) const
{
    const TWClass_Dictionary* dictionary = Dictionary();
    if (!dictionary)
        return QString();
    const QString invid =
        TW_ImportLinkTable(*LinkItems()).Lookup(SourceField, sourceValue.trimmed(), InvidField);
    return dictionary->Codes()->SEARCH_SearchCode(invid, false) ? invid : QString();
}

bool TWClass_GMesImportMesPointLink::AutoLink()
{
    const TWClass_Dictionary* dictionary = Dictionary();
    if (!dictionary)
        return false;
    TW_ImportLinkTable links(*LinkItems());
    bool added = false;
    const TWClass_DictionaryCodes* codes = dictionary->Codes();
    for (qsizetype c = 0; c < codes->Count(); ++c) {
        const TWClass_DictionaryCode* code = codes->CodeAt(c);
        if (!code || HasMesPointBorlex(code->Code()))
            continue;
        const qsizetype value =
            links.FirstFreeSource(SourceField, DataSourceItems, [code](const QString& source) {
                return TW_ImportLinkTable::SameText(source, code->Code()) ||
                       TW_ImportLinkTable::SameText(source, code->DefaultLong());
            });
        if (value >= 0) {
            AddLink(code->Code(), DataSourceItems.at(value));
            added = true;
        }
    }
    return added;
}
