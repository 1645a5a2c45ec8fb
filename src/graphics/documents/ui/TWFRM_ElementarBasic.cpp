/*
 * Shows and changes an element's name, drawing layer and place in the drawing order; the last two
 * are sub-frames of the main frame. An object arrives through SetPropertyClassObject, which passes
 * it on to both sub-frames, and SetupEdits then fills the controls from it. User input goes the
 * other way: the handlers here ignore signals during set-up, write to the model and report a code
 * through PropertyChange. The layer frame also accepts a multi-selection, while the name is edited
 * for a single element only.
 */
#include "graphics/documents/ui/TWFRM_ElementarBasic.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/documents/ui/TWFRM_LayerDialogs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

#include <QEvent>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRMElementarBasicDetail {

constexpr uint16_t TextElementName = 3117;
constexpr uint16_t TextNameIsLinked = 3455;
constexpr uint16_t TextDrawingLayer = 3114;
constexpr uint16_t TextInAnotherLayer = 1609;
constexpr uint16_t TextHelpLayer = 1079;
constexpr uint16_t TextDrawingOrder = 1817;
constexpr uint16_t TextToFront = 1535;
constexpr uint16_t TextToBack = 1536;

// These codes leave the frames through PropertyChange or the button rows; whoever reacts to a
// change must know the same numbers.
constexpr uint16_t ChangeName = 208;
constexpr uint16_t ChangeLayer = 274;
constexpr uint16_t ChangeToFront = 256;
constexpr uint16_t ChangeToBack = 257;

// The picture the layer page shows beside the layer name (the layers' own).
constexpr int LayerImage = 11;

} // namespace TWFRMElementarBasicDetail

// ---- TWFRM_OtherLayer ---------------------------------------------------------------------------

TWFRM_OtherLayer::TWFRM_OtherLayer(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMElementarBasicDetail;
    SetDesignSize(300, 62);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBLayer"_s);
    label->move(8, 8);
    label->SetCaption(LocalizedStringColon(TextDrawingLayer));
    FIMLegend = new TBorlexImage(panel);
    FIMLegend->setObjectName(u"IMLegend"_s);
    FIMLegend->setGeometry(8, 32, 16, 16);
    // Without an image list the legend stays empty and the rest of the frame works as usual.
    if (const TBorlexImageList* images = PropImages())
        FIMLegend->SetImageFromImageList(*images, LayerImage);
    FLBLayerName = new TBorlexLabel(panel);
    FLBLayerName->setObjectName(u"LBLayerName"_s);
    FLBLayerName->setGeometry(30, 32, 120, 16);
    FBTChange = new TBorlexButton(panel);
    FBTChange->setObjectName(u"BTChange"_s);
    FBTChange->setGeometry(150, 28, 140, 24);
    FBTChange->setText(LocalizedStringEllipsis(TextInAnotherLayer));
    FBTChange->setToolTip(LocalizedString(TextInAnotherLayer));
    if (const TBorlexImageList* images = GlyphImages())
        FBTChange->setIcon(images->Icon(int(GlyphI_MainLayer)));
    connect(FBTChange, &QPushButton::clicked, this, [this] {
        if (!InSetup())
            ChooseLayer();
    });
}

// A multi-selection is asked for its document directly, while a single element looks it up among
// its parents. Any other object, or none, gives null, and SetupEdits then disables the button.
TWClass_Graphic* TWFRM_OtherLayer::Graphic() const
{
    if (auto* selection = dynamic_cast<TWClass_MultiSelectedObjects*>(FPropBorlex))
        return selection->GetParentGraphic();
    if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(FPropBorlex))
        return static_cast<TWClass_Graphic*>(element->GetParentClass(TWClass_Graphic::StaticClass()));
    return nullptr;
}

// Fills name on every path, clearing it when no element or selection is edited. A single element
// yields 0 to 255, so -1 cannot be mistaken for one of its layers.
int32_t TWFRM_OtherLayer::CurrentLayer(QString& name) const
{
    if (auto* selection = dynamic_cast<TWClass_MultiSelectedObjects*>(FPropBorlex)) {
        int32_t number = -1;
        name = selection->GetMultiSelectedLayerName(number);
        return number;
    }
    if (auto* element = dynamic_cast<TWClass_GraphicElementar*>(FPropBorlex)) {
        uint8_t number = 0;
        name = element->GetLayerName(number);
        return number;
    }
    name.clear();
    return -1;
}

void TWFRM_OtherLayer::SetupEdits()
{
    QString name;
    CurrentLayer(name);
    FLBLayerName->SetCaption(name);
    FBTChange->setEnabled(Graphic() && !ShowDisabled());
}

// Only switching the mode on writes the caption, with a general text in place of a real layer
// name. SetupEdits puts the layer name back when it next runs.
void TWFRM_OtherLayer::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode)
        FLBLayerName->SetCaption(LocalizedString(TWFRMElementarBasicDetail::TextHelpLayer));
}

// Public, so it can be called without the button and repeats the conditions that would have
// disabled it. Nothing is written until the dialog is confirmed with a different layer.
void TWFRM_OtherLayer::ChooseLayer()
{
    TWClass_Graphic* graphic = Graphic();
    if (!graphic || !graphic->Layers() || ShowDisabled())
        return;
    QString name;
    const int32_t current = CurrentLayer(name);
    // Elements on different layers start the choice from none of them.
    uint8_t number = current > 0 && current <= TWClass_Layers::MaxLayerNumber ? uint8_t(current) : 0;
    // The choice opens 5 pixels below the button and 20 pixels in from the frame's left edge.
    // Passing width() - 40 leaves the same 20 pixels on the right: 260 for a frame 300 wide.
    const QPoint below = FBTChange->mapToGlobal(QPoint(0, FBTChange->height() + 5));
    const QPoint at(mapToGlobal(QPoint(20, 0)).x(), below.y());
    // Choosing the present layer again, say 5 when current is 5, ends here without a change code.
    // For a mixed selection current is -1, so whatever layer is confirmed counts as a change.
    if (!SelectLayerDialog(graphic, number, at, width() - 40) || int32_t(number) == current)
        return;
    FLBLayerName->SetCaption(graphic->LAYER_GetName(number));
    // The change code carries no layer number, so ChgLayer must hold the choice before
    // PropertyChange sends the code.
    graphic->Layers()->ChgLayer = number;
    PropertyChange(TWFRMElementarBasicDetail::ChangeLayer);
}

// ---- TWFRM_ZReihenfolge -------------------------------------------------------------------------

TWFRM_ZReihenfolge::TWFRM_ZReihenfolge(QWidget* owner) : TWFRM_ChangeButtonsFrame(owner)
{
    using namespace TWFRMElementarBasicDetail;
    SetDesignSize(300, 92);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBDrawingOrder"_s);
    label->move(8, 8);
    label->SetCaption(LocalizedStringColon(TextDrawingOrder));
    // SBToFront and SBToBack fetch these buttons by index 0 and 1, so the rows must keep this
    // order.
    static constexpr TRow Rows[] = {{u"SB_ToFront", TextToFront, GlyphI_Vordergrund, ChangeToFront},
                                    {u"SB_ToBack", TextToBack, GlyphI_Hintergrund, ChangeToBack}};
    AddChangeButtons(Rows, 30);
}

// ---- TWFRM_ElementarBasic -----------------------------------------------------------------------

TWFRM_ElementarBasic::TWFRM_ElementarBasic(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMElementarBasicDetail;
    SetDesignSize(300, 240);
    QWidget* panel = FindFramePanel();
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"LBName"_s);
    label->move(8, 8);
    label->SetCaption(LocalizedStringColon(TextElementName));
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 26, 284, 21);
    FEDName->setMaxLength(MaxNameLength);
    // The filter catches the focus entering the edit, which is what triggers the explanation of a
    // fixed name.
    FEDName->installEventFilter(this);
    SetControlIdent(FEDName, TWClass_GraphicBasic::PropElementName);
    // textChanged also fires when code sets the text, which is why NameChanged has to test
    // InSetup.
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    FBevelName = new TBorlexBevel(panel);
    FBevelName->setObjectName(u"BevelName"_s);
    FSubFrameLayer = static_cast<TWFRM_OtherLayer*>(
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_OtherLayer>(), panel, this, u"SubFrameLayer"_s, 0, 0));
    FBevelLayer = new TBorlexBevel(panel);
    FBevelLayer->setObjectName(u"BevelLayer"_s);
    FSubFrameZReihe = static_cast<TWFRM_ZReihenfolge*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_ZReihenfolge>(), panel, this, u"SubFrameZReihe"_s, 0, 0));
    PlaceSubFrames();
}

// Stacks the parts from top to bottom, each position read from the part above, so the order of the
// lines matters. With design heights of 62 and 92 the layer frame starts at 54 + 2 + 2 = 58, the
// second bevel at 120 and the order frame at 122, which makes the whole frame 214 high. That
// replaces the 240 set in the constructor.
void TWFRM_ElementarBasic::PlaceSubFrames()
{
    FBevelName->setGeometry(4, 54, DesignWidth() - 8, 2);
    FSubFrameLayer->move(0, FBevelName->y() + FBevelName->height() + 2);
    FSubFrameLayer->resize(FSubFrameLayer->width(), FSubFrameLayer->DesignHeight());
    FBevelLayer->setGeometry(4, FSubFrameLayer->y() + FSubFrameLayer->DesignHeight(), DesignWidth() - 8, 2);
    FSubFrameZReihe->move(0, FBevelLayer->y() + FBevelLayer->height());
    FSubFrameZReihe->resize(FSubFrameZReihe->width(), FSubFrameZReihe->DesignHeight());
    SetDesignSize(DesignWidth(), FSubFrameZReihe->y() + FSubFrameZReihe->DesignHeight());
}

TWClass_GraphicElementar* TWFRM_ElementarBasic::Element() const
{
    return dynamic_cast<TWClass_GraphicElementar*>(FPropBorlex);
}

TWClass_GraphicBasic* TWFRM_ElementarBasic::Basic() const
{
    TWClass_GraphicElementar* element = Element();
    return element ? element->Basic() : nullptr;
}

// Both sub-frames must receive the same object, or they would go on editing the previous one. The
// layout is redone afterwards, since it depends on their design heights.
void TWFRM_ElementarBasic::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FSubFrameLayer->SetPropertyClassObject(object, handler);
    FSubFrameZReihe->SetPropertyClassObject(object, handler);
    PlaceSubFrames();
}

void TWFRM_ElementarBasic::SetupEdits()
{
    TWClass_GraphicElementar* element = Element();
    TWClass_GraphicBasic* basic = Basic();
    FEDName->setText(basic ? basic->ElementName() : QString());
    // A non-null basic implies a non-null element, so the test of basic must come first to keep
    // the last call from dereferencing null. Passing nullptr only asks whether dependents exist,
    // without collecting them.
    FEDName->setReadOnly(!basic || ShowDisabled() || element->Link_HasDependingElements(nullptr));
    FSubFrameLayer->RunSetupEdits();
    FSubFrameZReihe->RunSetupEdits();
}

void TWFRM_ElementarBasic::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (helpCtrlClassMode) {
        // Without the guard, setting the help text would fire textChanged, and NameChanged would
        // rename the element to it.
        const TSetupGuard guard(this);
        FEDName->setText(LocalizedString(TWFRMElementarBasicDetail::TextElementName));
    }
}

// Runs on each text change, not only when the edit is left. Trailing blanks are cut from the
// stored name but stay in the edit, so a user typing "Main door" can pass through "Main " without
// losing the blank.
void TWFRM_ElementarBasic::NameChanged()
{
    TWClass_GraphicBasic* basic = Basic();
    if (InSetup() || !basic || FEDName->isReadOnly())
        return;
    basic->SetElementName(Ext_TrimRightBlanks(FEDName->text()));
    RefreshClassName();
    PropertyChange(TWFRMElementarBasicDetail::ChangeName);
}

// Lists the dependent elements by their user class name, or by their element name when that is
// empty. If the links have gone by the time this queued call runs, no box appears.
void TWFRM_ElementarBasic::ExplainFixedName()
{
    using namespace TWFRMElementarBasicDetail;
    TWClass_GraphicElementar* element = Element();
    std::vector<TWClass_GraphicElementar*> depending;
    if (!element || !element->Link_HasDependingElements(&depending))
        return;
    QStringList names;
    for (const TWClass_GraphicElementar* other : depending) {
        const QString shown = other->GetUserClassName();
        names.append(shown.isEmpty() && other->Basic() ? other->Basic()->ElementName() : shown);
    }
    const QString list = u"\n\n"_s + names.join(u'\n') + u"\n\n"_s;
    const QPoint centre = GetCenterPos();
    MessageBoxTextAt(LocalizedStringFmt(TextNameIsLinked, {TWVariant(list)}), LocalizedString(TextElementName),
                     mtInformation, centre.x(), centre.y());
    // Focus returning to the read-only edit would count as a new FocusIn and bring the box up
    // again, so it is sent to the tree.
    SetFocusToTreeView();
}

// Explains only a name fixed by links: a frame shown disabled is read-only for another reason and
// stays silent. The event is observed, not consumed, and still goes to the base class.
bool TWFRM_ElementarBasic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEDName && event->type() == QEvent::FocusIn && !InSetup() && FEDName->isReadOnly() &&
        Element() && !ShowDisabled()) {
        // Shown after the focus change has ended: the box takes the focus itself.
        QMetaObject::invokeMethod(this, [this] { ExplainFixedName(); }, Qt::QueuedConnection);
    }
    return TW3PropertyFrame::eventFilter(watched, event);
}
