#include "shell/objectmanager/TWOMDB_Documents.h"

#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_Documents, TWOM_Elementar)

TWOMDB_Documents::TWOMDB_Documents() : ADCObjects(TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>()) {}

TWOMDB_Documents::~TWOMDB_Documents()
{
    // The element nodes point into the documents.
    FreeAll();
}

void TWOMDB_Documents::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    if (!ADCObjects)
        ADCObjects = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
}

QString TWOMDB_Documents::GetUserClassName() const
{
    return LocalizedString(2857);
}

QString TWOMDB_Documents::GetDetails() const
{
    const TWClass_DocumentItems* items = ADCObjects ? ADCObjects->DocumentItems() : nullptr;
    return QString::number(items ? items->Count() : 0) + u' ' + LocalizedString(4005);
}

bool TWOMDB_Documents::GetADCIds(QStringList* list, bool graphicsOnly) const
{
    const TWClass_DocumentStructure* structure = ADCObjects ? ADCObjects->DocumentStructure() : nullptr;
    const TWClass_DocumentStructureNode* root = structure ? structure->RootNode() : nullptr;
    return root && root->GetFolderDocumentsList(list, graphicsOnly);
}

bool TWOMDB_Documents::Publication_CanSHPExport()
{
    return !IsHiddenMethod(CWT_SHP_Export) && GetADCIds(nullptr, true);
}

void TWOMDB_Documents::GetMethodList()
{
    AddIconMethod(CWT_StartADCManager, MI_Docs, 2843);
    if (GetADCIds(nullptr, true))
        AddIconMethod(CWT_ADCPrintGraphics, MI_ADCPrintGraphics, 4358);
    if (Publication_CanSHPExport())
        AddIconMethod(CWT_Publication, MI_Publication, 2277);
}

bool TWOMDB_Documents::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                    const TW3_PluginNodeDesc& nodeDesc) const
{
    return PluginEnableDefault(nodeDesc);
}

QString TWOMDB_Documents::GetPluginObjects()
{
    QStringList ids;
    GetADCIds(&ids, false);
    return ids.join(u"\r\n"_s);
}

void TWOMDB_Documents::AddPluginExecuteArgs(TWOMPluginArgs& args)
{
    AddPluginDBArgs(args);
    AddPluginProjectArgs(args);
    QStringList ids;
    GetADCIds(&ids, false);
    args.push_back({WritePluginTempFile(ids), true});
}
