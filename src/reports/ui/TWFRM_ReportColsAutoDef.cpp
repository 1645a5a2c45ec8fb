/*
 * Lets the user choose short or long headings and a format for each of four kinds of value, for
 * columns made automatically. The constructor creates the controls and connects their signals, and
 * SetupEdits copies the values of the object in FPropBorlex into them. An edit goes the other way:
 * its handler looks up the object again, writes the value through a setter and then calls
 * PropertyChange. InSetup() keeps values that are only being shown from being written back.
 */
#include "reports/ui/TWFRM_ReportColsAutoDef.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "reports/definition/TW_ReportColsAutoDef.h"

using namespace Qt::StringLiterals;

namespace TWFRMReportColsAutoDefDetail {

constexpr uint16_t ChangeReport = 203;

using A = TWClass_ReportColsAutoDef;

// One format row as data; the getter and setter are member pointers, so one loop can serve formats
// that have separate accessors.
struct TFormatKind
{
    uint16_t caption;
    uint8_t prop;
    QString (A::*get)() const;
    void (A::*set)(const QString&);
};

// The loops run over FEDFormat and use the same index here, so the table needs an entry for each
// of its four edits, in the order EDFormat(kind) promises: index 2 is the date.
const TFormatKind FormatKinds[] = {
    {1008, A::PropStringFormat, &A::StringFormat, &A::SetStringFormat},
    {2071, A::PropNumericFormat, &A::NumericFormat, &A::SetNumericFormat},
    {2053, A::PropDateFormat, &A::DateFormat, &A::SetDateFormat},
    {8163, A::PropDateTimeFormat, &A::DateTimeFormat, &A::SetDateTimeFormat},
};

} // namespace TWFRMReportColsAutoDefDetail

TWFRM_ReportColsAutoDef::TWFRM_ReportColsAutoDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportColsAutoDefDetail;
    SetDesignSize(300, 240);
    QWidget* panel = FindFramePanel();
    auto* headings = new TBorlexGroupBox(panel);
    headings->setObjectName(u"GBHeadings"_s);
    headings->setTitle(LocalizedString(3590));
    headings->setGeometry(4, 4, 290, 90);
    FRBShort = new TBorlexRadioButton(headings);
    FRBShort->setObjectName(u"RBShort"_s);
    FRBShort->setText(LocalizedString(3470));
    FRBShort->setGeometry(8, 20, 276, 20);
    FCBRemoveTableNames = new TBorlexCheckBox(headings);
    FCBRemoveTableNames->setObjectName(u"CBRemoveTableNames"_s);
    FCBRemoveTableNames->setText(LocalizedString(2072));
    FCBRemoveTableNames->setGeometry(26, 42, 258, 20);
    FRBLong = new TBorlexRadioButton(headings);
    FRBLong->setObjectName(u"RBLong"_s);
    FRBLong->setText(LocalizedString(6956));
    FRBLong->setGeometry(8, 64, 276, 20);
    SetControlIdent(FRBShort, A::PropAutoDefHeaderType);
    auto* formats = new TBorlexGroupBox(panel);
    formats->setObjectName(u"GBFormats"_s);
    formats->setTitle(LocalizedString(2070));
    formats->setGeometry(4, 100, 290, 130);
    for (size_t i = 0; i < FEDFormat.size(); ++i)
    {
        const TFormatKind& kind = FormatKinds[i];
        auto* label = new TBorlexLabel(formats);
        label->setObjectName(u"LBFormat%1"_s.arg(i));
        label->setGeometry(8, 22 + int(i) * 26, 90, 20);
        label->setText(LocalizedStringColon(kind.caption));
        auto* edit = new TBorlexEdit(formats);
        edit->setObjectName(u"EDFormat%1"_s.arg(i));
        // Rows are 26 apart: index 3 has its edit at 20 + 3 * 26 = 98, ending at 120 inside the
        // group's height of 130.
        edit->setGeometry(100, 20 + int(i) * 26, 180, 22);
        SetControlIdent(edit, kind.prop);
        FEDFormat[i] = edit;
        // The lambda keeps its own copy of the row for signals that arrive after the constructor.
        // Text equal to the stored format is dropped before it can report a change.
        connect(edit, &QLineEdit::textChanged, this, [this, kind](const QString& text) {
            ApplicationRunGuarded([&] {
                auto* options = dynamic_cast<A*>(FPropBorlex);
                if (InSetup() || !options || text == (options->*kind.get)())
                    return;
                (options->*kind.set)(text);
                PropertyChange(ChangeReport);
            });
        });
    }
    // A switch makes both buttons emit toggled. Either signal updates the enabling, even during
    // setup, but only the newly checked button stores the value, so one switch reports one change.
    for (TBorlexRadioButton* option : {FRBShort, FRBLong})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            ApplicationRunGuarded([&] {
                UpdateEnabling();
                auto* options = dynamic_cast<A*>(FPropBorlex);
                if (!checked || InSetup() || !options)
                    return;
                options->SetAutoDefHeaderType(FRBLong->isChecked() ? TReportColsAutoDefHeaderType::rpcadh_Long
                                                                   : TReportColsAutoDefHeaderType::rpcadh_Short);
                PropertyChange(ChangeReport);
            });
        });
    BindCheckBox(this, FCBRemoveTableNames, A::PropRemoveTableNames, ChangeReport);
}

void TWFRM_ReportColsAutoDef::SetupEdits()
{
    using namespace TWFRMReportColsAutoDefDetail;
    const auto* options = dynamic_cast<const A*>(FPropBorlex);
    if (!options)
        return;
    (options->AutoDefHeaderType() == TReportColsAutoDefHeaderType::rpcadh_Long ? FRBLong : FRBShort)->setChecked(true);
    for (size_t i = 0; i < FEDFormat.size(); ++i)
    {
        const TFormatKind& kind = FormatKinds[i];
        FEDFormat[i]->setText((options->*(kind.get))());
    }
    // setChecked emits nothing if the state is unchanged, so the enabling is set here without
    // relying on the handler.
    UpdateEnabling();
}

void TWFRM_ReportColsAutoDef::UpdateEnabling()
{
    FCBRemoveTableNames->setEnabled(FRBShort->isChecked());
}
