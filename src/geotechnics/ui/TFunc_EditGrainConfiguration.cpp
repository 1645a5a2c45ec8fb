#include "geotechnics/ui/TFunc_EditGrainConfiguration.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"

bool TFunc_EditGrainConfiguration::AcceptWOMClass()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return WOMClass() != nullptr && config && config->ConfigSystem();
}

void TFunc_EditGrainConfiguration::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    const TWClass_BorlexConfigSystem* system = BorlexConfig()->ConfigSystem();
    const QString fileName = system->GrainConfFile();
    TWClass_GrainConfiguration& configuration = SharedGrainConfiguration();
    TGrainConfigEditor::RequireLoaded(configuration, fileName);
    // An older file's heights in the reading intervals are put right once, before the catalogue is
    // shown; a limit typed on a hydrometer's page afterwards stays as typed.
    if (TWClass_GrainConfAreometers* areometers = configuration.Areometers())
        for (qsizetype i = 0; i < areometers->Count(); ++i)
            TGrainConfigEditor::NormaliseInterval(*areometers->Item(i));
    const bool editable = system->SystemEdit();
    TPropertyEditOptions options = TPropertyEditOptions(trpop_EffectDesign);
    if (!editable)
        options |= tprop_ShowDisabled;
    if (!ExecuteClassPropertiesDialog(&configuration, TGrainConfigEditor::DialogCaption(editable), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 800, 700, 200) ||
        !editable)
        return;
    // A failed write keeps the old file; the catalogue in memory keeps the edits.
    TGrainConfigEditor::Save(configuration, fileName);
}
