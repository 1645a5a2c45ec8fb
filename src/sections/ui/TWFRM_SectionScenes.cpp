#include "sections/ui/TWFRM_SectionScenes.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "gui/TWFRM_Collection.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/ui/SectionPageControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionScenesDetail {

constexpr uint16_t TextLoad = 1323;
constexpr uint16_t TextSave = 1374;
constexpr uint16_t TextFilter = 1359;
const QString FolderKey = u"SectionScenes"_s;

} // namespace TWFRMSectionScenesDetail

TWFRM_SectionScenes::TWFRM_SectionScenes(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionScenesDetail;
    namespace C = SectionPageControls;
    AlignClient = true;
    SetDesignSize(320, 420);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    FBtLoad = C::Button(panel, buttons, u"BtLoad"_s, LocalizedString(TextLoad), GlyphI_FileOpen, [this] {
        QString fileName;
        if (Scenes() && ExecuteOpenFileDialog(LocalizedString(TextFilter), fileName, FolderKey))
            LoadScenes(fileName);
    });
    FBTSave = C::Button(panel, buttons, u"BTSave"_s, LocalizedString(TextSave), GlyphI_Save, [this] {
        QString fileName;
        if (Scenes() && ExecuteSaveFileDialog(LocalizedString(TextFilter), fileName, FolderKey))
            SaveScenes(fileName);
    });
    buttons->addStretch(1);
    auto* list = new QWidget(panel);
    list->setMinimumHeight(340);
    layout->addWidget(list, 1);
    FCollection = static_cast<TWFRM_Collection*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_Collection>(), list, this, u"CollectionFrame"_s, 0, 0));
}

TWClass_SectionScenes* TWFRM_SectionScenes::Scenes() const
{
    return dynamic_cast<TWClass_SectionScenes*>(FPropBorlex);
}

TWClass_Section* TWFRM_SectionScenes::Section() const
{
    return FPropBorlex ? dynamic_cast<TWClass_Section*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_SectionScenes::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FCollection->SetPropertyClassObject(object, handler);
}

void TWFRM_SectionScenes::SetupEdits()
{
    FCollection->RunSetupEdits();
    FBtLoad->setEnabled(ShowEnabled() && Section());
}

void TWFRM_SectionScenes::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FCollection->SetHelpCtrlClassMode(helpCtrlClassMode);
}

bool TWFRM_SectionScenes::LoadScenes(const QString& fileName)
{
    TWClass_SectionScenes* scenes = Scenes();
    TWClass_Section* section = Section();
    if (!scenes || !section)
        return false;
    // Read aside first: a file that cannot be read leaves the section's scenes as they are.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    if (loaded->Count() == 0)
        return false;
    scenes->AssignClass(loaded.get());
    section->TreeViewUI_RefreshChildNodes(false);
    RunSetupEdits();
    section->SetFullSceneUsing();
    PropertyChange(ChangeScenesLoaded);
    return true;
}

void TWFRM_SectionScenes::SaveScenes(const QString& fileName)
{
    if (TWClass_SectionScenes* scenes = Scenes())
        scenes->SaveBorlexClassToFile(fileName);
}
