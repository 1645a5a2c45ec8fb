/*
 * Holds two property frames for paper formats and the hooks that connect them to the system list.
 * TWFRM_PaperSize edits one format in centimetres or inches; it rescales the object's sides when
 * the unit changes, and FrameIsValid brings them back to centimetres. TWFRM_Graphic_PaperSizes
 * works on its own list, which PrepareWorkingList builds from the system's and the document's
 * formats. SetupEdits shows that list with ticks, and ItemChanged rebuilds the document's list
 * from the ticked entries. Hooks() keeps the one set of hooks that both this code and other frames
 * read.
 */
#include "graphics/documents/ui/TWFRM_PaperSize.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace TWFRMPaperSizeDetail {

constexpr double CentimetresPerInch = 2.54;
// The object model's code for "the selected object's name changed".
constexpr uint16_t ChangeName = 208;

} // namespace TWFRMPaperSizeDetail

TWFRM_PaperSize::TWFRM_PaperSize(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(240, 176);
    QWidget* panel = FindFramePanel();
    FLblName = new TBorlexLabel(panel);
    FLblName->setObjectName(u"lbl_Name"_s);
    FLblName->move(8, 4);
    FLblName->SetCaption(LocalizedString(1087));
    FTbxName = new TBorlexEdit(panel);
    FTbxName->setObjectName(u"tbx_Name"_s);
    FTbxName->setGeometry(8, 22, 224, 21);
    FLblUnit = new TBorlexLabel(panel);
    FLblUnit->setObjectName(u"lbl_Unit"_s);
    FLblUnit->move(8, 52);
    FLblUnit->SetCaption(LocalizedStringColon(1262));
    FRbtMetric = new TBorlexRadioButton(panel);
    FRbtMetric->setObjectName(u"rbt_Metric"_s);
    FRbtMetric->setText(LocalizedString(4333));
    FRbtMetric->move(80, 50);
    FRbtMetric->adjustSize();
    FRbtUs = new TBorlexRadioButton(panel);
    FRbtUs->setObjectName(u"rbt_Us"_s);
    FRbtUs->setText(LocalizedString(8857));
    FRbtUs->move(156, 50);
    FRbtUs->adjustSize();
    FTbxHeight = AddSpinEdit(u"Height"_s, 1051, TWClass_PaperSize::PropHeight, 80);
    FTbxWidth = AddSpinEdit(u"Width"_s, 1242, TWClass_PaperSize::PropWidth, 124);
    // The name goes into the object with every change of the text, so with each key typed, and not
    // only when the field is left.
    connect(FTbxName, &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex)
            return;
        FPropBorlex->SetPVString(TWClass_PaperSize::PropName, FTbxName->text());
        RefreshClassName();
        PropertyChange(TWFRMPaperSizeDetail::ChangeName);
    });
    connect(FRbtMetric, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SwitchUnit(true);
    });
    connect(FRbtUs, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            SwitchUnit(false);
    });
}

// Places a caption at top and its field 18 pixels below, so top 80 gives a field from 98 to 119
// and leaves room for the next caption at 124. The handler captures the field and its property
// ident, which lets SideChanged serve both sides.
TBorlexSpinEdit* TWFRM_PaperSize::AddSpinEdit(const QString& name, uint16_t caption, uint8_t ident, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(8, top);
    label->SetCaption(LocalizedStringColon(caption));
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(8, top + 18, 120, 21);
    edit->SetSpinValueType(vtFloat);
    connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit, ident] { SideChanged(edit, ident); });
    return edit;
}

void TWFRM_PaperSize::SetupEdits()
{
    using namespace TWFRMPaperSizeDetail;
    if (!FPropBorlex)
        return;
    FTbxName->setText(FPropBorlex->GetPVString(TWClass_PaperSize::PropName));
    FRbtMetric->setChecked(ShowMetric);
    FRbtUs->setChecked(!ShowMetric);
    // Decimals and limits are set before the values, so that these are taken under the limits of
    // the unit now shown. The range of 1 to 1000 cm becomes about 0.39 to 393.70 inches.
    for (TBorlexSpinEdit* edit : {FTbxHeight, FTbxWidth}) {
        edit->SetFloatDecimals(ShowMetric ? 1 : 2);
        edit->SetMinValue(ShowMetric ? 1 : 1 / CentimetresPerInch);
        edit->SetMaxValue(ShowMetric ? 1000 : 1000 / CentimetresPerInch);
    }
    // The object already holds the sides in the unit shown: 21 cm stands as about 8.2677 inches
    // and appears as 8.27. SideChanged ignores this rounded text during set-up, so switching back
    // without typing does not turn the rounding into a new size.
    FTbxHeight->SetValue(FPropBorlex->GetPVReal(TWClass_PaperSize::PropHeight));
    FTbxWidth->SetValue(FPropBorlex->GetPVReal(TWClass_PaperSize::PropWidth));
}

// While ShowMetric is false the object's numbers are inches, so they are converted before the
// check: 8.5 becomes 21.59. The frame then stays metric even if the base check fails, and a second
// call does not convert again.
bool TWFRM_PaperSize::FrameIsValid(bool showErrorMessage)
{
    // The object keeps centimetres; inches are a view of the frame only.
    if (!ShowMetric && FPropBorlex) {
        ScaleSides(TWFRMPaperSizeDetail::CentimetresPerInch);
        ShowMetric = true;
        RunSetupEdits();
    }
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

// ScaleSides must run exactly once for each change of ShowMetric; the comparison stops a signal
// for the unit already shown from scaling the sides again. The controls are set up last, since
// their limits and decimals depend on the new unit.
void TWFRM_PaperSize::SwitchUnit(bool metric)
{
    if (InSetup() || !FPropBorlex || metric == ShowMetric)
        return;
    ScaleSides(metric ? TWFRMPaperSizeDetail::CentimetresPerInch
                      : 1 / TWFRMPaperSizeDetail::CentimetresPerInch);
    ShowMetric = metric;
    RunSetupEdits();
}

// Multiplies the sides in the object itself, not just in the fields. FPropBorlex is not tested
// here, so callers must have done that.
void TWFRM_PaperSize::ScaleSides(double factor)
{
    for (const uint8_t ident : {TWClass_PaperSize::PropHeight, TWClass_PaperSize::PropWidth})
        FPropBorlex->SetPVReal(ident, FPropBorlex->GetPVReal(ident) * factor);
}

// An emptied field, as while a new number is being typed, writes nothing and the object keeps its
// last side. Other values are stored in the unit shown.
void TWFRM_PaperSize::SideChanged(TBorlexSpinEdit* edit, uint8_t ident)
{
    if (InSetup() || !FPropBorlex || edit->IsEmpty())
        return;
    FPropBorlex->SetPVReal(ident, edit->Value());
}

namespace TWFRMGraphicPaperSizesDetail {

constexpr uint16_t TextHelp = 8683;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextCm = 5304;
constexpr uint16_t TextOrientation = 8704;
constexpr uint16_t TextMissing = 8679;
constexpr uint16_t TextAdd = 8680;
constexpr uint16_t ChangeDocument = 293;
// Sizes are kept in centimetres with two decimals.
constexpr double SameSize = 0.005;

// Created on first use, so code that runs during static initialization finds a constructed object
// whatever the order of the source files.
TGraphicPaperSizesHooks& Hooks()
{
    static TGraphicPaperSizesHooks hooks;
    return hooks;
}

const TBorlexHookRegistration HooksRegistered(u"GraphicPaperSizesHooks",
                                              [] { return static_cast<bool>(Hooks().UserPaperSizes); });

QString Centimetres(double value)
{
    return QString::number(value, 'f', 2);
}

// Allows for rounding: 21.004 and 21.00 count as the same, 21.01 and 21.00 do not. Width is
// compared with width, so a format with its sides swapped is a different one unless it is square.
bool SameSides(const TWClass_PaperSize& a, const TWClass_PaperSize& b)
{
    return std::abs(a.Width() - b.Width()) < SameSize && std::abs(a.Height() - b.Height()) < SameSize;
}

} // namespace TWFRMGraphicPaperSizesDetail

// Returns the previous set, so a caller can put it back later. References obtained earlier from
// GraphicPaperSizesHooks see the new set, because the object itself stays in place.
TGraphicPaperSizesHooks SetGraphicPaperSizesHooks(TGraphicPaperSizesHooks hooks)
{
    return std::exchange(TWFRMGraphicPaperSizesDetail::Hooks(), std::move(hooks));
}

const TGraphicPaperSizesHooks& GraphicPaperSizesHooks()
{
    return TWFRMGraphicPaperSizesDetail::Hooks();
}

TWFRM_Graphic_PaperSizes::TWFRM_Graphic_PaperSizes(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicPaperSizesDetail;
    AlignClient = true;
    SetDesignSize(320, 320);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    FLBHelp = new TBorlexLabel(panel);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    layout->addWidget(FLBHelp);
    FList = new TBorlexListView(panel);
    FList->setObjectName(u"SizeList"_s);
    FList->setRootIsDecorated(false);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setColumnCount(3);
    FList->setHeaderHidden(false);
    const QString cm = LocalizedString(TextCm);
    FList->setHeaderLabels({LocalizedString(TextName), LocalizedString(TextWidth) + u' ' + cm,
                            LocalizedString(TextHeight) + u' ' + cm});
    FList->setColumnWidth(0, 80);
    FList->setColumnWidth(1, 50);
    FList->setColumnWidth(2, 50);
    layout->addWidget(FList, 1);
    FCBOrientation = new TBorlexCheckBox(panel);
    FCBOrientation->setObjectName(u"CBOrientation"_s);
    FCBOrientation->setText(LocalizedString(TextOrientation));
    SetControlIdent(FCBOrientation, TWClass_PageParams::PropQVC_AllowOrientationChange);
    layout->addWidget(FCBOrientation);
    FPNBottom = new TBorlexPanel(panel);
    FPNBottom->setObjectName(u"PNBottom"_s);
    auto* bottom = new QVBoxLayout(FPNBottom);
    bottom->setContentsMargins(0, 4, 0, 0);
    FLBMissing = new TBorlexLabel(FPNBottom);
    FLBMissing->setObjectName(u"LBMissing"_s);
    FLBMissing->setWordWrap(true);
    FLBMissing->SetCaption(LocalizedString(TextMissing));
    bottom->addWidget(FLBMissing);
    FBTAdd = new TBorlexButton(FPNBottom);
    FBTAdd->setObjectName(u"BTAdd"_s);
    FBTAdd->setText(LocalizedString(TextAdd));
    FBTAdd->setToolTip(LocalizedString(TextAdd));
    if (const TBorlexImageList* images = GlyphImages())
        FBTAdd->setIcon(images->Icon(int(GlyphI_Plus)));
    bottom->addWidget(FBTAdd);
    layout->addWidget(FPNBottom);
    FPNBottom->hide();

    connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        ApplicationRunGuarded([this, item, column] { ItemChanged(item, column); });
    });
    connect(FCBOrientation, &QCheckBox::toggled, this, [this] { OrientationChanged(); });
    connect(FBTAdd, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddPaperFormats(); }); });
}

// The list is a child widget and is destroyed only in the base class, after FPaperSizes is gone.
// Cutting its connections first keeps a late signal from reaching a handler that uses destroyed
// members.
TWFRM_Graphic_PaperSizes::~TWFRM_Graphic_PaperSizes()
{
    QObject::disconnect(FList, nullptr, this, nullptr);
}

TWClass_PaperSizes* TWFRM_Graphic_PaperSizes::DocumentSizes() const
{
    return dynamic_cast<TWClass_PaperSizes*>(FPropBorlex);
}

// The page is found as the parent of the document's list. If that list does not sit directly in a
// page, null comes back and SetupEdits leaves the frame's list empty.
TWClass_PageParams* TWFRM_Graphic_PaperSizes::PageParams() const
{
    return FPropBorlex ? dynamic_cast<TWClass_PageParams*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_Graphic_PaperSizes::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    PrepareWorkingList();
}

// Replaces the whole working list, leaving it empty when the page or the document's list is
// missing. Rows shown earlier carry indexes into the old list, so SetupEdits has to run before
// they are used again.
void TWFRM_Graphic_PaperSizes::PrepareWorkingList()
{
    using namespace TWFRMGraphicPaperSizesDetail;
    FPaperSizes = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    const TWClass_PageParams* params = PageParams();
    if (!params || !DocumentSizes())
        return;
    if (Hooks().UserPaperSizes)
        if (const TWClass_PaperSizes* user = Hooks().UserPaperSizes())
            for (qsizetype i = 0; i < user->PaperSizeCount(); ++i)
                if (const TWClass_PaperSize* size = user->PaperSize(i))
                    // A format of the system list belongs to no document.
                    static_cast<TWClass_PaperSize*>(FPaperSizes->AddClassCopyToCollection(size))->IsGraphicOnly =
                        false;
    // The document's own paper is marked on a copy: preparing the list never writes into the page.
    std::unique_ptr<TW_Borlex> own = params->PaperSize() ? params->PaperSize()->CreateCopy() : nullptr;
    FPaperSizes->PrepareForQVC(DocumentSizes(), static_cast<TWClass_PaperSize*>(own.get()));
}

void TWFRM_Graphic_PaperSizes::SetupEdits()
{
    using namespace TWFRMGraphicPaperSizesDetail;
    FList->clear();
    const TWClass_PageParams* params = PageParams();
    if (!params || !FPaperSizes)
        return;
    const TWClass_PaperSize* current = params->PaperSize();
    bool documentOnly = false;
    for (qsizetype i = 0; i < FPaperSizes->PaperSizeCount(); ++i) {
        const TWClass_PaperSize* size = FPaperSizes->PaperSize(i);
        if (!size)
            continue;
        auto* item = new QTreeWidgetItem(FList);
        // Keeps the index in FPaperSizes rather than the row number, as the two differ once a null
        // entry has been skipped. ItemChanged finds the format by it.
        item->setData(0, Qt::UserRole, qlonglong(i));
        // The item already belongs to the tree, so these setters emit itemChanged. ItemChanged
        // must ignore them through InSetup(): a name set before its tick would otherwise look like
        // a format just unticked.
        item->setText(0, size->Name());
        item->setText(1, Centimetres(size->Width()));
        item->setText(2, Centimetres(size->Height()));
        item->setCheckState(0, size->IsInGraphic() ? Qt::Checked : Qt::Unchecked);
        if (size->IsGraphicOnly) {
            documentOnly = true;
            if (const TBorlexImageList* images = GlyphImages())
                item->setIcon(0, images->Icon(int(GlyphI_InfoSmall)));
            item->setToolTip(0, LocalizedString(TextMissing));
        }
        // The layout's own format stays offered.
        if (current && SameSides(*size, *current))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
    FPNBottom->setVisible(documentOnly);
    FCBOrientation->setChecked(params->QVC_AllowOrientationChange());
}

// Records the tick in the working list, then empties the document's list and refills it with
// copies of the ticked entries in working order. The working list keeps the unticked formats, so
// they can be ticked again.
void TWFRM_Graphic_PaperSizes::ItemChanged(QTreeWidgetItem* item, int column)
{
    using namespace TWFRMGraphicPaperSizesDetail;
    TWClass_PaperSizes* document = DocumentSizes();
    const TWClass_PageParams* params = PageParams();
    if (InSetup() || column != 0 || !document || !params || !FPaperSizes)
        return;
    TWClass_PaperSize* size = FPaperSizes->PaperSize(item->data(0, Qt::UserRole).toLongLong());
    if (!size)
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    // itemChanged also reports new texts, icons and flags; an unchanged tick ends the handler
    // here.
    if (ticked == size->IsInGraphic())
        return;
    const TWClass_PaperSize* current = params->PaperSize();
    if (ShowDisabled() || (!ticked && current && SameSides(*size, *current))) {
        // Putting the tick back emits itemChanged once more, and the guard keeps that from
        // entering this handler again.
        const TSetupGuard guard(this);
        item->setCheckState(0, Qt::Checked);
        return;
    }
    size->SetIsInGraphic(ticked);
    document->Clear();
    for (qsizetype i = 0; i < FPaperSizes->PaperSizeCount(); ++i)
        if (const TWClass_PaperSize* offered = FPaperSizes->PaperSize(i); offered && offered->IsInGraphic())
            document->AddClassCopyToCollection(offered);
    PropertyChange(ChangeDocument);
}

void TWFRM_Graphic_PaperSizes::OrientationChanged()
{
    TWClass_PageParams* params = PageParams();
    if (InSetup() || !params)
        return;
    params->SetQVC_AllowOrientationChange(FCBOrientation->isChecked());
}

// After the hook has taken the working list, the list is built afresh from the system formats, so
// that stored ones can come back without the document-only mark. SetupEdits then shows the bottom
// panel only if a marked format remains.
void TWFRM_Graphic_PaperSizes::AddPaperFormats()
{
    using namespace TWFRMGraphicPaperSizesDetail;
    if (!FPaperSizes || ShowDisabled() || !Hooks().AddGraphicToUser)
        return;
    // A failed store raises its message here; the working list and the document stay as they are.
    Hooks().AddGraphicToUser(*FPaperSizes);
    PrepareWorkingList();
    RunSetupEdits();
}
