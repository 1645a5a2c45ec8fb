#include "measurements/model/TW_MesPrograms.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesProgram.h"

BORLEX_CLASS_IMPL(TWClass_MesPrograms, TW_Borlex)

void TWClass_MesPrograms::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesProgram::StaticClass());
}

void TWClass_MesPrograms::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8066;
}

QString TWClass_MesPrograms::GetUserClassName() const
{
    return LocalizedString(6569);
}

void TWClass_MesPrograms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    const TWClass_BorlexConfig* config = BorlexConfig();
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    options.CollectionFrameOption =
        systemEdit ? TCollectionFrameOption::tcfb_hideworkbutton : TCollectionFrameOption::tcfb_hidebuttons;
    options.CollectionClass = &TWClass_MesProgram::StaticClass();
    options.PropsMsg = 0;
    options.MinItemCount = 0;
}

bool TWClass_MesPrograms::ClassIsValid(TTW_ValidInfo& validInfo)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MesProgram* program = Program(i);
        if (!program || !program->Standard())
            continue;
        if (program->FieldList()->Count() == 0)
            return validInfo.Refuse(this, 7632);
        break;
    }
    return true;
}

TWClass_MesProgram* TWClass_MesPrograms::Program(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesProgram::StaticClass())
               ? static_cast<TWClass_MesProgram*>(item)
               : nullptr;
}

int32_t TWClass_MesPrograms::CountMesProgram(const QString& name) const
{
    int32_t count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_MesProgram* program = Program(i);
        if (program && program->Name().startsWith(name, Qt::CaseSensitive))
            ++count;
    }
    return count;
}

void TWClass_MesPrograms::GetNames(TBorlexStringList& list) const
{
    TBorlexStringList sorted;
    sorted.SetSorted(true);
    sorted.SetDuplicates(dupAccept);
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MesProgram* program = Program(i))
            sorted.AddObject(program->GetUserClassName(), program);
    }
    TBorlexStringListUpdate update(list);
    for (int i = 0; i < sorted.Count(); ++i)
        list.AddObject(sorted[i], sorted.Objects(i));
}
