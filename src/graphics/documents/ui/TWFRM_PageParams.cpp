/*
 * Edits the paper of a page: a format picked from a list, sides entered in a dialog, the
 * orientation, a quick-setting tick, and saving the format to the system list.
 * SetPropertyClassObject marks the list as stale, SetupEdits refills it through FillList and shows
 * the paper, and the handlers that change the paper then bring the page's sizes into line through
 * SyncPageSize or RunSetupEdits. The paper holds centimetres as floating point, the page whole
 * hundredths of a centimetre. Filling the controls emits the same signals as a user's action, so
 * handlers test InSetup().
 */
#include "graphics/documents/ui/TWFRM_PageParams.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/documents/ui/TWFRM_PaperSize.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TWRF_PageSizes.h"
#include "graphics/elements/TW_PaperSize.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"

#include <QEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMPageParamsDetail {

constexpr uint16_t TextAvailableFormats = 8677;
constexpr uint16_t TextCustom = 4721;
constexpr uint16_t TextPaperSize = 1047;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextHeight = 1051;
constexpr uint16_t TextSaveFormat = 8675;
constexpr uint16_t TextQuickSetting = 3623;
constexpr uint16_t TextOrientation = 1048;
constexpr uint16_t TextPortrait = 1052;
constexpr uint16_t TextLandscape = 1053;
constexpr uint16_t TextSystemLocked = 8689;
constexpr uint16_t TextUserDefined = 1219;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextNameInUse = 1036;

constexpr uint16_t ChangePageSize = 263;
constexpr uint16_t ChangeDocument = 293;

// Without a configuration, or without its system part, nothing restricts the change and the answer
// is yes; otherwise SystemEdit() decides.
bool SystemObjectsMayChange()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return !config || !config->ConfigSystem() || config->ConfigSystem()->SystemEdit();
}

QString Centimetres(double value)
{
    return Ext_FloatToStrFixed(value, 2);
}

} // namespace TWFRMPageParamsDetail

TWFRM_PageParams::TWFRM_PageParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPageParamsDetail;
    SetDesignSize(300, 268);
    QWidget* panel = FindFramePanel();
    auto* formats = new TBorlexLabel(panel);
    formats->setObjectName(u"lbl_PaperSizes"_s);
    formats->move(8, 6);
    formats->SetCaption(LocalizedStringColon(TextAvailableFormats));
    FDdlPaperSizes = new TBorlexCBDropDownList(panel);
    FDdlPaperSizes->setObjectName(u"ddl_PaperSizes"_s);
    FDdlPaperSizes->setGeometry(8, 22, 284, 22);
    FCbxUserDefined = new TBorlexCheckBox(panel);
    FCbxUserDefined->setObjectName(u"cbx_UserDefined"_s);
    FCbxUserDefined->AutoDimension(8, 50, 200, LocalizedString(TextCustom));

    FGBUser = new TBorlexGroupBox(panel);
    FGBUser->setObjectName(u"GBUser"_s);
    FGBUser->setTitle(LocalizedString(TextPaperSize));
    FGBUser->setGeometry(4, 72, 292, 100);
    const auto side = [this](const char16_t* labelName, const char16_t* editName, uint16_t caption, int top) {
        auto* label = new TBorlexLabel(FGBUser);
        label->setObjectName(QString::fromUtf16(labelName));
        label->move(8, top + 3);
        label->SetCaption(LocalizedStringColon(caption));
        auto* edit = new TBorlexEdit(FGBUser);
        edit->setObjectName(QString::fromUtf16(editName));
        edit->setGeometry(100, top, 80, 21);
        edit->setAlignment(Qt::AlignRight);
        // Never typed into: entering opens the size dialog.
        edit->setReadOnly(true);
        edit->installEventFilter(this);
        auto* unit = new TBorlexLabel(FGBUser);
        unit->setObjectName(QString::fromUtf16(editName) + u"Unit"_s);
        unit->move(186, top + 3);
        unit->SetCaption(u"cm"_s);
        return edit;
    };
    FEDX = side(u"LBB", u"EDX", TextWidth, 20);
    FEDY = side(u"LBH", u"EDY", TextHeight, 44);
    FBtnAddToSystem = new TBorlexSpeedButton(FGBUser);
    FBtnAddToSystem->setObjectName(u"btn_AddToSystem"_s);
    // Asked once per frame. The button's hint, SetEnabledStates and AddToSystem rely on the stored
    // answer, so a right changed later shows only in a newly built frame.
    FSystemEdit = SystemObjectsMayChange();
    // Storing a format can throw, and an exception must not leave a Qt slot, hence the guarded
    // call.
    FBtnAddToSystem->BorlexSetup(8, 70, 0, 0, FSystemEdit ? TextSaveFormat : TextSystemLocked, GlyphI_Save, [this] {
        if (!InSetup())
            ApplicationRunGuarded([this] { AddToSystem(); });
    });
    auto* saveLabel = new TBorlexLabel(FGBUser);
    saveLabel->setObjectName(u"lbl_AddToSystem"_s);
    saveLabel->move(38, 75);
    saveLabel->SetCaption(LocalizedString(TextSaveFormat));

    FCbxAsQuicksetting = new TBorlexCheckBox(panel);
    FCbxAsQuicksetting->setObjectName(u"cbx_AsQuicksetting"_s);
    FCbxAsQuicksetting->AutoDimension(8, 180, 260, LocalizedString(TextQuickSetting));
    SetControlIdent(FCbxAsQuicksetting, TWClass_PageParams::PropAllowQuickConfig);
    auto* align = new TBorlexGroupBox(panel);
    align->setObjectName(u"GBAlign"_s);
    align->setTitle(LocalizedString(TextOrientation));
    align->setGeometry(4, 204, 292, 56);
    FRbtAlignPortrait = new TBorlexRadioButton(align);
    FRbtAlignPortrait->setObjectName(u"rbt_AlignPortrait"_s);
    FRbtAlignPortrait->setText(LocalizedString(TextPortrait));
    FRbtAlignPortrait->move(8, 24);
    FRbtAlignPortrait->adjustSize();
    FRbtAlignLandscape = new TBorlexRadioButton(align);
    FRbtAlignLandscape->setObjectName(u"rbt_AlignLandscape"_s);
    FRbtAlignLandscape->setText(LocalizedString(TextLandscape));
    FRbtAlignLandscape->move(150, 24);
    FRbtAlignLandscape->adjustSize();

    connect(FDdlPaperSizes, &QComboBox::currentIndexChanged, this, [this](int index) { FormatChosen(index); });
    connect(FCbxUserDefined, &QCheckBox::toggled, this, [this] {
        if (!InSetup())
            SetEnabledStates();
    });
    connect(FCbxAsQuicksetting, &QCheckBox::toggled, this, [this](bool checked) { QuickSettingChanged(checked); });
    // A switch emits toggled from both buttons. Reacting only to the one that became checked gives
    // one OrientationChosen per switch.
    connect(FRbtAlignPortrait, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OrientationChosen(false);
    });
    connect(FRbtAlignLandscape, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OrientationChosen(true);
    });
}

TWFRM_PageParams::~TWFRM_PageParams() = default;

TWClass_PageParams* TWFRM_PageParams::Params() const
{
    return dynamic_cast<TWClass_PageParams*>(FPropBorlex);
}

TWClass_PaperSize* TWFRM_PageParams::Paper() const
{
    TWClass_PageParams* params = Params();
    return params ? params->PaperSize() : nullptr;
}

// Params() reads FPropBorlex, so the base class takes the new object first. Clearing
// FIsInitialized makes the next SetupEdits rebuild the list for the new page, and the present size
// and paper are recorded as the old ones before an edit can change them.
void TWFRM_PageParams::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FIsInitialized = false;
    if (TWClass_PageParams* params = Params()) {
        params->OldPageSizeX = params->PageSizeX();
        params->OldPageSizeY = params->PageSizeY();
        params->SetOldPaperSize();
    }
}

// Rebuilds the list from copies of the system formats, then hands PrepareForQVC the document's
// formats and a copy of the page's own. A row number in the drop-down equals an index in
// FPaperSizes, which SetupEdits and FormatChosen depend on, so neither may be sorted or filtered
// alone.
void TWFRM_PageParams::FillList()
{
    TWClass_PageParams* params = Params();
    FPaperSizes = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    if (!params)
        return;
    const TGraphicPaperSizesHooks& hooks = GraphicPaperSizesHooks();
    if (hooks.UserPaperSizes)
        if (const TWClass_PaperSizes* system = hooks.UserPaperSizes())
            for (qsizetype i = 0; i < system->PaperSizeCount(); ++i)
                if (const TWClass_PaperSize* size = system->PaperSize(i))
                    FPaperSizes->AddClassCopyToCollection(size);
    // The page's own paper is completed on a copy: filling the list never writes into the page.
    std::unique_ptr<TW_Borlex> own = params->PaperSize() ? params->PaperSize()->CreateCopy() : nullptr;
    FPaperSizes->PrepareForQVC(params->PaperSizes(), static_cast<TWClass_PaperSize*>(own.get()));
    // Filling a combo box emits currentIndexChanged, as the first item added to an empty box
    // becomes current. FillList also runs outside set-up, from EnterSize and AddToSystem, where
    // FormatChosen would then assign that first format to the page.
    const TSetupGuard guard(this);
    FDdlPaperSizes->clear();
    for (qsizetype i = 0; i < FPaperSizes->PaperSizeCount(); ++i)
        FDdlPaperSizes->addItem(FPaperSizes->PaperSize(i)->Name());
    FIsInitialized = true;
}

// Showing the page can also write to it: the paper takes over the name of the listed format with
// its ident, and SyncPageSize corrects page sizes that differ. These writes happen only on a
// difference.
void TWFRM_PageParams::SetupEdits()
{
    using namespace TWFRMPageParamsDetail;
    TWClass_PageParams* params = Params();
    TWClass_PaperSize* paper = Paper();
    if (!params || !paper)
        return;
    if (!FIsInitialized)
        FillList();
    // A paper that is not listed gives a negative index; the drop-down then shows no selection and
    // the paper keeps its name.
    const qsizetype index = FPaperSizes->GetIndexByIdent(paper->Ident());
    FDdlPaperSizes->setCurrentIndex(int(index));
    if (index >= 0 && paper->Name() != FPaperSizes->PaperSize(index)->Name())
        paper->SetName(FPaperSizes->PaperSize(index)->Name());
    FCbxUserDefined->setChecked(paper->IsUserDefined());
    FCbxAsQuicksetting->setChecked(params->AllowQuickConfig());
    (paper->IsLandscape() ? FRbtAlignLandscape : FRbtAlignPortrait)->setChecked(true);
    SyncPageSize();
    SetEnabledStates();
}

// The user-defined tick decides between two ways of choosing: unticked leaves the drop-down
// usable, ticked the size fields and, if FSystemEdit allows it, the save button. Without a paper
// or in a disabled frame none of the four can be used.
void TWFRM_PageParams::SetEnabledStates()
{
    const bool writable = Paper() && !ShowDisabled();
    const bool custom = FCbxUserDefined->isChecked();
    FDdlPaperSizes->setEnabled(writable && !custom);
    FEDX->setEnabled(writable && custom);
    FEDY->setEnabled(writable && custom);
    FBtnAddToSystem->setEnabled(writable && custom && FSystemEdit);
}

void TWFRM_PageParams::SyncPageSize()
{
    using namespace TWFRMPageParamsDetail;
    TWClass_PageParams* params = Params();
    TWClass_PaperSize* paper = Paper();
    if (!params || !paper)
        return;
    // Written only where they differ: a page that already agrees stays untouched.
    const int32_t x = int32_t(std::lround(paper->Width() * 100.0));
    // Rounds to the nearest hundredth because a product may land just below the whole number,
    // which a plain cast would cut off: a height of 29.7 must give 2970, not 2969.
    const int32_t y = int32_t(std::lround(paper->Height() * 100.0));
    if (params->PageSizeX() != x)
        params->SetPageSizeX(x);
    if (params->PageSizeY() != y)
        params->SetPageSizeY(y);
    const TSetupGuard guard(this);
    FEDX->setText(Centimetres(paper->Width()));
    FEDY->setText(Centimetres(paper->Height()));
    if (!paper->IsInGraphic())
        paper->SetIsInGraphic(true);
}

void TWFRM_PageParams::FormatChosen(int index)
{
    TWClass_PaperSize* paper = Paper();
    if (InSetup() || !paper || !FPaperSizes || ShowDisabled())
        return;
    const TWClass_PaperSize* chosen = FPaperSizes->PaperSize(index);
    if (!chosen)
        return;
    paper->AssignClass(chosen);
    // The orientation ticked in the frame is applied after the assignment, so that the values
    // taken from the list entry cannot override it. SyncPageSize then reads the resulting sides.
    paper->SetPageAlign(FRbtAlignLandscape->isChecked());
    SyncPageSize();
    PropertyChange(TWFRMPageParamsDetail::ChangePageSize);
}

void TWFRM_PageParams::OrientationChosen(bool landscape)
{
    TWClass_PaperSize* paper = Paper();
    if (InSetup() || !paper || ShowDisabled())
        return;
    if (!paper->SetPageAlign(landscape))
        return;
    SyncPageSize();
    PropertyChange(TWFRMPageParamsDetail::ChangePageSize);
}

void TWFRM_PageParams::QuickSettingChanged(bool checked)
{
    TWClass_PageParams* params = Params();
    if (InSetup() || !params || ShowDisabled())
        return;
    params->SetAllowQuickConfig(checked);
    if (checked && params->PaperSizes())
        params->PaperSizes()->AddGraphicPaperSize(params->PaperSize());
    // The list of quick-setting formats is a node of its own only while they are offered.
    params->TreeViewUI_DeleteChildNodes();
    params->TreeViewUI_AddChildNodes();
    PropertyChange(TWFRMPageParamsDetail::ChangeDocument);
}

// Gives the dialog the page's sizes in hundredths of a centimetre and writes a confirmed result to
// the paper in centimetres, so 2100 becomes 21.0. Sides that match a listed format clear the
// user-defined flag; other sides become the document's single user-defined format. Cancelling
// changes only the focus.
void TWFRM_PageParams::EnterSize(int field)
{
    using namespace TWFRMPageParamsDetail;
    TWClass_PageParams* params = Params();
    TWClass_PaperSize* paper = Paper();
    if (!params || !paper || ShowDisabled() || FInDialog)
        return;
    // While one dialog is open, a FocusIn on the fields or a call still in the queue must not open
    // a second.
    FInDialog = true;
    int32_t x = params->PageSizeX();
    int32_t y = params->PageSizeY();
    const bool changed = EditPageSizeDialog(x, y, field, FGBUser->mapToGlobal(QPoint(5, 20)));
    FInDialog = false;
    if (changed) {
        paper->SetHeight(y / 100.0);
        paper->SetWidth(x / 100.0);
        // The list still dates from before the dialog. On a match no name is set here, because
        // SetupEdits takes it from the listed format.
        if (FPaperSizes && FPaperSizes->GetIndexByIdent(paper->Ident()) >= 0) {
            paper->SetIsUserDefined(false);
        } else {
            paper->SetIsUserDefined(true);
            paper->SetName(LocalizedString(TextUserDefined));
            // One size of one's own: a second one replaces the first.
            if (TWClass_PaperSizes* own = params->PaperSizes()) {
                // Runs from the end so that removing an entry does not move those still to be
                // checked.
                for (qsizetype i = own->PaperSizeCount() - 1; i >= 0; --i)
                    if (own->PaperSize(i) && own->PaperSize(i)->Name() == LocalizedString(TextUserDefined))
                        own->FreeI(own->PaperSize(i));
                own->AddClassCopyToCollection(paper);
            }
        }
        // Once FIsInitialized is set, SetupEdits keeps the existing entries, so the list has to be
        // refilled before the controls are set again.
        FillList();
        PropertyChange(ChangePageSize);
        RunSetupEdits();
    }
    // Needed after cancelling too: focus left on the field would open the dialog again with the
    // next FocusIn, for instance when the window is activated.
    SetFocusToTreeView();
}

void TWFRM_PageParams::AddToSystem()
{
    using namespace TWFRMPageParamsDetail;
    TWClass_PageParams* params = Params();
    TWClass_PaperSize* paper = Paper();
    const TGraphicPaperSizesHooks& hooks = GraphicPaperSizesHooks();
    if (!params || !paper || ShowDisabled() || !FSystemEdit || !hooks.AddGraphicToUser)
        return;
    QString name = paper->Name();
    const QPoint at = FGBUser->mapToGlobal(QPoint(0, FBtnAddToSystem->y()));
    if (!EditStringDialog(name, LocalizedStringColon(TextName), true, 0, at))
        return;
    // Case is ignored, so "a4" is refused when "A4" is listed. The page's own format counts too if
    // it is listed under the entered name.
    for (qsizetype i = 0; FPaperSizes && i < FPaperSizes->PaperSizeCount(); ++i)
        if (FPaperSizes->PaperSize(i)->Name().compare(name, Qt::CaseInsensitive) == 0) {
            const QPoint centre = GetCenterPos();
            MessageBoxTextAt(LocalizedStringFmt(TextNameInUse, {TWVariant(name)}), LocalizedString(TextSaveFormat),
                             mtError, centre.x(), centre.y());
            return;
        }
    // Stored first: a failed store raises its message and leaves the page as it was.
    auto single = TW_Borlex::CreateRoot<TWClass_PaperSizes>();
    auto* stored = static_cast<TWClass_PaperSize*>(single->AddClassCopyToCollection(paper));
    stored->SetName(name);
    stored->SetIsUserDefined(false);
    stored->IsGraphicOnly = true;
    hooks.AddGraphicToUser(*single);
    paper->SetName(name);
    paper->SetIsUserDefined(false);
    // The document's list may hold its own copy of this format. It is found by its sides and
    // renamed separately, so that the page and the list show the same name.
    if (TWClass_PaperSizes* own = params->PaperSizes())
        if (TWClass_PaperSize* same = own->Find(paper->Width(), paper->Height()))
            same->SetName(name);
    FillList();
    RunSetupEdits();
    PropertyChange(ChangeDocument);
}

// Shows a sample of 21.00 by 29.70 cm in disabled fields. Only the text is set; the paper is not
// touched.
void TWFRM_PageParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMPageParamsDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDX->setText(Centimetres(21.0));
    FEDY->setText(Centimetres(29.7));
    FEDX->setEnabled(false);
    FEDY->setEnabled(false);
}

bool TWFRM_PageParams::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == FEDX || watched == FEDY) && event->type() == QEvent::FocusIn && !InSetup() && !FInDialog &&
        Paper() && !ShowDisabled()) {
        const int field = watched == FEDX ? 1 : 2;
        // Opened after the focus change has ended: the dialog takes the focus itself.
        QMetaObject::invokeMethod(this, [this, field] { EnterSize(field); }, Qt::QueuedConnection);
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
