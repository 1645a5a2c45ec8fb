/*
 * Turns a list of file names into import results by means of a standard's regular expression.
 * ProcessExpression replaces the whole content with one result for each matching file, in the
 * order of the list, and GetCollectionByObjectName then picks out the results of one object as
 * copies in another collection.
 */
#include "documents/standards/TW_DocImportDepths.h"

#include "documents/standards/TW_DocImportDepth.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Regex.h"

#include <vector>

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

// The old results go before the standard is tested, so a call without a standard leaves the
// collection empty.
void TWClass_DocImportDepths::ProcessExpression(const QStringList& fileList,
                                                const TWClass_DocumentImportRegExStandard* standard)
{
    Clear();
    if (!standard)
        return;
    // The expression is put in lower case as a whole, its group names included, so the group names
    // below are looked up in lower case too.
    const TExtRegex expression(standard->RegEx().trimmed().toLower(), TExtRegex::rxo_CaseInsensitive,
                               standard->GetUserClassName());
    const int objectGroup = expression.GroupNumber(QString::fromUtf16(DocImportGroupObjectName).toLower());
    // The groups of the parameter keys, in their fixed order.
    const QStringList keys = standard->ParameterKeys();
    // groups runs parallel to keys: groups[i] is the group number of keys[i]. Both must keep the
    // same length and order, since the match loop reads them with one index.
    std::vector<int> groups;
    for (const QString& key : keys)
        groups.push_back(expression.GroupNumber(key.toLower()));
    TExtRegexMatch match;
    for (const QString& fileName : fileList) {
        if (!expression.Match(ExtractFileBaseName(fileName), fileName, match))
            continue;
        TWClass_DocImportDepth* result = AddResult();
        result->SetFileName(fileName);
        result->SetObjectName(match.Group(objectGroup));
        TWClass_DocImportDepth::TParams params;
        params.reserve(size_t(keys.size()));
        // Values follow the order of the keys, not that of the file name: if the first key has
        // group 3 and the second group 2, the text of group 3 comes first.
        for (qsizetype i = 0; i < keys.size(); ++i)
            params.emplace_back(keys[i], match.Group(groups[size_t(i)]));
        result->SetParams(std::move(params));
    }
}

// The target must be another collection than this one, as it is cleared before the results are
// read. It receives copies, so changing them leaves the results here as they are.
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
