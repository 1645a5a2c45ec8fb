#include "measurements/ui/TWFRM_ExchangeListFrame.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWFRM_Collection.h"

#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

TWFRM_ExchangeListFrame::TWFRM_ExchangeListFrame(QWidget* owner, uint16_t filterText, QString folderKey)
    : TW3PropertyFrame(owner), FFilterText(filterText), FFolderKey(std::move(folderKey))
{
    SetDesignSize(420, 320);
    AlignClient = true;
    ClientAlignFramePanel();
    QWidget* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new TBorlexPanel(panel);
    top->setObjectName(u"pan_Top"_s);
    top->setFixedHeight(30);
    layout->addWidget(top);
    FBtnImport = new TBorlexSpeedButton(top);
    FBtnImport->setObjectName(u"btn_Import"_s);
    FBtnImport->BorlexSetup(4, 3, 0, 0, 6510, GlyphI_Import, [this] { ImportClick(); });
    FBtnExport = new TBorlexSpeedButton(top);
    FBtnExport->setObjectName(u"btn_Export"_s);
    FBtnExport->BorlexSetup(34, 3, 0, 0, 6446, GlyphI_Export, [this] { ExportClick(); });
    auto* bottom = new TBorlexPanel(panel);
    bottom->setObjectName(u"pan_Bottom"_s);
    layout->addWidget(bottom, 1);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    FCollectionFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), bottom, this,
                                                   u"CollectionFrame"_s, 0, 0);
    FCollectionFrame->ClientAlignFramePanel();
    bottomLayout->addWidget(FCollectionFrame);
}

bool TWFRM_ExchangeListFrame::ExchangeAllowed() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return (!system || system->SystemEdit()) && CanExchange();
}

QString TWFRM_ExchangeListFrame::Filter() const
{
    return LocalizedString(FFilterText) + u" (*.txt)|*.txt"_s;
}

void TWFRM_ExchangeListFrame::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollectionFrame->SetPropertyClassObject(object, handler);
}

void TWFRM_ExchangeListFrame::SetupEdits()
{
    TSetupGuard guard(this);
    const bool allowed = ExchangeAllowed();
    FBtnImport->setEnabled(allowed);
    FBtnExport->setEnabled(allowed);
    FCollectionFrame->RunSetupEdits();
}

void TWFRM_ExchangeListFrame::ExportClick()
{
    if (!ExchangeAllowed())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(Filter(), fileName, FFolderKey))
        return;
    try {
        ExportList(fileName);
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
}

void TWFRM_ExchangeListFrame::ImportClick()
{
    if (!ExchangeAllowed())
        return;
    QString fileName;
    if (ExecuteOpenFileDialog(Filter(), fileName, FFolderKey)) {
        try {
            ImportList(fileName);
        } catch (const std::exception& error) {
            ApplicationShowException(error);
        }
    }
    // Whatever the dialog or the file gave, the list and the tree show what the list holds now.
    RunSetupEdits();
    if (TW_Borlex* list = GetPropertyClassObject())
        list->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(0);
}
