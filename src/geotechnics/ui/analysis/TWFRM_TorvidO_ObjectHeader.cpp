/*
 * Lays out the common head of several pages and moves its values between the edits and the object.
 * Derived pages supply the item numbers and the reactions to a change through virtual hooks, so
 * the code here addresses the object by item only. SetPropertyClassObject hands the values to the
 * sub-frame, SetupEdits fills the controls, and the edit handlers write each change straight back
 * and report it. Handlers do nothing during setup, which keeps filling the controls from counting
 * as a user's change.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ObjectHeader.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/ui/TorvidUnitSystemSelection.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertiesValues.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace TWFRM_TorvidO_ObjectHeaderDetail {

constexpr int Left = 8;
constexpr int LabelWidth = 180;
constexpr int InputLeft = Left + LabelWidth + 4;
constexpr int InputWidth = TWFRM_InputPropertyValue::InputWidth;
// The page is InputWidth + 200 wide: 8 + 180 + 4 = 192 up to the input, and 8 to its right.
constexpr int PageWidth = InputLeft + InputWidth + 8;
constexpr int MemoHeight = 54;
// QLineEdit also cuts text set by code, so a longer stored name shows its first 40 characters; the
// stored one stays whole until the user types.
constexpr int NameMaxLength = 40;
constexpr uint16_t ChangeObject = 296;

} // namespace TWFRM_TorvidO_ObjectHeaderDetail

TWFRM_TorvidO_ObjectHeader::TWFRM_TorvidO_ObjectHeader(QWidget* owner, const QString& nameEditName)
    : TW3PropertyFrame(owner)
{
    using namespace TWFRM_TorvidO_ObjectHeaderDetail;
    // The running top gives the rows 8 for the name, 36 for the unit system, 64 for the comment,
    // 124 for the variation count and 150 for the panel.
    QWidget* panel = FindFramePanel();
    int top = 8;
    FLBName = new TBorlexLabel(panel);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedStringColon(2051));
    FLBName->setGeometry(Left, top + 2, LabelWidth, 21);
    FNameEdit = new TBorlexEdit(panel);
    FNameEdit->setObjectName(nameEditName);
    FNameEdit->setMaxLength(NameMaxLength);
    FNameEdit->setGeometry(InputLeft, top, InputWidth, 21);
    // textEdited fires for typing only, not for setText, so filling the edit does not reach
    // NameEdited.
    connect(FNameEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { ApplicationRunGuarded([this, &text] { NameEdited(text); }); });
    top += 28;
    FUnitSystemTop = top;
    FLBUnitSystem = new TBorlexLabel(panel);
    FLBUnitSystem->setObjectName(u"LBUnitSystem"_s);
    FLBUnitSystem->SetCaption(LocalizedStringColon(4586));
    FLBUnitSystem->setGeometry(Left, top + 2, LabelWidth, 21);
    FCBUnitSystem = new TBorlexCBDropDownList(panel);
    FCBUnitSystem->setObjectName(u"CBUnitSystem"_s);
    FCBUnitSystem->setGeometry(InputLeft, top, InputWidth, 21);
    connect(FCBUnitSystem, &QComboBox::activated, this,
            [this](int index) { ApplicationRunGuarded([this, index] { UnitSystemChosen(index); }); });
    top += 28;
    FCommentTop = top;
    FLBComment = new TBorlexLabel(panel);
    FLBComment->setObjectName(u"LBComment"_s);
    FLBComment->SetCaption(LocalizedStringColon(2778));
    FLBComment->setGeometry(Left, top + 2, LabelWidth, 21);
    FMemoComment = new TBorlexMemo(panel);
    FMemoComment->setObjectName(u"Memo_Comment"_s);
    FMemoComment->setGeometry(InputLeft, top, InputWidth, MemoHeight);
    // textChanged also fires for setPlainText, so CommentEdited depends on its InSetup check to
    // avoid storing what SetupEdits has just loaded.
    connect(FMemoComment, &QPlainTextEdit::textChanged, this,
            [this] { ApplicationRunGuarded([this] { CommentEdited(); }); });
    top += MemoHeight + 6;
    // The label gets no caption yet: VariationText is pure virtual and must not be called while
    // the base class is being constructed. RefreshVarCount sets it later.
    FLBVarCount = new TBorlexLabel(panel);
    FLBVarCount->setObjectName(u"LBVarCount"_s);
    FLBVarCount->setGeometry(Left, top, PageWidth - 2 * Left, 21);
    top += 26;
    FPNProps = new TBorlexPanel(panel);
    FPNProps->setObjectName(u"PNProps"_s);
    FPNProps->setGeometry(0, top, PageWidth, 56);
    FSubFrameProps = static_cast<TWFRM_InputPropertiesValues*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_InputPropertiesValues>(), FPNProps, this, u"SubFrameProps"_s, 0, 0));
    // SetupEdits refills the sub-frame too, and a notification from that must not be taken for a
    // changed value.
    FSubFrameProps->FValueChangeNotify = [this](TW3PropertyFrame*) {
        if (!InSetup())
            PropsChanged();
    };
    SetDesignSize(PageWidth, top + FPNProps->height());
}

// Makes room for a derived page's own row. With the panel at 150, a height of 28 returns 150 and
// moves the panel to 178; a second call then returns 178, so rows stack in the order of the calls.
int TWFRM_TorvidO_ObjectHeader::AddRowAbovePanel(int height)
{
    const int top = FPNProps->y();
    FPNProps->move(FPNProps->x(), top + height);
    SetDesignSize(DesignWidth(), FPNProps->y() + FPNProps->height());
    return top;
}

void TWFRM_TorvidO_ObjectHeader::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base class takes the object first, because PropertyValues and the check below rely on
    // the object now set. Without an object the sub-frame is left as it was.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    if (!GetPropertyClassObject())
        return;
    FSubFrameProps->SetPropertyClassObject(PropertyValues(), handler);
    AdjustFrameHandlerHeight();
}

// Switches the layout both ways, so a frame can go from a result to a generator and back. The
// comment sits at 64 for a generator and at 36 for a result; the panel keeps its place in both
// cases.
void TWFRM_TorvidO_ObjectHeader::PlaceForGenerator(bool generator)
{
    using namespace TWFRM_TorvidO_ObjectHeaderDetail;
    FLBUnitSystem->setVisible(generator);
    FCBUnitSystem->setVisible(generator);
    // A result has no unit system to choose: the comment takes its row.
    const int top = generator ? FCommentTop : FUnitSystemTop;
    FLBComment->move(FLBComment->x(), top + 2);
    FMemoComment->move(FMemoComment->x(), top);
    FNameEdit->setReadOnly(!generator);
    FLBVarCount->setVisible(generator);
}

void TWFRM_TorvidO_ObjectHeader::SetupEdits()
{
    TW_Borlex* object = GetPropertyClassObject();
    if (!object)
        return;
    TSetupGuard guard(this);
    const TItems items = Items();
    const bool generator = IsGenerator();
    PlaceForGenerator(generator);
    FCBUnitSystem->clear();
    if (generator) {
        FNameEdit->setText(object->GetPVString(items.Name));
        if (const TWClass_Torvid_UnitConfig* units = AnalysisConfiguration().Torvid_UnitConfig())
            if (const TWClass_Torvid_UnitSystems* systems = units->TorvidUnitSystems())
                TorvidSetupUnitSystemSelection(*systems, *FCBUnitSystem, object->GetPVString(items.UnitSystemGUID),
                                               items.UnitSystemPurpose);
        // Sorting moves the rows, so the stored unit system is looked up by GUID afterwards; an
        // index found before the sort could point to another entry.
        FCBUnitSystem->model()->sort(0);
        for (int i = 0; i < FCBUnitSystem->count(); ++i) {
            const auto* system = static_cast<const TWClass_Torvid_UnitSystem*>(FCBUnitSystem->itemData(i).value<void*>());
            if (system && system->GUID() == object->GetPVString(items.UnitSystemGUID))
                FCBUnitSystem->setCurrentIndex(i);
        }
    } else {
        FNameEdit->setText(object->GetPVString(items.TreeName));
    }
    FMemoComment->setPlainText(object->GetPVString(items.Comment));
    RefreshVarCount();
    FSubFrameProps->RunSetupEdits();
}

void TWFRM_TorvidO_ObjectHeader::RefreshVarCount()
{
    FLBVarCount->SetCaption(LocalizedStringColonBlank(4242) + VariationText());
}

// Stores the name at each keystroke. The trimmed text goes to the object only and the edit keeps
// its blanks; otherwise the blank typed after "Pit" would vanish before "Pit 4" could be finished.
void TWFRM_TorvidO_ObjectHeader::NameEdited(const QString& text)
{
    TW_Borlex* object = GetPropertyClassObject();
    if (InSetup() || !object || !IsGenerator())
        return;
    object->SetPVString(Items().Name, TrimsName() ? text.trimmed() : text);
    RefreshClassName();
    PropertyChange(TWFRM_TorvidO_ObjectHeaderDetail::ChangeObject);
    RefreshGeneralData();
}

void TWFRM_TorvidO_ObjectHeader::CommentEdited()
{
    TW_Borlex* object = GetPropertyClassObject();
    if (InSetup() || !object)
        return;
    object->SetPVString(Items().Comment, FMemoComment->toPlainText());
    PropertyChange(TWFRM_TorvidO_ObjectHeaderDetail::ChangeObject);
}

void TWFRM_TorvidO_ObjectHeader::UnitSystemChosen(int index)
{
    TW_Borlex* object = GetPropertyClassObject();
    // Qt uses -1 for no entry, and such an index has no data to read.
    if (InSetup() || !object || index < 0)
        return;
    const auto* system = static_cast<const TWClass_Torvid_UnitSystem*>(FCBUnitSystem->itemData(index).value<void*>());
    if (system) {
        // The GUID is stored before the conversion, which works from the stored unit system. Only
        // then are the value edits, captions and variation count refreshed, so that they show the
        // converted values.
        object->SetPVString(Items().UnitSystemGUID, system->GUID());
        ConvertToUnitSystem();
    }
    FSubFrameProps->RunSetupEdits();
    if (RefreshesSubtreeCaptions())
        RefreshClassNames();
    RefreshVarCount();
    PropertyChange(TWFRM_TorvidO_ObjectHeaderDetail::ChangeObject);
}

// Validating can change the object: a stored name with outer blanks is trimmed here, whatever
// showErrorMessage says. The name itself never makes the page invalid; the result is that of the
// values alone.
bool TWFRM_TorvidO_ObjectHeader::FrameIsValid(bool showErrorMessage)
{
    TW_Borlex* object = GetPropertyClassObject();
    if (object && TrimsName() && IsGenerator()) {
        const QString name = object->GetPVString(Items().Name);
        const QString trimmed = name.trimmed();
        // Trimming can only shorten, so comparing sizes is enough: " Pit 4 " has 7 characters and
        // becomes 5. An already trimmed name reports no change.
        if (trimmed.size() < name.size()) {
            object->SetPVString(Items().Name, trimmed);
            RefreshClassName();
            PropertyChange(TWFRM_TorvidO_ObjectHeaderDetail::ChangeObject);
            RefreshGeneralData();
        }
    }
    return FSubFrameProps->FrameIsValid(showErrorMessage);
}

// Fits the panel and the page to the sub-frame before the base class goes on with the new size.
// With the panel at 150 and a sub-frame 90 high, the page becomes 240 high. The width never falls
// below the present one.
void TWFRM_TorvidO_ObjectHeader::AdjustFrameHandlerHeight()
{
    FPNProps->resize(FPNProps->width(), FSubFrameProps->height());
    SetDesignSize(std::max(DesignWidth(), FSubFrameProps->width()), FPNProps->y() + FSubFrameProps->height());
    TW3PropertyFrame::AdjustFrameHandlerHeight();
}
