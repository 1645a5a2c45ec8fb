#include "graphics/documents/ui/TWFRM_VarPicture.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TW_FieldEntry.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace TWFRMVarPictureDetail {

constexpr uint16_t TextFile = 2523;
constexpr uint16_t TextLayoutList = 1601;
constexpr uint16_t TextDocuments = 2857;
constexpr uint16_t TextObjectGraphic = 4597;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextMacro = 3165;
constexpr uint16_t TextSearchDocument = 3166;
constexpr uint16_t TextTranslation = 1128;
constexpr uint16_t TextPrintIcon = 2957;
constexpr uint16_t TextRepeat = 2383;
constexpr uint16_t TextAutomatic = 1038;
constexpr int QueryImage = 90;
constexpr int TextParamsImage = 34;
// The element builds the list of frame queries for this id.
constexpr uint8_t QueryListId = 1;

} // namespace TWFRMVarPictureDetail

TWFRM_VarPicture::TWFRM_VarPicture(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMVarPictureDetail;
    SetDesignSize(330, 268);
    QWidget* panel = FindFramePanel();
    const auto radio = [this, panel](const QString& name, uint16_t text, int left, int top) {
        auto* made = new TBorlexRadioButton(panel);
        made->setObjectName(name);
        made->setText(LocalizedString(text));
        made->setGeometry(left, top, 150, 20);
        SetControlIdent(made, TWClass_PictureDataSource::PropVarPictureSource);
        connect(made, &QRadioButton::clicked, this, [this] { ApplicationRunGuarded([this] { SourceClicked(); }); });
        return made;
    };
    FRBFile = radio(u"RBFile"_s, TextFile, 8, 8);
    FRBLayoutList = radio(u"RBLayoutList"_s, TextLayoutList, 166, 8);
    FRBADC = radio(u"RBADC"_s, TextDocuments, 8, 30);
    FRBClass = radio(u"RBClass"_s, TextObjectGraphic, 166, 30);
    const auto label = [panel](const QString& name, uint16_t text, int top) {
        auto* made = new TBorlexLabel(panel);
        made->setObjectName(name);
        made->SetCaption(LocalizedStringColon(text));
        made->setGeometry(8, top, 314, 17);
        return made;
    };
    FLBDS = label(u"LBDS"_s, TextDataSource, 58);
    FLeg1 = new TBorlexImage(panel);
    FLeg1->setObjectName(u"Leg1"_s);
    FLeg1->setGeometry(8, 80, 16, 16);
    FEDQuery = new TBorlexButtonEdit(panel);
    FEDQuery->setObjectName(u"EDQuery"_s);
    FEDQuery->setGeometry(28, 77, 294, 22);
    FEDQuery->SetButtonGlyph(btglyph_3Dots);
    FEDQuery->SetButtonHint(LocalizedString(TextDataSource));
    FEDQuery->setToolTip(LocalizedString(TextDataSource));
    SetControlIdent(FEDQuery, TWClass_PictureDataSource::PropMacroDataSource);
    FLBDS->setBuddy(FEDQuery);
    FLBMacro = label(u"LBMacro"_s, TextMacro, 106);
    FEDMacro = new TBorlexButtonEdit(panel);
    FEDMacro->setObjectName(u"EDMacro"_s);
    FEDMacro->setGeometry(8, 125, 314, 22);
    FEDMacro->SetButtonGlyph(btglyph_3Dots);
    FEDMacro->SetButtonHint(LocalizedString(TextMacro));
    FEDMacro->setToolTip(LocalizedString(TextMacro));
    // Not typed into: the macro editor edits it.
    FEDMacro->setReadOnly(true);
    SetControlIdent(FEDMacro, TWClass_PictureDataSource::PropPictureSourceMacro);
    FLBMacro->setBuddy(FEDMacro);
    FEDMacro->installEventFilter(this);
    FBTADC = new TBorlexButton(panel);
    FBTADC->setObjectName(u"BTADC"_s);
    FBTADC->setText(LocalizedStringEllipsis(TextSearchDocument));
    FBTADC->setToolTip(LocalizedString(TextSearchDocument));
    FBTADC->setIcon(GlyphButtonIcon(GlyphI_FileOpen));
    FBTADC->setGeometry(8, 153, 190, 25);
    FLBNorm = label(u"LBNorm"_s, TextTranslation, 186);
    FCBLTRC = new TBorlexComboBox(panel);
    FCBLTRC->setObjectName(u"CBL_TRC"_s);
    FCBLTRC->setGeometry(8, 205, 314, 22);
    FCBLTRC->setToolTip(LocalizedString(TextTranslation));
    SetControlIdent(FCBLTRC, TWClass_PictureDataSource::PropMacroTRC);
    FLBNorm->setBuddy(FCBLTRC);
    FCBPrintIcon = new TBorlexCheckBox(panel);
    FCBPrintIcon->setObjectName(u"CBPrintIcon"_s);
    FCBPrintIcon->setText(LocalizedString(TextPrintIcon));
    FCBPrintIcon->setGeometry(8, 233, 150, 20);
    SetControlIdent(FCBPrintIcon, TWClass_PictureDataSource::PropPrintIcon);
    FCBRepeat = new TBorlexCheckBox(panel);
    FCBRepeat->setObjectName(u"CBRepeat"_s);
    FCBRepeat->setText(LocalizedString(TextRepeat));
    FCBRepeat->setGeometry(166, 233, 160, 20);
    SetControlIdent(FCBRepeat, TWClass_PictureDataSource::PropShowSingleDocOnEveryPage);

    connect(FEDQuery, &QLineEdit::textChanged, this, [this] {
        TWClass_PictureDataSource* source = Source();
        if (InSetup() || !source || ShowDisabled())
            return;
        ApplicationRunGuarded([&] {
            source->SetMacroDataSource(Ext_LastBracketContent(FEDQuery->text(), u'[', u']'));
            PropertyChange(SourceChange);
        });
    });
    FEDQuery->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this] { ChooseQuery(); });
    };
    FEDMacro->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ApplicationRunGuarded([this] { EditMacro(); });
    };
    connect(FBTADC, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { SearchDocument(); });
    });
    connect(FCBLTRC, &QComboBox::activated, this, [this](int index) {
        TWClass_PictureDataSource* source = Source();
        if (InSetup() || !source || index < 0)
            return;
        ApplicationRunGuarded([&] {
            source->SetMacroTRC(uint8_t(FCBLTRC->itemData(index).toInt()));
            PropertyChange(SourceChange);
        });
    });
    connect(FCBPrintIcon, &QCheckBox::clicked, this, [this](bool checked) {
        TWClass_PictureDataSource* source = Source();
        if (InSetup() || !source)
            return;
        ApplicationRunGuarded([&] {
            source->SetPrintIcon(checked);
            PropertyChange(PrintIconChange);
        });
    });
    connect(FCBRepeat, &QCheckBox::clicked, this, [this](bool checked) {
        TWClass_PictureDataSource* source = Source();
        if (InSetup() || !source)
            return;
        ApplicationRunGuarded([&] {
            source->SetShowSingleDocOnEveryPage(checked);
            PropertyChange(RepeatChange);
        });
    });
}

TWClass_PictureDataSource* TWFRM_VarPicture::Source() const
{
    return dynamic_cast<TWClass_PictureDataSource*>(FPropBorlex);
}

void TWFRM_VarPicture::SetupEdits()
{
    using namespace TWFRMVarPictureDetail;
    const TWClass_PictureDataSource* source = Source();
    if (!source)
        return;
    switch (source->VarPictureSource()) {
    case gvps_layoutlist:
        FRBLayoutList->setChecked(true);
        break;
    case gvps_adc:
        FRBADC->setChecked(true);
        break;
    case gvps_classdata:
        FRBClass->setChecked(true);
        break;
    default:
        FRBFile->setChecked(true);
        break;
    }
    SetupTableListEntry(source->MacroDataSource(), QueryImage, FEDQuery, FLeg1, QueryListId, TSelectTableOptions());
    FEDMacro->setText(source->PictureSourceMacro());
    FCBLTRC->clear();
    TBorlexStringList types;
    TranslationTypes().GetTypeNamesAuto(types);
    for (int i = 0; i < types.Count(); ++i) {
        const auto* type = static_cast<const TWClass_TranslationType*>(types.Objects(i));
        FCBLTRC->addItem(types[i], type ? int(type->GetTranslationID()) : 0);
    }
    FCBLTRC->setCurrentIndex(FCBLTRC->findData(int(source->MacroTRC())));
    FCBPrintIcon->setChecked(source->PrintIcon());
    FCBRepeat->setChecked(source->ShowSingleDocOnEveryPage());
    EnableControls();
}

void TWFRM_VarPicture::EnableControls()
{
    const bool writable = ShowEnabled() && Source();
    for (TBorlexRadioButton* radio : {FRBFile, FRBLayoutList, FRBADC, FRBClass})
        radio->setEnabled(writable);
    FEDQuery->setEnabled(writable);
    FCBPrintIcon->setEnabled(writable && FRBADC->isChecked());
    FBTADC->setEnabled(writable && FRBADC->isChecked());
    const bool macro = writable && !FRBClass->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{FLBMacro, FEDMacro, FLBNorm, FCBLTRC, FCBRepeat})
        control->setEnabled(macro);
}

void TWFRM_VarPicture::SourceClicked()
{
    TWClass_PictureDataSource* source = Source();
    if (InSetup() || !source)
        return;
    const TGraphVarPictureSource kind = FRBLayoutList->isChecked() ? gvps_layoutlist
                                        : FRBClass->isChecked()    ? gvps_classdata
                                        : FRBADC->isChecked()      ? gvps_adc
                                                                   : gvps_file;
    source->SetVarPictureSource(kind);
    EnableControls();
    // The drawing options of the picture follow the kind (an object graphic has no raster options).
    if (auto* picture = dynamic_cast<TWClass_Picture*>(source->ParentBorlex()))
        if (TWClass_PictureDrawOptions* options = picture->PictureDrawOptions())
            options->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(SourceChange);
}

void TWFRM_VarPicture::AfterMacroChange()
{
    PropertyChange(SourceChange);
    TWClass_PictureDataSource* source = Source();
    QApplication::processEvents();
    if (auto* picture = source ? dynamic_cast<TWClass_Picture*>(source->ParentBorlex()) : nullptr) {
        picture->TreeViewUI_RefreshChildNodes(false);
        SelectTVNode(source, false);
    }
}

void TWFRM_VarPicture::EditMacro()
{
    using namespace TWFRMVarPictureDetail;
    TWClass_PictureDataSource* source = Source();
    if (!source || FInDialog || !FEDMacro->isEnabled())
        return;
    // Set while the dialog is open, also when it fails.
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    QString macro = source->PictureSourceMacro();
    const bool confirmed = EditMacroText(source, TWClass_PictureDataSource::PropPictureSourceMacro,
                                         LocalizedString(TextMacro), GetCenterPos(), macro, tedmt_makro);
    if (confirmed) {
        {
            const TSetupGuard guard(this);
            FEDMacro->setText(macro);
        }
        source->SetPictureSourceMacro(macro);
        AfterMacroChange();
    }
    SetFocusToTreeView();
}

void TWFRM_VarPicture::SearchDocument()
{
    TWClass_PictureDataSource* source = Source();
    if (!source || FInDialog || !FBTADC->isEnabled())
        return;
    const QScopedValueRollback<bool> inDialog(FInDialog, true);
    if (!EditVarPictureADCDialog(*source, true))
        return;
    {
        const TSetupGuard guard(this);
        FEDMacro->setText(source->PictureSourceMacro());
    }
    AfterMacroChange();
}

void TWFRM_VarPicture::ChooseQuery()
{
    TWClass_PictureDataSource* source = Source();
    if (!source || ShowDisabled())
        return;
    QString caption = source->MacroDataSource();
    // Stored through the field's own change.
    if (SelectFrameQueryDialog(source, TWClass_PictureDataSource::PropMacroDataSource, GetCenterPos(), caption))
        FEDQuery->setText(caption);
}

bool TWFRM_VarPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDMacro && !FInDialog && !InSetup() && FEDMacro->isEnabled() && FieldEnteredByUser(event, true)) {
        QMetaObject::invokeMethod(
            this, [this] { ApplicationRunGuarded([this] { EditMacro(); }); }, Qt::QueuedConnection);
        if (event->type() == QEvent::MouseButtonPress)
            return true;
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}

void TWFRM_VarPicture::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMVarPictureDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FRBADC->setChecked(true);
    const QString automatic = LocalizedString(TextAutomatic);
    SetTableListEntry(QString::number(TextParamsImage) + u'\t' + automatic, FEDQuery, FLeg1);
    FEDMacro->setText(u"$LONGNAME$"_s);
    FCBLTRC->clear();
    FCBLTRC->addItem(automatic, 0);
    FCBLTRC->setCurrentIndex(0);
    EnableControls();
}
