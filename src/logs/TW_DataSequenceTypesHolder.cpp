/*
 * Turns an object type's descriptor into a file of the system library folder and passes that file
 * to the class XML loader. The descriptor is kept beside the loaded content, so copying and
 * loading each set it separately.
 */
#include "logs/TW_DataSequenceTypesHolder.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSequenceTypesHolder, TW_BorlexLoaded)

void TWClass_DataSequenceTypesHolder::AssignRuntime(const TW_Borlex* source)
{
    TW_BorlexLoaded::AssignRuntime(source);
    // A source of another class fails the cast and leaves the descriptor unchanged.
    if (const auto* holder = dynamic_cast<const TWClass_DataSequenceTypesHolder*>(source))
        FObjectTypeDesc = holder->FObjectTypeDesc;
}

QString TWClass_DataSequenceTypesHolder::FileNameOf(const QString& folder,
                                                    const QString& objectTypeDescriptor)
{
    // A descriptor names a file in the folder, never one elsewhere.
    if (folder.isEmpty() || objectTypeDescriptor.isEmpty() || objectTypeDescriptor.contains(u'/') ||
        objectTypeDescriptor.contains(u'\\'))
        return QString();
    return Ext_FindSystemLibraryFile(folder, objectTypeDescriptor + u"_SNDTYPES.SYS"_s);
}

void TWClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& objectTypeDescriptor)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder =
        config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
    const QString fileName = FileNameOf(folder, objectTypeDescriptor);
    if (!fileName.isEmpty())
        LoadFromClassXMLFile(fileName);
    // Set last: when loading raises, this line is not reached and the holder still names its
    // former object type.
    FObjectTypeDesc = objectTypeDescriptor;
}
