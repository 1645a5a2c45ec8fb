#include "import/conversion/TW_SvzCodeTransformItems.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_SvzCodeTransformItem.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SvzCodeTransformItems, TW_Borlex)

void TWClass_SvzCodeTransformItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SvzCodeTransformItem::StaticClass());
}

void TWClass_SvzCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_SvzCodeTransformItem::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_SvzCodeTransformItems::GetUserClassName() const
{
    return LocalizedString(3998);
}

TWClass_SvzCodeTransformItem* TWClass_SvzCodeTransformItems::Item(qsizetype index) const
{
    return static_cast<TWClass_SvzCodeTransformItem*>(CollectionItemClass(index));
}

TWClass_SvzCodeTransformItem* TWClass_SvzCodeTransformItems::AddItem(const QString& inputCode,
                                                                     const QString& outputCode)
{
    auto* item = AddClassToCollection<TWClass_SvzCodeTransformItem>();
    item->SetInputCode(inputCode);
    item->SetOutputCode(outputCode);
    return item;
}

void TWClass_SvzCodeTransformItems::AddFromCsv(const QStringList& csvList, bool firstItemQuota)
{
    for (const QString& line : csvList) {
        if (!line.contains(u'§'))
            continue;
        const QStringList fields = line.split(u'§');
        const QString input = fields.value(0).trimmed();
        const QString output = fields.value(1);
        if (output.isEmpty() || input == output)
            continue;
        QString code = input;
        if (firstItemQuota && !code.startsWith(u'\''))
            code = u'\'' + code + u'\'';
        AddItem(code, output)->SetRemarks(fields.value(2));
    }
}

void TWClass_SvzCodeTransformItems::SetToCsv(QStringList& csvList) const
{
    csvList.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SvzCodeTransformItem* item = Item(i);
        csvList.append(item->InputCode() + u'§' + item->OutputCode() + u'§' + item->Remarks());
    }
}

TWClass_SvzCodeTransformItem* TWClass_SvzCodeTransformItems::FindTransformItem(const QString& code) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->InputCode() == code)
            return Item(i);
    }
    return nullptr;
}

QString TWClass_SvzCodeTransformItems::ConvertCode(const QString& code, QString& alternative) const
{
    const TWClass_SvzCodeTransformItem* item = FindTransformItem(code);
    if (!item)
        return QString();
    alternative = item->AlternativTranslation();
    return item->OutputCode();
}

void TWClass_SvzCodeTransformItems::GetListForDestinationClass(const QString& destClass, QStringList& list) const
{
    list.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->OutputCode().startsWith(destClass))
            list.append(Item(i)->InputCode());
    }
}
