/*
 * Provides three property frames for a report column: its parameters, its heading and its legend
 * label. Simple properties are tied to controls by the Bind helpers; alignment, content type and
 * heading have their own handlers, which skip setup and unchanged values, write to the object and
 * then call PropertyChange with a code for the kind of change. SetupEdits covers the controls that
 * need more than a binding. The heading frame resolves its column parameters once per object and
 * shares them with an embedded rich text frame.
 */
#include "reports/ui/TWFRM_ReportColParams.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TWFRM_BasicRTF.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColLegendText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/ui/ReportFrameControls.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMReportColParamsDetail {

constexpr uint16_t ChangeLayout = 202;
constexpr uint16_t ChangeReport = 203;
constexpr uint16_t ChangeName = 293;
constexpr uint16_t ChangeValue = 201;
// Millimetres; the width is stored in tenths in 16 bits.
constexpr double MaxWidthMm = 6553.5;

// Cuts white space, line breaks included, from the end only: "ab \n" has size 4 and end stops at
// 2, giving "ab". Leading blanks stay, which QString::trimmed would remove. Empty or all-blank
// text gives an empty string.
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Refreshes the tree node of the column above the parameters, not of the parameters themselves.
// Does nothing when params is null or has no column above it.
void RefreshColumnCaption(TW_Borlex* params)
{
    if (TW_Borlex* column = params ? params->GetParentClass(TWClass_ReportCol::StaticClass()) : nullptr)
        column->TreeViewUI_RefreshNodeName();
}

} // namespace TWFRMReportColParamsDetail

// Chooses the change code for a new column width. If the top or bottom footer of the report has
// lines the answer is ChangeReport (203), otherwise ChangeLayout (202). A null object or one
// outside a report also gets 202.
uint16_t ReportWidthChangeCode(const TW_Borlex* object)
{
    using namespace TWFRMReportColParamsDetail;
    const auto* report =
        object ? dynamic_cast<const TWClass_Report*>(object->GetParentClass(TWClass_Report::StaticClass())) : nullptr;
    const bool footerLines = report && ((report->ReportBottomFooter() && report->ReportBottomFooter()->HasLines()) ||
                                        (report->ReportTopFooter() && report->ReportTopFooter()->HasLines()));
    return footerLines ? ChangeReport : ChangeLayout;
}

// ---- Column parameters

TWFRM_ReportColParams::TWFRM_ReportColParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportColParamsDetail;
    using P = TWClass_ReportColParams;
    SetDesignSize(320, 430);
    QWidget* panel = FindFramePanel();
    const auto label = AddReportLabel;
    // The width is derived from left so that boxes share a right edge at 312: left 8 gives 304,
    // the indented left 24 gives 288.
    auto check = [](QWidget* parent, const QString& name, uint16_t text, int left, int top) {
        auto* box = new TBorlexCheckBox(parent);
        box->setObjectName(name);
        box->setText(LocalizedString(text));
        box->setGeometry(left, top, 312 - left, 20);
        return box;
    };
    auto radio = [](QWidget* parent, const QString& name, uint16_t text, int left, int top, int width) {
        return AddReportRadio(parent, name, LocalizedString(text), left, top, width);
    };

    label(panel, u"LBWidth"_s, LocalizedStringColon(1578) + u" (mm)"_s, 8, 6, 180);
    FEDWidth = new TBorlexSpinEdit(panel);
    FEDWidth->setObjectName(u"EDWidth"_s);
    FEDWidth->SetSpinValueType(vtFloat);
    // One decimal matches storage in tenths: 12.3 mm is 123. The upper limit of 6553.5 mm is 65535
    // tenths, the largest value 16 bits can hold.
    FEDWidth->SetFloatDecimals(1);
    FEDWidth->SetMinValue(0);
    FEDWidth->SetMaxValue(MaxWidthMm);
    FEDWidth->setGeometry(200, 4, 100, 22);
    FCBVisible = check(panel, u"CBVisible"_s, 5938, 8, 32);
    FCBRemoveDuplicates = check(panel, u"CBRemoveDuplicates"_s, 2875, 8, 54);
    FCBRemoveLines = check(panel, u"CBRemoveLines"_s, 1557, 24, 76);

    auto* alignment = new TBorlexGroupBox(panel);
    alignment->setObjectName(u"GBAlignment"_s);
    alignment->setTitle(LocalizedString(1818));
    alignment->setGeometry(4, 100, 312, 70);
    // All six alignment buttons have the same parent, where Qt would treat them as one exclusive
    // set. Two groups separate the rows, so a horizontal choice leaves the vertical one alone.
    FHorizontalGroup = new QButtonGroup(this);
    FVerticalGroup = new QButtonGroup(this);
    constexpr uint16_t horizontal[] = {1017, 1018, 1019};
    constexpr uint16_t vertical[] = {1020, 1018, 1021};
    // The loop index is button position, group id and stored alignment value at once: the handlers
    // write the id unchanged and SetupEdits compares the stored value with the index. Reordering
    // the buttons would change the meaning of saved reports.
    for (int i = 0; i < 3; ++i) {
        FHorizontal[size_t(i)] = radio(alignment, u"RBHorizontal%1"_s.arg(i), horizontal[i], 8 + i * 100, 20, 96);
        FVertical[size_t(i)] = radio(alignment, u"RBVertical%1"_s.arg(i), vertical[i], 8 + i * 100, 44, 96);
        FHorizontalGroup->addButton(FHorizontal[size_t(i)], i);
        FVerticalGroup->addButton(FVertical[size_t(i)], i);
    }
    SetControlIdent(FHorizontal[0], P::PropHorAlign);
    SetControlIdent(FVertical[0], P::PropVerAlign);

    label(panel, u"LBName"_s,
          LocalizedString(2051) + u" ("_s + LocalizedString(3594) + u"):"_s, 8, 176, 304);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 196, 304, 22);

    auto* contentType = new TBorlexGroupBox(panel);
    contentType->setObjectName(u"GBContentType"_s);
    contentType->setTitle(LocalizedString(3443) + u" ("_s + LocalizedString(3611) + u"):"_s);
    contentType->setGeometry(4, 224, 312, 70);
    FContentTypeGroup = new QButtonGroup(this);
    FContentType = AddCellFormatButtons(contentType, FContentTypeGroup);
    SetControlIdent(FContentType[0], P::PropCellTextFormat);

    FCBUseInFooter = check(panel, u"CBUseInFooter"_s, 4165, 8, 302);
    FCBRemoveEmpty = check(panel, u"CBRemoveEmpty"_s, 5318, 8, 326);
    label(panel, u"LBEmptyContent"_s, LocalizedString(5596), 24, 350, 288);
    FEDEmptyContent = new TBorlexEdit(panel);
    FEDEmptyContent->setObjectName(u"EDEmptyContent"_s);
    FEDEmptyContent->setGeometry(24, 370, 288, 22);

    // Passes a function instead of a fixed code, because the right code depends on the footers,
    // and FPropBorlex is still unset while the constructor runs.
    BindTenths(this, FEDWidth, P::PropColWide, [this] { return ReportWidthChangeCode(FPropBorlex); });
    BindCheckBox(this, FCBVisible, P::PropVisible, ChangeReport);
    BindCheckBox(this, FCBRemoveDuplicates, P::PropRemoveDuplicateEntrys, ChangeReport);
    BindCheckBox(this, FCBRemoveLines, P::PropRemoveDuplicateHorLines, ChangeReport);
    // The name is bound with btr_TrimRight, while the replacement text for empty columns uses
    // btr_NoTrim. The extra callback refreshes the column's tree node, which lies above the object
    // edited here.
    BindText(this, FEDName, P::PropColumnName, btr_TrimRight, ChangeName,
             [this] { RefreshColumnCaption(FPropBorlex); });
    BindCheckBox(this, FCBUseInFooter, P::PropUseInFooter, ChangeReport);
    BindCheckBox(this, FCBRemoveEmpty, P::PropRemoveEmptyColumn, ChangeReport);
    BindText(this, FEDEmptyContent, P::PropRemoveEmptyColumnString, btr_NoTrim, ChangeReport);
    // The boxes also enable their neighbours while the frame fills itself.
    for (TBorlexCheckBox* box : {FCBVisible, FCBRemoveDuplicates, FCBRemoveEmpty})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });

    // idClicked comes from user clicks, not from setChecked, so filling the frame does not trigger
    // it. A click on the button already chosen is caught by the comparison and reports nothing.
    connect(FHorizontalGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            P* params = Params();
            if (InSetup() || !params || params->HorAlign() == uint8_t(id))
                return;
            params->SetHorAlign(uint8_t(id));
            PropertyChange(ChangeValue);
        });
    });
    connect(FVerticalGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            P* params = Params();
            if (InSetup() || !params || params->VerAlign() == uint8_t(id))
                return;
            params->SetVerAlign(uint8_t(id));
            PropertyChange(ChangeValue);
        });
    });
    connect(FContentTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            P* params = Params();
            // Unlike the alignments, the button id is not the stored value here. CellFormatOfIndex
            // translates it, and SetupEdits goes back with CellFormatIndex; the two must stay
            // inverse to each other.
            const uint8_t format = CellFormatOfIndex(id);
            if (InSetup() || !params || params->CellTextFormat() == format)
                return;
            params->SetCellTextFormat(format);
            PropertyChange(ChangeValue);
        });
    });
}

TWClass_ReportColParams* TWFRM_ReportColParams::Params() const
{
    return dynamic_cast<TWClass_ReportColParams*>(FPropBorlex);
}

// Sets the alignment and content type buttons and then the enabling, which depends on the check
// boxes.
void TWFRM_ReportColParams::SetupEdits()
{
    using namespace TWFRMReportColParamsDetail;
    const TWClass_ReportColParams* params = Params();
    if (!params)
        return;
    // A stored alignment outside the three shows no choice.
    FHorizontalGroup->setExclusive(false);
    // An exclusive group refuses to uncheck its current button. With exclusivity left on, a column
    // with stored alignment 7 would keep showing the choice of the column loaded before it. It is
    // switched on again once the buttons are set.
    FVerticalGroup->setExclusive(false);
    for (size_t i = 0; i < 3; ++i) {
        FHorizontal[i]->setChecked(params->HorAlign() == i);
        FVertical[i]->setChecked(params->VerAlign() == i);
    }
    FHorizontalGroup->setExclusive(true);
    FVerticalGroup->setExclusive(true);
    // The result is used as an array index without a test, so CellFormatIndex has to return a
    // position within FContentType for any stored format.
    FContentType[size_t(CellFormatIndex(params->CellTextFormat()))]->setChecked(true);
    UpdateEnabling();
}

void TWFRM_ReportColParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEDWidth->SetValue(40);
    FCBVisible->setChecked(true);
    FHorizontal[0]->setChecked(true);
    FVertical[0]->setChecked(true);
    FEDName->setText(LocalizedString(1360));
    FContentType[1]->setChecked(true);
    // Called explicitly because toggled fires only when a box really changes; a box that was
    // already checked would leave the enabling as it was.
    UpdateEnabling();
}

// Derives the enabling from the boxes' current state and leaves their checks untouched. The empty
// content edit needs both conditions: with CBRemoveEmpty checked but CBVisible unchecked it stays
// disabled, and it returns once the column is visible again.
void TWFRM_ReportColParams::UpdateEnabling()
{
    FCBRemoveLines->setEnabled(FCBRemoveDuplicates->isChecked());
    FCBRemoveEmpty->setEnabled(FCBVisible->isChecked());
    FEDEmptyContent->setEnabled(FCBVisible->isChecked() && FCBRemoveEmpty->isChecked());
}

// ---- Column heading

TWFRM_ReportColHeaderText::TWFRM_ReportColHeaderText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportColParamsDetail;
    SetDesignSize(320, 240);
    QWidget* panel = FindFramePanel();
    auto* kinds = new TBorlexPanel(panel);
    kinds->setObjectName(u"PNKind"_s);
    kinds->setGeometry(0, 0, 320, 28);
    FRBSimple = new TBorlexRadioButton(kinds);
    FRBSimple->setObjectName(u"RBSimple"_s);
    FRBSimple->setText(LocalizedString(3696));
    FRBSimple->setGeometry(8, 6, 148, 20);
    FRBFormatted = new TBorlexRadioButton(kinds);
    FRBFormatted->setObjectName(u"RBFormatted"_s);
    FRBFormatted->setText(LocalizedString(3697));
    FRBFormatted->setGeometry(160, 6, 152, 20);
    SetControlIdent(FRBFormatted, TWClass_ReportColParams::PropUseRTFColumnTitle);
    auto* group = new QButtonGroup(this);
    group->addButton(FRBSimple, 0);
    group->addButton(FRBFormatted, 1);

    // This panel and PNFormatted start at the same position, 0/30, and would overlap. ShowKind
    // shows one and hides the other.
    FPNSimple = new TBorlexPanel(panel);
    FPNSimple->setObjectName(u"PNSimple"_s);
    FPNSimple->setGeometry(0, 30, 320, 118);
    FTitleMemo = new TBorlexMemo(FPNSimple);
    FTitleMemo->setObjectName(u"TitleMemo"_s);
    FTitleMemo->setGeometry(8, 4, 304, 110);
    SetControlIdent(FTitleMemo, TWClass_ReportColParams::PropColumnTitle);
    FPNFormatted = new TBorlexPanel(panel);
    FPNFormatted->setObjectName(u"PNFormatted"_s);
    FPNFormatted->setGeometry(0, 30, 320, 200);
    // The cast is unchecked and relies on the frame class passed in the same call being
    // TWFRM_BasicRTF. Change both together.
    FRTFFrame = static_cast<TWFRM_BasicRTF*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_BasicRTF>(), FPNFormatted, this, u"SubFrameRTF"_s, 0, 0));
    ShowKind(false);

    // Id 1 stands for the formatted title and 0 for the simple one. Only the choice is stored: the
    // plain title is left as it is, so switching back shows it again. The title translation is
    // reset here as well as after a text edit.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FParams || FParams->UseRTFColumnTitle() == (id == 1))
                return;
            FParams->SetUseRTFColumnTitle(id == 1);
            FParams->ResetTitleTranslation();
            ShowKind(id == 1);
            PropertyChange(ChangeLayout);
        });
    });
    connect(FTitleMemo, &QPlainTextEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            if (InSetup() || !FParams)
                return;
            // Lines are kept with a carriage return between them.
            QString title = RightTrimmed(FTitleMemo->toPlainText());
            // The pair has to be replaced before the single line feed. "A\r\nB" becomes "A\rB"; in
            // the reverse order the line feed alone would turn into a second carriage return and
            // give "A\r\rB", an extra empty line.
            title.replace(u"\r\n"_s, u"\r"_s);
            title.replace(u'\n', u'\r');
            // Compared after trimming and conversion, in the form the title is stored in. Typing a
            // blank at the end of a title therefore neither resets the translation nor reports a
            // change.
            if (title == FParams->ColumnTitle())
                return;
            FParams->SetColumnTitle(title);
            FParams->ResetTitleTranslation();
            PropertyChange(ChangeReport);
        });
    });
}

// Finds the column parameters through GetParentClass, since the frame's object need not be the
// parameters themselves, and keeps them in FParams for the handlers. The embedded frame gets the
// resolved parameters, not the original object. A null object, or one without parameters, clears
// FParams and passes null on, so no pointer to the previous column remains.
void TWFRM_ReportColHeaderText::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FParams = object ? dynamic_cast<TWClass_ReportColParams*>(
                           object->GetParentClass(TWClass_ReportColParams::StaticClass()))
                     : nullptr;
    FRTFFrame->SetPropertyClassObject(FParams, handler);
}

void TWFRM_ReportColHeaderText::SetupEdits()
{
    if (!FParams)
        return;
    // The embedded frame is filled whichever kind is selected, so its content is ready when the
    // user switches to the formatted title.
    FRTFFrame->RunSetupEdits();
    const bool formatted = FParams->UseRTFColumnTitle();
    (formatted ? FRBFormatted : FRBSimple)->setChecked(true);
    QString shown = FParams->ColumnTitle();
    // Reverses the conversion made on writing: the stored "A\rB" is shown as "A\nB". The pair goes
    // first again, otherwise a stored "\r\n" would appear as two line breaks.
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    FTitleMemo->setPlainText(shown);
    ShowKind(formatted);
}

// Switches panels only and does not touch the stored choice, so it can be called from the
// constructor before any object is set.
void TWFRM_ReportColHeaderText::ShowKind(bool formatted)
{
    FPNFormatted->setVisible(formatted);
    FPNSimple->setVisible(!formatted);
}

// ---- Legend label

TWFRM_ReportColLegendText::TWFRM_ReportColLegendText(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportColParamsDetail;
    using L = TWClass_ReportColLegendText;
    SetDesignSize(320, 80);
    QWidget* panel = FindFramePanel();
    FCBShowAlways = new TBorlexCheckBox(panel);
    FCBShowAlways->setObjectName(u"CBShowAlways"_s);
    FCBShowAlways->setText(LocalizedString(3706));
    FCBShowAlways->setGeometry(8, 6, 304, 20);
    auto* caption = new TBorlexLabel(panel);
    caption->setObjectName(u"LBLegend"_s);
    caption->setText(LocalizedStringColon(3597));
    caption->setGeometry(8, 30, 304, 20);
    FEDLegend = new TBorlexEdit(panel);
    FEDLegend->setObjectName(u"EDLegend"_s);
    FEDLegend->setGeometry(8, 50, 304, 22);
    // Both bindings report ChangeReport. The legend text uses btr_NoTrim, unlike the column name,
    // so blanks at its end are not cut.
    BindCheckBox(this, FCBShowAlways, L::PropShowAlways, ChangeReport);
    BindText(this, FEDLegend, L::PropLegendText, btr_NoTrim, ChangeReport);
}
