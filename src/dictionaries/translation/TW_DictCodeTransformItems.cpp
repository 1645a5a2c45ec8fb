/*
 * Keeps the ordered mappings of one field pair and converts them to and from semicolon-separated
 * text lines. AddItem is the common way in: AddFromCsv calls it for each non-empty line and then
 * fills the optional fields. SetToCsv walks the same order, so a list written and read back into
 * an empty collection keeps its sequence, which matters because the transformer takes the first
 * mapping that fits.
 */
#include "dictionaries/translation/TW_DictCodeTransformItems.h"

#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformItems, TW_Borlex)

void TWClass_DictCodeTransformItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictCodeTransformItem::StaticClass());
}

void TWClass_DictCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DictCodeTransformItem::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_DictCodeTransformItems::GetUserClassName() const
{
    return LocalizedString(3998);
}

TWClass_DictCodeTransformItem* TWClass_DictCodeTransformItems::Item(qsizetype index) const
{
    // The cast is unchecked; it relies on InitProperties declaring the collection for this item
    // class.
    return static_cast<TWClass_DictCodeTransformItem*>(CollectionItemClass(index));
}

TWClass_DictCodeTransformItem* TWClass_DictCodeTransformItems::AddItem(const QString& inputCode,
                                                                       const QString& outputCode)
{
    auto* item = AddClassToCollection<TWClass_DictCodeTransformItem>();
    item->SetInputCode(inputCode);
    item->SetOutputCode(outputCode);
    return item;
}

void TWClass_DictCodeTransformItems::SetToCsv(QStringList& csvList) const
{
    csvList.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DictCodeTransformItem* item = Item(i);
        csvList.append(item->InputCode() + u';' + item->OutputCode() + u';' + item->AlternativField() + u';' +
                       (item->UseDescriptionTag() ? u'1' : u'0'));
    }
}

void TWClass_DictCodeTransformItems::AddFromCsv(const QStringList& csvList)
{
    for (const QString& line : csvList) {
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u';');
        // value() returns an empty string past the end, so a short line is accepted: " A1;B2"
        // gives input "A1", output "B2" and no alternative field.
        TWClass_DictCodeTransformItem* item = AddItem(fields.value(0).trimmed(), fields.value(1));
        item->SetAlternativField(fields.value(2));
        // Without an alternative field the flag is not touched, so the "1" in "A1;B2;;1" has no
        // effect.
        if (!item->AlternativField().isEmpty())
            item->SetUseDescriptionTag(fields.value(3) == u"1"_s);
    }
}
