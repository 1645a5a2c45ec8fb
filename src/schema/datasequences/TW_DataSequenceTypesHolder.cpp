/*
 * Finds, reads and writes the class-XML file that holds the data-sequence types of one object
 * type, and sorts full names into its three lists. Loading and saving both get the path from
 * FileNameOf, which looks in the configured system library folder. LoadByObjecttypeDesc also
 * records the descriptor in FObjectTypeDesc; IsW1, and through it the tree nodes, depend on that
 * value. Name lookups choose a list by prefix first and then search that list alone.
 */
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSequenceTypesHolder, TW_Borlex)

namespace TWDataSequenceTypesHolderDetail {

QString SystemLibraryFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Empty without a configuration or its system section; loading then yields empty lists, while
    // saving raises.
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

// A descriptor names a file in the folder, never one elsewhere.
bool IsFileDescriptor(const QString& descriptor)
{
    // "W1GRPANL" passes, and so does a single point as in "A.B"; "../A" and the empty text are
    // refused.
    return !descriptor.isEmpty() && !descriptor.contains(u'/') && !descriptor.contains(u'\\') &&
           !descriptor.contains(u".."_s);
}

constexpr uint16_t TextNoTypesFile = 10680;

} // namespace TWDataSequenceTypesHolderDetail

void TWClass_DataSequenceTypesHolder::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSequenceTypes>(PropDataSequenceTypesCPT, 1);
    InitBorlexClass<TWClass_DataSequenceTypes>(PropDataSequenceTypesDP, 2);
    InitBorlexClass<TWClass_DataSequenceTypes>(PropDataSequenceTypesGD, 3);
}

void TWClass_DataSequenceTypesHolder::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class leaves the descriptor and the search text as they are.
    if (const auto* holder = dynamic_cast<const TWClass_DataSequenceTypesHolder*>(source)) {
        FObjectTypeDesc = holder->FObjectTypeDesc;
        SearchCondition = holder->SearchCondition;
    }
}

QString TWClass_DataSequenceTypesHolder::GetUserClassName() const
{
    return LocalizedString(8696);
}

void TWClass_DataSequenceTypesHolder::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_DataSequenceTypes* types = DataSequenceTypesCPT())
        TreeViewUI_AddChildClass(types);
    if (!IsW1())
        return;
    for (TWClass_DataSequenceTypes* types : {DataSequenceTypesDP(), DataSequenceTypesGD()}) {
        if (types)
            TreeViewUI_AddChildClass(types);
    }
}

TWClass_DataSequenceTypes* TWClass_DataSequenceTypesHolder::DataSequenceTypesCPT() const
{
    return ChildAs<TWClass_DataSequenceTypes>(PropDataSequenceTypesCPT);
}

TWClass_DataSequenceTypes* TWClass_DataSequenceTypesHolder::DataSequenceTypesDP() const
{
    return ChildAs<TWClass_DataSequenceTypes>(PropDataSequenceTypesDP);
}

TWClass_DataSequenceTypes* TWClass_DataSequenceTypesHolder::DataSequenceTypesGD() const
{
    return ChildAs<TWClass_DataSequenceTypes>(PropDataSequenceTypesGD);
}

QString TWClass_DataSequenceTypesHolder::FileNameOf(const QString& folder,
                                                    const QString& objectTypeDescriptor)
{
    // The empty result stands for three cases alike: no folder, a refused descriptor and no such
    // file. SaveByObjecttypeDesc therefore tests the first two itself before it relies on the
    // result.
    if (folder.isEmpty() || !TWDataSequenceTypesHolderDetail::IsFileDescriptor(objectTypeDescriptor))
        return QString();
    return Ext_FindSystemLibraryFile(folder, objectTypeDescriptor + u"_SNDTYPES.SYS"_s);
}

void TWClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& objectTypeDescriptor)
{
    const QString fileName =
        FileNameOf(TWDataSequenceTypesHolderDetail::SystemLibraryFolder(), objectTypeDescriptor);
    // A damaged file must not leave the holder half filled: the file is read into a holder of its
    // own, which replaces this one's lists only when it was read whole. Without a file the lists
    // are empty, never those of the object type read before.
    auto loaded = CreateRoot<TWClass_DataSequenceTypesHolder>();
    if (!fileName.isEmpty())
        loaded->LoadFromClassXMLFile(fileName);
    // AssignRuntime takes SearchCondition from its source, so the editor's text is set aside here
    // and put back after the lists are replaced.
    const QString searchCondition = SearchCondition;
    AssignClass(loaded.get());
    SearchCondition = searchCondition;
    // Set after the assignment, since AssignRuntime copies the source's descriptor as well and the
    // temporary holder was never given one.
    FObjectTypeDesc = objectTypeDescriptor;
}

void TWClass_DataSequenceTypesHolder::SaveByObjecttypeDesc(const QString& objectTypeDescriptor) const
{
    using namespace TWDataSequenceTypesHolderDetail;
    const QString folder = SystemLibraryFolder();
    if (folder.isEmpty() || !IsFileDescriptor(objectTypeDescriptor))
        throw EBorlexError::CreateResFmt(TextNoTypesFile, {objectTypeDescriptor});
    // An existing file is written under the name it has on disk. A new path is built just when
    // none was found, so a name in different case does not lead to a second file beside the first.
    QString fileName = FileNameOf(folder, objectTypeDescriptor);
    if (fileName.isEmpty())
        fileName = Ext_SystemLibraryFilePath(folder, objectTypeDescriptor + u"_SNDTYPES.SYS"_s);
    const_cast<TWClass_DataSequenceTypesHolder*>(this)->SaveToClassXMLFile(fileName);
}

bool TWClass_DataSequenceTypesHolder::IsW1() const
{
    for (const char16_t* code : {u"W1BORLOG", u"W1GRPANL", u"W1GRGRM", u"W1GRACTN", u"W1GRANLY"}) {
        // The comparison respects case, so "w1borlog" is no match; neither is the blank descriptor
        // of a holder that was never loaded.
        if (FObjectTypeDesc == QString::fromUtf16(code))
            return true;
    }
    return false;
}

qsizetype TWClass_DataSequenceTypesHolder::CountTypes() const
{
    qsizetype count = 0;
    for (const TWClass_DataSequenceTypes* types :
         {DataSequenceTypesCPT(), DataSequenceTypesDP(), DataSequenceTypesGD()})
        count += types ? types->Count() : 0;
    return count;
}

TWClass_DataSequenceTypes*
TWClass_DataSequenceTypesHolder::ListOfFullSNDName(const QString& fullSNDName) const
{
    // startsWith respects case here, so "_gds:X" goes to the CPT list like a name without a
    // prefix.
    for (const QString& prefix : {u"_DPLE:"_s, u"_DPBE:"_s, u"_DPHE:"_s})
        if (fullSNDName.startsWith(prefix))
            return DataSequenceTypesDP();
    if (fullSNDName.startsWith(u"_GDS:"_s))
        return DataSequenceTypesGD();
    return DataSequenceTypesCPT();
}

TWClass_DataSequenceType*
TWClass_DataSequenceTypesHolder::FindTypeByFullSNDName(const QString& fullSNDName) const
{
    const TWClass_DataSequenceTypes* list = ListOfFullSNDName(fullSNDName);
    // The prefix is passed along because FindSNDName ignores it: "_DPBE:Sand" is searched as
    // "Sand" among the design profiles.
    return list ? list->FindSNDName(fullSNDName) : nullptr;
}
