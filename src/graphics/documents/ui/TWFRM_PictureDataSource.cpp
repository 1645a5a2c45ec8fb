#include "graphics/documents/ui/TWFRM_PictureDataSource.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "gui/BorlexImages.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/CPR_GlyphsImages1.h"

using namespace Qt::StringLiterals;

namespace TWFRMPictureDataSourceDetail {

constexpr uint16_t TextFile = 2523;
constexpr uint16_t TextLayoutList = 1601;
constexpr uint16_t TextLoad = 1206;
constexpr uint16_t TextRemove = 1563;
constexpr uint16_t TextSave = 1566;
constexpr uint16_t TextListHint = 2714;
constexpr uint16_t TextWillBeDeleted = 5828;
constexpr uint16_t TextProceed = 5839;
constexpr uint16_t TextConfirmation = 1732;

// A picture of its own that the page can remove and save.
bool Removable(TGraphPictureType type)
{
    return type == gpt_bmp || type == gpt_wmf || type == gpt_borlex || type == gpt_mcm || type == gpt_classdata;
}

} // namespace TWFRMPictureDataSourceDetail

TWFRM_PictureDataSource::TWFRM_PictureDataSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPictureDataSourceDetail;
    SetDesignSize(330, 196);
    QWidget* panel = FindFramePanel();
    FRBFile = new TBorlexRadioButton(panel);
    FRBFile->setObjectName(u"RBFile"_s);
    FRBFile->setText(LocalizedString(TextFile));
    FRBFile->setGeometry(8, 8, 150, 20);
    const auto button = [panel](const QString& name, uint16_t text, CPR_GlyphsImages1 glyph, int top) {
        auto* made = new TBorlexButton(panel);
        made->setObjectName(name);
        made->setText(LocalizedString(text));
        made->setToolTip(LocalizedString(text));
        made->setIcon(GlyphButtonIcon(glyph));
        made->setGeometry(24, top, 190, 25);
        return made;
    };
    FBtLoad = button(u"BtLoad"_s, TextLoad, GlyphI_FileOpen, 32);
    FBtDelete = button(u"BtDelete"_s, TextRemove, GlyphI_Delete, 60);
    FBTSave = button(u"BTSave"_s, TextSave, GlyphI_SaveAs, 88);
    FRBLayoutList = new TBorlexRadioButton(panel);
    FRBLayoutList->setObjectName(u"RBLayoutList"_s);
    FRBLayoutList->setText(LocalizedString(TextLayoutList));
    FRBLayoutList->setGeometry(8, 120, 150, 20);
    FCBLLImages = new TBorlexComboBox(panel);
    FCBLLImages->setObjectName(u"CBLLImages"_s);
    FCBLLImages->setGeometry(24, 142, 298, 22);
    FCBLLImages->setToolTip(LocalizedString(TextLayoutList));
    SetControlIdent(FCBLLImages, TWClass_PictureDataSource::PropDataSourceName);
    FLBLL = new TBorlexLabel(panel);
    FLBLL->setObjectName(u"LBLL"_s);
    FLBLL->setWordWrap(true);
    FLBLL->setGeometry(24, 166, 298, 28);
    FLBLL->SetCaption(LocalizedString(TextListHint));
    SetControlIdent(FRBFile, TWClass_PictureDataSource::PropPictureType);
    SetControlIdent(FRBLayoutList, TWClass_PictureDataSource::PropPictureType);

    connect(FRBFile, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { SourceClicked(); }); });
    connect(FRBLayoutList, &QRadioButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { SourceClicked(); }); });
    connect(FBtLoad, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { LoadPicture(); });
    });
    connect(FBtDelete, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { DeletePicture(); });
    });
    connect(FBTSave, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { SavePicture(); });
    });
    connect(FCBLLImages, &QComboBox::activated, this, [this] {
        TWClass_PictureDataSource* source = Source();
        if (InSetup() || !source)
            return;
        source->SetDataSourceName(FCBLLImages->currentText());
        PropertyChange(PictureChange);
    });
}

TWClass_PictureDataSource* TWFRM_PictureDataSource::Source() const
{
    return dynamic_cast<TWClass_PictureDataSource*>(FPropBorlex);
}

void TWFRM_PictureDataSource::SetupEdits()
{
    const TWClass_PictureDataSource* source = Source();
    if (!source)
        return;
    FCBLLImages->clear();
    // Only a layout of a layout list can take the list's pictures.
    if (const auto* list = dynamic_cast<const TWClass_LayoutList*>(
            source->GetParentClass(TWClass_LayoutList::StaticClass())))
        if (const TWClass_LayoutListPictures* pictures = list->Pictures())
            for (qsizetype i = 0; i < pictures->Count(); ++i)
                if (const TWClass_LayoutListPicture* picture = pictures->Item(i))
                    FCBLLImages->addItem(picture->PictureName());
    const bool fromList = source->PictureType() == gpt_Layoutlist;
    if (fromList)
        FCBLLImages->setCurrentIndex(FCBLLImages->findText(source->DataSourceName(), Qt::MatchFixedString));
    FRBLayoutList->setChecked(fromList);
    FRBFile->setChecked(!fromList);
    EnableControls();
}

void TWFRM_PictureDataSource::EnableControls()
{
    using namespace TWFRMPictureDataSourceDetail;
    const TWClass_PictureDataSource* source = Source();
    const bool writable = ShowEnabled() && source;
    const bool removable = writable && Removable(source->PictureType());
    const TBorlexStream* data = source ? source->PictureData() : nullptr;
    FRBFile->setEnabled(writable);
    FRBLayoutList->setEnabled(writable);
    FBtLoad->setEnabled(writable && FRBFile->isChecked());
    FBtDelete->setEnabled(removable);
    FBTSave->setEnabled(removable && data && data->Size() > 0);
    FCBLLImages->setEnabled(writable && FRBLayoutList->isChecked());
}

void TWFRM_PictureDataSource::LoadPicture()
{
    TWClass_PictureDataSource* source = Source();
    if (!source || !FBtLoad->isEnabled())
        return;
    QString fileName;
    if (!ExecuteOpenFileDialog(Ext_PictureFileFilter(true), fileName, u"Images"_s))
        return;
    // A file that is no picture raises the data source's message; nothing changed then.
    source->NewPictureFromFile(fileName);
    EnableControls();
    PropertyChange(PictureChange);
}

void TWFRM_PictureDataSource::DeletePicture()
{
    TWClass_PictureDataSource* source = Source();
    if (!source || !FBtDelete->isEnabled())
        return;
    source->ClearPicture();
    EnableControls();
    PropertyChange(PictureChange);
}

void TWFRM_PictureDataSource::SavePicture()
{
    const TWClass_PictureDataSource* source = Source();
    const TBorlexStream* data = source ? source->PictureData() : nullptr;
    if (!data || !FBTSave->isEnabled())
        return;
    QString fileName;
    if (!ExecuteSaveFileDialog(source->GetSaveFileFilter(), fileName, u"Images"_s, true))
        return;
    data->SaveToFile(fileName);
}

void TWFRM_PictureDataSource::SourceClicked()
{
    using namespace TWFRMPictureDataSourceDetail;
    TWClass_PictureDataSource* source = Source();
    if (InSetup() || !source)
        return;
    const TSetupGuard guard(this);
    if (FRBLayoutList->isChecked() && Removable(source->PictureType())) {
        const QPoint centre = GetCenterPos();
        const QString question = LocalizedString(TextWillBeDeleted) + u' ' + LocalizedString(TextProceed);
        if (MessageDialogTextAt(question, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbYes, mtConfirmation,
                                centre.x(), centre.y(), ewpt_Center) != mrYes) {
            FRBFile->setChecked(true);
            return;
        }
        source->ClearPicture();
    }
    // "File" again on a picture of its own keeps the picture; only leaving the list empties it.
    if (FRBFile->isChecked() && source->PictureType() != gpt_Layoutlist)
        return;
    const TGraphPictureType wanted = FRBFile->isChecked() ? gpt_empty : gpt_Layoutlist;
    if (source->PictureType() == wanted)
        return;
    source->SetPictureType(wanted);
    EnableControls();
    PropertyChange(PictureChange);
}

void TWFRM_PictureDataSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FRBFile->setChecked(true);
}
