/*
 * Shows one layer of a ground description, a main layer or a sub-layer, in one set of controls.
 * SetPropertyClassObject finds out which kind it is, makes the editor object and has Arrange show
 * and place the panels. SetupEdits then fills the controls from the view that Fill returns, and
 * the handlers store input through the editor's setters. Depths, the at or from/to choice, the
 * interbedding code and a generated description go through Changed, which reloads the page; the
 * remaining inputs are stored without a reload.
 */
#include "geotechnics/ui/TWFRM_UGL_Layer.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMUGLLayerDetail {

constexpr uint16_t TextAt = 1584;
constexpr uint16_t TextFrom = 1149;
constexpr uint16_t TextTo = 1150;
constexpr uint16_t TextGroundUnit = 5984;
constexpr uint16_t TextUnitSymbol = 2073;
constexpr uint16_t TextXMLFilter = 8408;
constexpr uint16_t TextInterbedding = 5833;
constexpr uint16_t TextGenerate = 5844;
constexpr uint16_t TextChecked = 5893;
constexpr uint16_t TextDebugXML = 11401;
constexpr uint16_t TextPlot = 5879;
constexpr uint16_t TextTransparent = 5881;
constexpr uint16_t TextInvalidInterbedding = 5864;
constexpr uint16_t TextInputControl = 1635;
constexpr uint16_t ChangeCode = 296;
constexpr int Width = 390;

TBorlexLabel* Label(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

// Makes an edit for a depth from 0 to 15000 that steps by 1. The two decimals are a start value,
// which Arrange replaces with those of the layer's view.
TBorlexSpinEdit* DepthEdit(QWidget* parent, const QString& name, int left, int top)
{
    auto* edit = new TBorlexSpinEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, 90, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(2);
    edit->SetMinValue(0);
    edit->SetMaxValue(15000);
    edit->SetIncrement(1);
    return edit;
}

TBorlexPanel* Panel(QWidget* parent, const QString& name)
{
    auto* panel = new TBorlexPanel(parent);
    panel->setObjectName(name);
    return panel;
}

TBorlexButton* Button(QWidget* parent, const QString& name, uint16_t text, const QIcon& icon)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    // Text number 0 means no caption and no tool tip; the caller then sets its own, as for the XML
    // button with its ellipsis.
    if (text != 0) {
        button->setText(LocalizedString(text));
        button->setToolTip(LocalizedString(text));
    }
    button->setIcon(icon);
    return button;
}

} // namespace TWFRMUGLLayerDetail

TWFRM_UGL_Layer::TWFRM_UGL_Layer(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMUGLLayerDetail;
    SetDesignSize(Width, 330);
    QWidget* frame = FindFramePanel();
    FPNDepth = Panel(frame, u"PNDepth"_s);
    FPNSub = Panel(FPNDepth, u"PNSub"_s);
    FRBAt = new TBorlexRadioButton(FPNSub);
    FRBAt->setObjectName(u"RBAt"_s);
    FRBAt->setText(LocalizedString(TextAt).toLower());
    FRBAt->setGeometry(4, 2, 110, 20);
    FRBFromTo = new TBorlexRadioButton(FPNSub);
    FRBFromTo->setObjectName(u"RBFromTo"_s);
    FRBFromTo->setText(LocalizedString(TextFrom) + u'/' + LocalizedString(TextTo));
    FRBFromTo->setGeometry(4, 24, 110, 20);
    FPNFrom = Panel(FPNDepth, u"PNFrom"_s);
    FLBFrom = Label(FPNFrom, u"LBFrom"_s, LocalizedStringColon(TextFrom), 4, 4);
    // FEDOK holds the top of the layer and FEDUK, below, the bottom.
    FEDOK = DepthEdit(FPNFrom, u"EDOK"_s, 4, 22);
    // The labels behind the depths stay empty until SetupEdits knows the unit of length.
    FLBm2 = Label(FPNFrom, u"LBm2"_s, QString(), 98, 25);
    FPNTo = Panel(FPNDepth, u"PNTo"_s);
    FLBTo = Label(FPNTo, u"LBTo"_s, LocalizedStringColon(TextTo), 4, 4);
    FEDUK = DepthEdit(FPNTo, u"EDUK"_s, 4, 22);
    FLBm1 = Label(FPNTo, u"LBm1"_s, QString(), 98, 25);
    FPNGUnit = Panel(FPNDepth, u"PNGUnit"_s);
    FLBGUnit = Label(FPNGUnit, u"LBGUnit"_s, LocalizedStringColon(TextGroundUnit), 4, 25);
    FEDGroundUnit = new TBorlexEdit(FPNGUnit);
    FEDGroundUnit->setObjectName(u"EDGroundUnit"_s);
    // The edit 7 pixels right of its label, the unit symbol 15 pixels right of the edit.
    FEDGroundUnit->setGeometry(4 + FLBGUnit->sizeHint().width() + 7, 22, 100, 21);
    // right() is the last pixel inside the edit. With a label 60 wide the edit starts at 4 + 60 +
    // 7 = 71 and ends at 170, so this label starts at 185.
    FLBUSYM = Label(FPNGUnit, u"LBUSYM"_s, LocalizedStringColon(TextUnitSymbol),
                    FEDGroundUnit->geometry().right() + 15, 25);
    FEDUnitSymbol = new TBorlexButtonEdit(FPNGUnit);
    FEDUnitSymbol->setObjectName(u"EDUnitSymbol"_s);
    FEDUnitSymbol->SetCodeSearchButton();
    FEDUnitSymbol->setGeometry(FLBUSYM->x() + FLBUSYM->sizeHint().width() + 7, 22, 80, 21);

    FPNInterbedding = Panel(frame, u"PNInterbedding"_s);
    FLB3 = Label(FPNInterbedding, u"LB3"_s, LocalizedStringColon(TextInterbedding), 4, 4);
    FEDInter = new TBorlexButtonEdit(FPNInterbedding);
    FEDInter->setObjectName(u"EDInter"_s);
    FEDInter->SetCodeSearchButton();
    FEDInter->setMaxLength(100);
    FEDInter->setGeometry(4, 22, Width - 8, 21);

    FPNDescription = Panel(frame, u"PNDescription"_s);
    FBTDesc = Button(FPNDescription, u"BTDesc"_s, TextGenerate, BorlexStandardIcon(style(), QStyle::SP_BrowserReload));
    FBTDesc->setGeometry(4, 4, 188, 25);
    FBTUser =
        Button(FPNDescription, u"BTUser"_s, TextChecked, BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton));
    FBTUser->setGeometry(196, 4, 188, 25);
    FLBAuto = Label(FPNDescription, u"LBAuto"_s, QString(), 4, 34);
    FBTXML = Button(FPNDescription, u"BTXML"_s, 0, BorlexStandardIcon(style(), QStyle::SP_FileIcon));
    FBTXML->setText(LocalizedStringEllipsis(TextDebugXML));
    FBTXML->setToolTip(LocalizedStringEllipsis(TextDebugXML));
    FBTXML->setGeometry(284, 30, 100, 22);
    // Only for those who edit the ground-description configuration.
    const TWClass_BorlexConfigSystem* system = BorlexConfig() ? BorlexConfig()->ConfigSystem() : nullptr;
    // A missing configuration or system object hides the button just as a missing permission does.
    FBTXML->setVisible(system && system->SystemEdit() && system->EditUGLConfig());
    FMDescription = new TBorlexMemo(FPNDescription);
    FMDescription->setObjectName(u"MDescription"_s);
    FMDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    FPNSubLayerOptions = Panel(frame, u"PNSubLayerOptions"_s);
    FCBPlotToGraphic = new TBorlexCheckBox(FPNSubLayerOptions);
    FCBPlotToGraphic->setObjectName(u"CBPlotToGraphic"_s);
    FCBPlotToGraphic->setText(LocalizedString(TextPlot));
    FCBPlotToGraphic->setGeometry(4, 4, 190, 20);
    FCBTransparentGraphic = new TBorlexCheckBox(FPNSubLayerOptions);
    FCBTransparentGraphic->setObjectName(u"CBTransparentGraphic"_s);
    FCBTransparentGraphic->setText(LocalizedString(TextTransparent));
    FCBTransparentGraphic->setGeometry(196, 4, 190, 20);

    // Wraps a handler so that it runs under ApplicationRunGuarded, and not at all during setup or
    // without an editor object. The inner lambda accepts and drops whatever arguments a signal
    // brings, so the same wrapper fits clicked(bool), textEdited(QString) and editingFinished().
    // Both tests are made when the signal arrives, not when it is connected.
    const auto guarded = [this](auto work) {
        return [this, work](auto&&...) {
            if (!InSetup() && FEditor)
                ApplicationRunGuarded([&] { work(); });
        };
    };
    connect(FRBAt, &QRadioButton::clicked, this, guarded([this] {
                FEditor->SetAt(true);
                Changed();
            }));
    connect(FRBFromTo, &QRadioButton::clicked, this, guarded([this] {
                FEditor->SetAt(false);
                Changed();
            }));
    // Depths are taken when the field is left or Enter is pressed, because a half-typed number
    // such as the 1 of 12.5 would otherwise be stored and the page reloaded.
    connect(FEDOK, &QAbstractSpinBox::editingFinished, this, guarded([this] { DepthLeft(FEDOK); }));
    connect(FEDUK, &QAbstractSpinBox::editingFinished, this, guarded([this] { DepthLeft(FEDUK); }));
    connect(FEDGroundUnit, &QLineEdit::textEdited, this, guarded([this] {
                FEditor->SetGroundUnit(FEDGroundUnit->text());
                // The change is reported without a reload, which keeps the user's typing
                // undisturbed.
                PropertyChange(ChangeCode);
            }));
    connect(FEDInter, &QLineEdit::textEdited, this, guarded([this] { InterbeddedTyped(); }));
    // Not wrapped in guarded, as the search itself may also run during setup; just the storing
    // further down is held back then.
    FEDInter->OnButtonClick = [this](QObject*) {
        if (!FEditor)
            return;
        ApplicationRunGuarded([this] {
            QString text = FEDInter->text();
            // selectionStart is -1 without a selection, and the caret takes its place. With the
            // caret at 3 and nothing selected, the search gets start 3 and length 0.
            int start = FEDInter->selectionStart() < 0 ? FEDInter->cursorPosition() : FEDInter->selectionStart();
            int length = static_cast<int>(FEDInter->selectedText().size());
            // The search changes text, start and length in place. On false they are dropped and
            // the edit keeps its content.
            if (!FEditor->QueryInterbedded(text, start, length))
                return;
            FEDInter->setText(text);
            FEDInter->setSelection(start, length);
            // setText does not fire textEdited, so a code from the search has to be passed on by
            // hand.
            if (!InSetup())
                InterbeddedTyped();
        });
    };
    connect(FEDUnitSymbol, &QLineEdit::textEdited, this, guarded([this] {
                // Codes are upper case; the caret stays where it was.
                const int caret = FEDUnitSymbol->cursorPosition();
                if (FEDUnitSymbol->text() != FEDUnitSymbol->text().toUpper()) {
                    TSetupGuard guard(this);
                    FEDUnitSymbol->setText(FEDUnitSymbol->text().toUpper());
                    FEDUnitSymbol->setCursorPosition(caret);
                }
                FEditor->SetGroundUnitSymbol(FEDUnitSymbol->text());
                PropertyChange(ChangeCode);
            }));
    FEDUnitSymbol->OnButtonClick = [this](QObject*) {
        if (!FEditor)
            return;
        ApplicationRunGuarded([this] {
            QString text = FEDUnitSymbol->text();
            if (!FEditor->QueryUnitSymbol(text))
                return;
            // As with the interbedding code, setText fires no textEdited, so the symbol is stored
            // explicitly below.
            FEDUnitSymbol->setText(text.toUpper());
            if (InSetup())
                return;
            FEditor->SetGroundUnitSymbol(FEDUnitSymbol->text());
            PropertyChange(TWFRMUGLLayerDetail::ChangeCode);
        });
    };
    connect(FBTXML, &QPushButton::clicked, this, guarded([this] { WriteDebugXML(); }));
    // textChanged also fires when SetupEdits loads the memo; the setup test in guarded keeps that
    // from being stored as the user's own description.
    connect(FMDescription, &QPlainTextEdit::textChanged, this, guarded([this] {
                FEditor->SetDescription(FMDescription->toPlainText());
                // A new Fill after storing gives the label and the button that match the typed
                // text. The memo itself is not touched.
                ShowState(FEditor->Fill());
                PropertyChange(ChangeCode);
            }));
    connect(FCBPlotToGraphic, &QCheckBox::clicked, this, guarded([this] {
                FEditor->SetPlotToGraphic(FCBPlotToGraphic->isChecked());
                PropertyChange(ChangeCode);
            }));
    connect(FCBTransparentGraphic, &QCheckBox::clicked, this, guarded([this] {
                FEditor->SetTransparentGraphic(FCBTransparentGraphic->isChecked());
                PropertyChange(ChangeCode);
            }));
    connect(FBTDesc, &QPushButton::clicked, this, guarded([this] {
                // False means there is no new description to show, so the page stays as it is.
                if (FEditor->Generate())
                    Changed();
            }));
    connect(FBTUser, &QPushButton::clicked, this, guarded([this] {
                FEditor->Checked();
                // The view is read again after Checked, so the button disappears if no check is
                // due any more.
                ShowState(FEditor->Fill());
            }));
}

// Binds the page to a layer. An object that is not a TWClass_UGL_Layer is treated as a sub-layer,
// and a null object leaves the page without parents and editor.
void TWFRM_UGL_Layer::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    FIsMainLayer = dynamic_cast<TWClass_UGL_Layer*>(object) != nullptr;
    FParentLayerData = object ? UGL_FindParent<TWClass_UGL_LayerData>(object) : nullptr;
    FParentUGL_Borehole = object ? UGL_FindParent<TWClass_UGL_Borehole>(object) : nullptr;
    FEditor = object ? std::make_unique<TUGLLayerEditor>(object) : nullptr;
    // The editor and the parents are set before the base class is called, because SetupEdits does
    // nothing without them.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    Arrange();
}

// Shows and places the panels for the kind of layer and sets the number format of the depths. It
// needs the editor's view but fills in no values; that is left to SetupEdits.
void TWFRM_UGL_Layer::Arrange()
{
    using namespace TWFRMUGLLayerDetail;
    if (!FEditor)
        return;
    const TUGLLayerView view = FEditor->Fill();
    // Main layers: the bottom at the left edge, then the ground unit (not for samples).
    FPNSub->setVisible(!FIsMainLayer);
    FPNFrom->setVisible(!FIsMainLayer);
    FPNGUnit->setVisible(FIsMainLayer && !view.SampleDescription);
    // Whether a sample is described need not be tested here: both controls sit on FPNGUnit, which
    // is hidden for samples.
    const bool unitSymbols = FIsMainLayer && FEditor->UnitSymbolDictionary();
    FLBUSYM->setVisible(unitSymbols);
    FEDUnitSymbol->setVisible(unitSymbols);
    // The code search of the interbedding code needs its loaded list.
    FEDInter->Button()->setEnabled(FEditor->InterbeddedDictionary() != nullptr);
    FPNSubLayerOptions->setVisible(!FIsMainLayer);
    // left is the next free position in the depth row. A sub-layer has its bottom at 120 + 130 =
    // 250; a main layer has it at 0 and its ground unit at 130, with 390 - 130 = 260 pixels of
    // width.
    int left = 0;
    if (!FIsMainLayer) {
        FPNSub->setGeometry(left, 0, 120, 48);
        left += 120;
        FPNFrom->setGeometry(left, 0, 130, 48);
        left += 130;
    }
    FPNTo->setGeometry(left, 0, 130, 48);
    left += 130;
    FPNGUnit->setGeometry(left, 0, Width - left, 48);
    FPNDepth->setGeometry(0, 0, Width, 48);
    FPNInterbedding->setGeometry(0, 50, Width, 48);
    // The options row takes its height from the description. A sub-layer has 330 - 100 - 28 = 202
    // pixels for it, a main layer 230.
    const int optionsHeight = FIsMainLayer ? 0 : 28;
    FPNDescription->setGeometry(0, 100, Width, 330 - 100 - optionsHeight);
    // 58 is the 54 pixels above the memo plus a margin of 4 below, which leaves 202 - 58 = 144
    // pixels for a sub-layer.
    FMDescription->setGeometry(4, 54, Width - 8, FPNDescription->height() - 58);
    FPNSubLayerOptions->setGeometry(0, 330 - optionsHeight, Width, optionsHeight);
    // Sample lengths in an SI system are whole centimetres.
    const int decimals = view.WholeNumbers ? 0 : view.Decimals;
    // Whole numbers apply to the bottom depth alone. If the view has WholeNumbers and 2 decimals,
    // FEDUK becomes an integer edit with 0 decimals and FEDOK stays a float edit with 2.
    for (TBorlexSpinEdit* edit : {FEDOK, FEDUK}) {
        edit->SetSpinValueType(view.WholeNumbers && edit == FEDUK ? vtInteger : vtFloat);
        edit->SetFloatDecimals(static_cast<uint8_t>(edit == FEDUK ? decimals : view.Decimals));
    }
}

// Updates what depends on the state of the description. It is separate from SetupEdits so that
// typing in the memo can refresh the label and the button without refilling the edits.
void TWFRM_UGL_Layer::ShowState(const TUGLLayerView& view)
{
    FLBAuto->SetCaption(view.AutoLabel);
    FBTUser->setVisible(view.MustCheck);
}

// Fills the controls from one view of the layer, so that all values shown come from the same
// moment. A layer without a borehole above it is not filled.
void TWFRM_UGL_Layer::SetupEdits()
{
    using namespace TWFRMUGLLayerDetail;
    if (!FEditor || !FParentUGL_Borehole)
        return;
    const TUGLLayerView view = FEditor->Fill();
    // A depth that is not set shows as an empty edit and not as 0, which would be a real depth.
    // DepthLeft turns an empty edit back into no value.
    const auto depth = [](TBorlexSpinEdit* edit, const std::optional<double>& value) {
        if (value)
            edit->SetValue(*value);
        else
            edit->SetText(QString());
    };
    depth(FEDUK, view.Bottom);
    if (!FIsMainLayer) {
        FRBAt->setChecked(view.At);
        FRBFromTo->setChecked(!view.At);
        depth(FEDOK, view.Top);
        FCBPlotToGraphic->setChecked(view.PlotToGraphic);
        FCBTransparentGraphic->setChecked(view.TransparentGraphic);
        // A remark at one depth has no bottom.
        FPNTo->setVisible(!view.At);
        // The same edit serves both cases: it holds the single depth of a remark or the top of a
        // range, and the caption tells which.
        FLBFrom->SetCaption(view.At ? LocalizedStringColon(TextAt).toLower() : LocalizedStringColon(TextFrom));
    } else {
        ShowGrainText(FEDGroundUnit, view.GroundUnit);
        ShowGrainText(FEDUnitSymbol, view.GroundUnitSymbol);
    }
    // Setting equal text again would put the caret at the start and clear the undo history, for
    // instance on a reload after another field was changed.
    if (FMDescription->toPlainText() != view.Description)
        FMDescription->setPlainText(view.Description);
    FLBm1->SetCaption(view.UnitSymbol);
    FLBm2->SetCaption(view.UnitSymbol);
    ShowGrainText(FEDInter, view.Interbedded);
    ShowState(view);
}

// Takes over the depth of the edit the user has left. An empty edit removes the depth of a
// sub-layer, a refused number is not stored, and any other value goes to the top or the bottom
// according to the edit.
void TWFRM_UGL_Layer::DepthLeft(TBorlexSpinEdit* edit)
{
    if (edit->IsEmpty()) {
        // A main layer always has its bottom.
        if (FIsMainLayer) {
            // The reload puts the stored bottom back into the emptied edit; nothing is stored or
            // reported.
            RunSetupEdits();
            return;
        }
        edit == FEDOK ? FEditor->SetTop(std::nullopt) : FEditor->SetBottom(std::nullopt);
    } else if (RefusedTypedNumber(*this, edit)) {
        // Returns before Changed, since a reload would replace the typed number with the stored
        // one.
        return;
    } else {
        edit == FEDOK ? FEditor->SetTop(edit->Value()) : FEditor->SetBottom(edit->Value());
    }
    Changed();
}

// Stores the interbedding code, both after typing and after a code search. It reads the code from
// the edit, so the edit must hold the new text before the call.
void TWFRM_UGL_Layer::InterbeddedTyped()
{
    // A declined question puts the stored code back.
    if (!FEditor->SetInterbedded(FEDInter->text())) {
        RunSetupEdits();
        return;
    }
    // The tree is told to rebuild the nodes below this layer, which the other inputs on the page
    // do not ask for.
    Changed(true);
}

void TWFRM_UGL_Layer::WriteDebugXML()
{
    using namespace TWFRMUGLLayerDetail;
    QString fileName;
    // A cancelled dialog ends here, and no file is written.
    if (!ExecuteSaveFileDialog(LocalizedString(TextXMLFilter), fileName))
        return;
    FEditor->WriteDebugXML(fileName);
}

// Brings the page, the name and the listeners up to date after a stored change. The data must
// already be in the layer, because the page is filled again from there.
void TWFRM_UGL_Layer::Changed(bool rebuildChildren)
{
    using namespace TWFRMUGLLayerDetail;
    // The child nodes are refreshed first, so the tree is already rebuilt when the change is
    // reported at the end.
    if (rebuildChildren)
        FPropBorlex->TreeViewUI_RefreshChildNodes(true);
    RunSetupEdits();
    RefreshClassName();
    PropertyChange(ChangeCode);
}

// Asks the editor whether the layer is valid, without storing anything. A page without an editor
// counts as valid, and the message appears just when the caller wants it.
bool TWFRM_UGL_Layer::FrameIsValid(bool showErrorMessage)
{
    using namespace TWFRMUGLLayerDetail;
    if (!FEditor || FEditor->IsValid())
        return true;
    if (showErrorMessage)
        MessageBoxRes(TextInvalidInterbedding, TextInputControl, mtError);
    return false;
}
