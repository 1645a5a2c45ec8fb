/*
 * Builds a page with Load and Save buttons above an embedded collection frame, and keeps that
 * inner frame in step with the page. Load asks for a file name and passes it to the derived
 * class's LoadScenes; Save writes the shown object itself. The object, the setup run and the help
 * mode are each handed on to the inner frame.
 */
#include "sections/ui/TWFRM_SceneFileList.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_Collection.h"
#include "sections/ui/SectionPageControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSceneFileListDetail {

constexpr uint16_t TextLoad = 1323;
constexpr uint16_t TextSave = 1374;

} // namespace TWFRMSceneFileListDetail

TWFRM_SceneFileList::TWFRM_SceneFileList(QWidget* owner, uint16_t filterText, const QString& folderKey)
    : TW3PropertyFrame(owner)
{
    using namespace TWFRMSceneFileListDetail;
    namespace C = SectionPageControls;
    AlignClient = true;
    SetDesignSize(320, 420);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    FBtLoad = C::Button(panel, buttons, u"BtLoad"_s, LocalizedString(TextLoad), GlyphI_FileOpen,
                        [this, filterText, folderKey] {
                            // ListOwner is pure virtual, so this constructor may not call it. The
                            // click handler may, because it runs once the derived object exists.
                            QString fileName;
                            if (ListOwner() && ExecuteOpenFileDialog(LocalizedString(filterText), fileName, folderKey))
                                LoadScenes(fileName);
                        });
    FBTSave = C::Button(panel, buttons, u"BTSave"_s, LocalizedString(TextSave), GlyphI_Save,
                        [this, filterText, folderKey] {
                            QString fileName;
                            if (FPropBorlex && ExecuteSaveFileDialog(LocalizedString(filterText), fileName, folderKey))
                                SaveScenes(fileName);
                        });
    buttons->addStretch(1);
    auto* list = new QWidget(panel);
    list->setMinimumHeight(340);
    layout->addWidget(list, 1);
    // The class handed over must stay TWFRM_Collection, or the cast is wrong. The overrides below
    // use the pointer without a check.
    FCollection = static_cast<TWFRM_Collection*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), list, this, u"CollectionFrame"_s, 0, 0));
}

void TWFRM_SceneFileList::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollection->SetPropertyClassObject(object, handler);
}

void TWFRM_SceneFileList::SetupEdits()
{
    FCollection->RunSetupEdits();
    // Load depends on the list's owner, which takes over the scenes. Save needs only the shown
    // object and tests it on the click.
    FBtLoad->setEnabled(ShowEnabled() && ListOwner());
}

void TWFRM_SceneFileList::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FCollection->SetHelpCtrlClassMode(helpCtrlClassMode);
}

void TWFRM_SceneFileList::SaveScenes(const QString& fileName)
{
    if (FPropBorlex)
        FPropBorlex->SaveBorlexClassToFile(fileName);
}
