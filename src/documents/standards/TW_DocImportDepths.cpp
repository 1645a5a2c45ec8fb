#include "documents/standards/TW_DocImportDepths.h"

#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Regex.h"

BORLEX_CLASS_IMPL(TWClass_DocImportDepths, TW_Borlex)

void TWClass_DocImportDepths::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DocImportDepth::StaticClass());
}

void TWClass_DocImportDepths::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DocImportDepth::StaticClass();
    options.MinItemCount = 0;
}

TWClass_DocImportDepth* TWClass_DocImportDepths::Result(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_DocImportDepth::StaticClass())
               ? static_cast<TWClass_DocImportDepth*>(item)
               : nullptr;
}

TWClass_DocImportDepth* TWClass_DocImportDepths::AddResult()
{
    return AddClassToCollection<TWClass_DocImportDepth>();
}

void TWClass_DocImportDepths::ProcessExpression(const QStringList& fileList,
                                                const TWClass_DocumentImportRegExStandard* standard)
{
    Clear();
    if (!standard)
        return;
    const TExtRegex expression(standard->RegEx().trimmed().toLower(), TExtRegex::rxo_CaseInsensitive,
                               standard->GetUserClassName());
    const QString objectGroup = QString::fromUtf16(DocImportGroupObjectName).toLower();
    TExtRegexMatch match;
    for (const QString& fileName : fileList) {
        if (!expression.Match(ExtractFileBaseName(fileName), fileName, match))
            continue;
        TWClass_DocImportDepth* result = AddResult();
        result->PrepareStructure(*standard);
        result->SetFileName(fileName);
        result->SetObjectName(match.Named(objectGroup));
        for (const auto& [key, value] : TWClass_DocImportDepth::TParams(result->Params()))
            result->SetParam(key, match.Named(key.toLower()));
    }
}

void TWClass_DocImportDepths::GetCollectionByObjectName(const QString& objectName,
                                                        TWClass_DocImportDepths& target) const
{
    target.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DocImportDepth* result = Result(i);
        if (result && Ext_SameTextAZ(result->ObjectName(), objectName))
            target.AddClassCopyToCollection(result);
    }
}
