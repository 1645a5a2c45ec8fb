#include "export/gridding/TW_CommandScript.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_CommandScript, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_CommandScripts, TW_Borlex)

void TWClass_CommandScript::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyString>(PropDescriptionText);
    InitProperty<TW_PropertyString>(PropScript);
    if (InitProperty<TW_PropertyByte>(PropCSVTempFileFormat))
        SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_US);
}

void TWClass_CommandScript::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7284;
}

QString TWClass_CommandScript::GetUserClassName() const
{
    const QString name = DisplayName();
    return name.isEmpty() ? LocalizedString(5740) : name;
}

TSurferCSVTempFileFormat TWClass_CommandScript::CSVTempFileFormat() const
{
    return GetPVByte(PropCSVTempFileFormat) == 1 ? TSurferCSVTempFileFormat::sctf_LocalSettings
                                                 : TSurferCSVTempFileFormat::sctf_US;
}

void TWClass_CommandScript::SetCSVTempFileFormat(TSurferCSVTempFileFormat value)
{
    SetPVByte(PropCSVTempFileFormat, static_cast<uint8_t>(value));
}

void TWClass_CommandScripts::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CommandScript::StaticClass());
}

QString TWClass_CommandScripts::GetUserClassName() const
{
    return LocalizedString(5739);
}

void TWClass_CommandScripts::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_CommandScript::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_CommandScript* TWClass_CommandScripts::Script(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_CommandScript::StaticClass())
               ? static_cast<TWClass_CommandScript*>(item)
               : nullptr;
}

TWClass_CommandScript* TWClass_CommandScripts::AddScript()
{
    return AddClassToCollection<TWClass_CommandScript>();
}
