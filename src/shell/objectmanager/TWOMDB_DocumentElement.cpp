#include "shell/objectmanager/TWOMDB_DocumentElement.h"

#include "database/model/TW_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructureNode.h"
#include "shell/objectmanager/TWOMDB_Documents.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_DocumentElement, TWOM_Elementar)

void TWOMDB_DocumentElement::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DocumentStructureNode = nullptr;
    DefaultMethod = CWT_ADCPreview;
}

int32_t TWOMDB_DocumentElement::ClassImageIndex() const
{
    return DocumentStructureNode ? DocumentStructureNode->ClassImageIndex() : PR_Empty;
}

QString TWOMDB_DocumentElement::GetUserClassName() const
{
    if (IsDocumentFolder())
        return DocumentStructureNode->NodeName();
    if (const TWClass_DocumentItem* document = GetADCObject())
        return document->ADC_NAME();
    return QString();
}

QString TWOMDB_DocumentElement::GetHint() const
{
    const TWClass_DocumentItem* document = GetADCObject();
    return document ? document->GetDocumentTypeName() : QString();
}

bool TWOMDB_DocumentElement::IsDocument() const
{
    return DocumentStructureNode && DocumentStructureNode->IsDocument() &&
           DocumentStructureNode->DocumentItem();
}

bool TWOMDB_DocumentElement::IsDocumentFolder() const
{
    return DocumentStructureNode && DocumentStructureNode->IsFolder();
}

int32_t TWOMDB_DocumentElement::ADC_ID() const
{
    const TWClass_DocumentItem* document = GetADCObject();
    return document ? document->ADC_ID() : 0;
}

TWClass_DocumentItem* TWOMDB_DocumentElement::GetADCObject() const
{
    return IsDocument() ? DocumentStructureNode->DocumentItem() : nullptr;
}

TWClass_DocumentsOfObject* TWOMDB_DocumentElement::GetADCObjects() const
{
    return DocumentStructureNode ? DocumentStructureNode->DocumentsOfObject() : nullptr;
}

bool TWOMDB_DocumentElement::GetADCIds(QStringList* list, bool graphicsOnly) const
{
    if (IsDocumentFolder())
        return DocumentStructureNode->GetFolderDocumentsList(list, graphicsOnly);
    const TWClass_DocumentItem* document = GetADCObject();
    if (!document)
        return false;
    const QString type = document->ADC_TYPE();
    if (graphicsOnly && type.compare(u"WLO"_s, Qt::CaseInsensitive) != 0 &&
        type.compare(u"WGF"_s, Qt::CaseInsensitive) != 0 && type.compare(u"WLL"_s, Qt::CaseInsensitive) != 0)
        return false;
    if (list)
        list->append(QString::number(document->ADC_ID()));
    return true;
}

void TWOMDB_DocumentElement::CloseADCData()
{
    if (TWClass_DocumentItem* document = GetADCObject()) {
        document->UnLoadData();
        document->UnPrepareData();
    }
}

void TWOMDB_DocumentElement::RefreshDocuments()
{
    TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    TWOM_Elementar* owner = GetDocumentsOwnerNode();
    if (owner && database->DOCUMENTS_ShowDocumentsOnNode(owner->GetADCLinkObjType()))
        owner->RefreshDocuments();
}

bool TWOMDB_DocumentElement::Publication_CanSHPExport()
{
    return !IsHiddenMethod(CWT_SHP_Export) && IsDocumentFolder() && GetADCIds(nullptr, true);
}

void TWOMDB_DocumentElement::GetMethodList()
{
    if (!DocumentStructureNode)
        return;
    if (TWClass_DocumentItem* document = GetADCObject())
        CheckADCPreviewOrSpecialMethod(*document);
    AddIconMethod(CWT_StartADCManager, MI_Docs, 2843);
    if (IsDocumentFolder() && GetADCIds(nullptr, true))
        AddIconMethod(CWT_ADCPrintGraphics, MI_ADCPrintGraphics, 4358);
    if (Publication_CanSHPExport())
        AddIconMethod(CWT_Publication, MI_Publication, 2277);
}

int32_t TWOMDB_DocumentElement::PluginNodeID() const
{
    if (IsDocumentFolder())
        return 8;
    return IsDocument() ? 9 : 0;
}

bool TWOMDB_DocumentElement::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                          const TW3_PluginNodeDesc& nodeDesc) const
{
    if (!PluginEnableDefault(nodeDesc))
        return false;
    const QString type = nodeDesc.GetADCParam();
    const TWClass_DocumentItem* document = GetADCObject();
    return !document || type.isEmpty() || type.compare(document->ADC_TYPE(), Qt::CaseInsensitive) == 0;
}

QString TWOMDB_DocumentElement::GetPluginObjects()
{
    if (IsDocument())
        return QString::number(ADC_ID()) + u"\r\n"_s;
    QStringList ids;
    GetADCIds(&ids, false);
    return ids.join(u"\r\n"_s);
}

void TWOMDB_DocumentElement::AddPluginExecuteArgs(TWOMPluginArgs& args)
{
    AddPluginDBArgs(args);
    AddPluginProjectArgs(args);
    if (IsDocument()) {
        args.push_back({QString::number(ADC_ID()), false});
        return;
    }
    QStringList ids;
    GetADCIds(&ids, false);
    args.push_back({WritePluginTempFile(ids), true});
}

bool TWOMDB_DocumentElement::IsReadOnly() const
{
    return !DocumentStructureNode || DocumentStructureNode->IsReadOnly();
}

TWOMDB_DocumentElement* TWOMDB_DocumentElement::GetDocumentFolder()
{
    if (IsDocumentFolder())
        return this;
    auto* parent = dynamic_cast<TWOMDB_DocumentElement*>(ParentKnoten());
    return parent && parent->IsDocumentFolder() ? parent : nullptr;
}
