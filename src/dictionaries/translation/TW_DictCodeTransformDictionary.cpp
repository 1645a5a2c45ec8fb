/*
 * Describes how one source field is carried to one destination field and translates its codes
 * through an ordered list of mappings. ConvertCode and ConvertCodeParts both search that list from
 * the front and stop at the first hit, so the order of the mappings decides the result. The same
 * list can be exported to and imported from a text file as CSV lines.
 */
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"

#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_TextFiles.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformDictionary, TW_Borlex)

void TWClass_DictCodeTransformDictionary::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInputFieldName);
    InitProperty<TW_PropertyString>(PropOutputFieldName);
    InitBorlexClass<TWClass_DictCodeTransformItems>(PropDictCodeTransformItems);
    InitProperty<TW_PropertyString>(PropInputTableName);
    InitProperty<TW_PropertyByte>(PropNeedDestEmpty);
    InitProperty<TW_PropertyString>(PropDefaultValue);
    InitProperty<TW_PropertyString>(PropRemarks);
    InitProperty<TW_PropertyByte>(PropAppendContent);
    InitProperty<TW_PropertyString>(PropLinkedAction);
}

QString TWClass_DictCodeTransformDictionary::GetUserClassName() const
{
    return InputFieldName().isEmpty() ? LocalizedString(5832) : InputFieldName();
}

TWClass_DictCodeTransformItems* TWClass_DictCodeTransformDictionary::DictCodeTransformItems() const
{
    return ChildAs<TWClass_DictCodeTransformItems>(PropDictCodeTransformItems);
}

QString TWClass_DictCodeTransformDictionary::ConvertCode(const QString& code) const
{
    // An empty result can also come from a mapping whose output code is empty, so the caller
    // cannot tell the two cases apart by it.
    const TWClass_DictCodeTransformItems* items = DictCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        if (items->Item(i)->InputCode() == code)
            return items->Item(i)->OutputCode();
    }
    return QString();
}

QString TWClass_DictCodeTransformDictionary::ConvertCodeParts(const QString& code) const
{
    const TWClass_DictCodeTransformItems* items = DictCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        // One mapping is applied, on a copy. With A to B and 1 to 2, the code A1A becomes B1B; the
        // 1 stays, since the search ends there.
        const TWClass_DictCodeTransformItem* item = items->Item(i);
        // An empty input code occurs nowhere.
        if (!item->InputCode().isEmpty() && code.contains(item->InputCode()))
            return QString(code).replace(item->InputCode(), item->OutputCode());
    }
    return QString();
}

void TWClass_DictCodeTransformDictionary::GetLists(QStringList& sourceList,
                                                   QStringList& destinationList) const
{
    sourceList.clear();
    destinationList.clear();
    const TWClass_DictCodeTransformItems* items = DictCodeTransformItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        // Both lists grow together, so equal positions belong to one mapping.
        sourceList.append(items->Item(i)->InputCode());
        destinationList.append(items->Item(i)->OutputCode());
    }
}

void TWClass_DictCodeTransformDictionary::AddSimpleTransformItem(const QString& inputCode,
                                                                 const QString& outputCode)
{
    DictCodeTransformItems()->AddItem(inputCode, outputCode);
}

void TWClass_DictCodeTransformDictionary::ExportCodeList(const QString& fileName) const
{
    QStringList lines;
    DictCodeTransformItems()->SetToCsv(lines);
    Ext_SaveUTF8TextFile(fileName, lines.join(u"\r\n"_s));
}

void TWClass_DictCodeTransformDictionary::ImportCodeList(const QString& fileName)
{
    // The two-character break stands first in the pattern so that it counts as one break, not two.
    // A final line break leaves an empty last entry, which is dropped below.
    QStringList lines = LoadTextFromFile(fileName).split(QRegularExpression(u"\r\n|\r|\n"_s));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    TWClass_DictCodeTransformItems* items = DictCodeTransformItems();
    // Runs after the file has been read, so a failed read leaves the old mappings in place.
    items->FreeAll();
    items->AddFromCsv(lines);
}
