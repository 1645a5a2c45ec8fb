/*
 * Ties the two gridding windows to the method handler: the node readers are set before the forms
 * are registered and cleared after they are unregistered, so a registered form does not stand
 * without the reader it was given.
 */
#include "export/ui/gridding/GriddingUiRegistration.h"

#include "commands/TW_MethodHandler.h"

void GriddingUi_RegisterMethodForms(TSurferExportNodeReader exportReader, TSurferIsoNodeReader isoReader)
{
    TMethSurferExport::SetNodeReader(std::move(exportReader));
    TSurferIso_Morlen::SetNodeReader(std::move(isoReader));
    RegisterMethodForm(CWT_SurferExport, [] { return CreateBorlexForm<TMethSurferExport>(); });
    RegisterMethodForm(CWT_SurferISOLine, [] { return CreateBorlexForm<TSurferIso_Morlen>(); });
}

void GriddingUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : {CWT_SurferExport, CWT_SurferISOLine})
        BorlexMethodHandler().UnregisterMethodForm(ident);
    TMethSurferExport::SetNodeReader({});
    TSurferIso_Morlen::SetNodeReader({});
}
