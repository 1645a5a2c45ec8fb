/*
 * Edits where a report gets its data: the table or query, an optional query for object IDs, the
 * selection of measurement points and some options. A data source, typed or chosen in a dialog,
 * ends in StoreDataSource, which stores it and then rebuilds what depends on it: tree nodes, field
 * list and visible controls. The other controls write to the object directly from their handlers
 * and report code 203. FillFields and the handler of the field list share FDefaultSignField, the
 * name that is shown when the object stores an empty one. Filling the controls must happen during
 * setup, or the handlers would store what is only being shown.
 */
#include "reports/ui/TWFRM_ReportDataSource.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/ReportFrameControls.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportDataSourceDetail {

constexpr uint16_t ChangeReport = 203;
// The object number is stored in two unsigned bytes.
constexpr int LastObjectNumber = 65535;
constexpr uint16_t TextDataSource = 3141;
constexpr uint16_t TextTables = 1137;
constexpr uint16_t TextObjectIDQuery = 2149;
constexpr uint16_t TextQueries = 2991;
constexpr uint16_t TextInField = 3231;
// The table list of a report's data source.
constexpr int32_t DataSourceImage = 71;

} // namespace TWFRMReportDataSourceDetail

TWFRM_ReportDataSource::TWFRM_ReportDataSource(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportDataSourceDetail;
    using S = TWClass_ReportDataSource;
    SetDesignSize(320, 374);
    QWidget* panel = FindFramePanel();
    const auto label = AddReportLabel;
    auto edit = [this](QWidget* parent, const QString& name, int left, int top, int width, uint8_t prop) {
        auto* field = new TBorlexEdit(parent);
        field->setObjectName(name);
        field->setGeometry(left, top, width, 22);
        SetControlIdent(field, prop);
        return field;
    };
    auto box = [this](QWidget* parent, const QString& name, uint16_t text, int top, uint8_t prop) {
        auto* check = new TBorlexCheckBox(parent);
        check->setObjectName(name);
        check->setText(LocalizedString(text));
        check->setGeometry(8, top, 296, 20);
        SetControlIdent(check, prop);
        return check;
    };
    auto group = [](QWidget* parent, const QString& name, uint16_t text, int top, int height) {
        auto* frame = new TBorlexGroupBox(parent);
        frame->setObjectName(name);
        frame->setTitle(LocalizedString(text));
        frame->setGeometry(4, top, 312, height);
        return frame;
    };

    // Creates an edit with a three-dot button. The caller sets OnButtonClick afterwards, since
    // each picker opens its own dialog.
    auto picker = [this](QWidget* parent, const QString& name, int left, int top, int width, uint8_t prop,
                         uint16_t hint) {
        auto* field = new TBorlexButtonEdit(parent);
        field->setObjectName(name);
        field->setGeometry(left, top, width, 22);
        field->SetButtonGlyph(btglyph_3Dots);
        field->SetButtonHint(LocalizedString(hint));
        SetControlIdent(field, prop);
        return field;
    };
    label(panel, u"LBDataSource"_s, LocalizedStringColon(TextDataSource), 8, 4, 300);
    FLegend = new TBorlexImage(panel);
    FLegend->setObjectName(u"Leg1"_s);
    FLegend->setGeometry(8, 27, 16, 16);
    FEDDataSource = picker(panel, u"EDDataSource"_s, 28, 24, 284, S::PropDataSource, TextDataSource);
    FEDDataSource->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseDataSource(); }); };
    // A typed data source is taken when the field is left: on the way, a text without its closing
    // bracket would name another table.
    connect(FEDDataSource, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { StoreDataSource(true); }); });
    FLBObjectIDQuery = label(panel, u"LBObjectIDQuery"_s, LocalizedStringColon(TextObjectIDQuery), 8, 50, 300);
    FEDObjectIDQuery = picker(panel, u"EDObjectIDQuery"_s, 8, 70, 304, S::PropObjectIDQuery, TextObjectIDQuery);
    FEDObjectIDQuery->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseObjectIDQuery(); }); };

    // The measurement points and the query options share one place: a query has no points.
    FPNMeasurementPoints = new QWidget(panel);
    FPNMeasurementPoints->setObjectName(u"PNMeasurementPoints"_s);
    FPNMeasurementPoints->setGeometry(0, 98, 320, 108);
    FLBSelection = label(FPNMeasurementPoints, u"LBSelection"_s, LocalizedStringColon(3288), 8, 2, 300);
    FLBContents = label(FPNMeasurementPoints, u"LBContents"_s, LocalizedStringColon(3289), 8, 26, 90);
    FEDContents = edit(FPNMeasurementPoints, u"EDContents"_s, 100, 24, 212, S::PropINVArten);
    FRBInclude = new TBorlexRadioButton(FPNMeasurementPoints);
    FRBInclude->setObjectName(u"RBInclude"_s);
    FRBInclude->setText(LocalizedString(2723));
    FLBField = label(FPNMeasurementPoints, u"LBField"_s, LocalizedStringColon(TextInField), 8, 52, 90);
    FCBField = new TBorlexComboBox(FPNMeasurementPoints);
    FCBField->setObjectName(u"CBField"_s);
    FCBField->setEditable(true);
    // Typed names are accepted but not added to the list, which keeps only the entries FillFields
    // put there.
    FCBField->setInsertPolicy(QComboBox::NoInsert);
    FCBField->setGeometry(100, 50, 212, 22);
    SetControlIdent(FCBField, S::PropINVArtenField);
    FRBInclude->setGeometry(100, 78, 100, 20);
    FRBExclude = new TBorlexRadioButton(FPNMeasurementPoints);
    FRBExclude->setObjectName(u"RBExclude"_s);
    FRBExclude->setText(LocalizedString(2724));
    FRBExclude->setGeometry(204, 78, 100, 20);
    SetControlIdent(FRBInclude, S::PropINVArtenExcl);

    // This group starts at the same top, 98, as the measurement points, and UpdateEnabling shows
    // one of the two. The taller panel ends at 98 + 108 = 206, so the next group at 210 is clear
    // of both.
    FGBQueryOptions = group(panel, u"GBQueryOptions"_s, 2253, 98, 74);
    FCBDistinct = box(FGBQueryOptions, u"CBDistinct"_s, 5817, 22, S::PropUseDistinctInQuery);
    FCBSequential = box(FGBQueryOptions, u"CBSequential"_s, 4599, 46, S::PropUseSequenceObjectIDs);

    auto* multiFrame = group(panel, u"GBMultiObjectFrame"_s, 2998, 210, 80);
    label(multiFrame, u"LBObjectNumber"_s, LocalizedStringColon(3316), 8, 24, 220);
    FEDObjectNumber = new TBorlexSpinEdit(multiFrame);
    FEDObjectNumber->setObjectName(u"EDObjectNumber"_s);
    FEDObjectNumber->SetSpinValueType(vtInteger);
    FEDObjectNumber->SetMinValue(0);
    // The limits 0 and 65535 are exactly the range of uint16_t, to which the handler below
    // converts the number.
    FEDObjectNumber->SetMaxValue(LastObjectNumber);
    FEDObjectNumber->setGeometry(232, 22, 72, 22);
    SetControlIdent(FEDObjectNumber, S::PropMFrameObjIndex);
    FCBNewPage = box(multiFrame, u"CBNewPage"_s, 4619, 52, S::PropPageBreakOnNewObject);

    auto* symbols = group(panel, u"GBSymbolValues"_s, 2111, 296, 50);
    FCBInterpret = box(symbols, u"CBInterpret"_s, 2112, 22, S::PropInterpretSymbolValues);

    // The object is looked up at each signal and not kept, because the page can be given another
    // one after construction. The result is null if there is none or it is of another class.
    auto source = [this] { return dynamic_cast<S*>(FPropBorlex); };
    // Each box already carries its property number from the box lambda, so it can be read back
    // here. A further check box needs only its creation above and a place in this list.
    for (TBorlexCheckBox* check : {FCBDistinct, FCBSequential, FCBNewPage, FCBInterpret})
        BindCheckBox(this, check, uint8_t(ControlIdent(check)), ChangeReport);
    // Comparison and storage both use the trimmed text, so a blank typed after a name reports no
    // change. The enabling is updated with each stored text, because the first character disables
    // the measurement points and deleting the last one enables them again.
    connect(FEDObjectIDQuery, &QLineEdit::textChanged, this, [this, source](const QString& text) {
        ApplicationRunGuarded([&] {
            S* dataSource = source();
            if (InSetup() || !dataSource || text.trimmed() == dataSource->ObjectIDQuery())
                return;
            dataSource->SetObjectIDQuery(text.trimmed());
            UpdateEnabling();
            PropertyChange(ChangeReport);
        });
    });
    BindText(this, FEDContents, S::PropINVArten, btr_NoTrim, ChangeReport);
    // The comparison comes after the default name has been turned into an empty one. Picking the
    // default while an empty name is stored therefore changes nothing, and picking it after
    // another field stores the empty name.
    connect(FCBField, &QComboBox::currentTextChanged, this, [this, source](const QString& text) {
        ApplicationRunGuarded([&] {
            S* dataSource = source();
            if (InSetup() || !dataSource)
                return;
            // The default sign field is what an empty name stands for.
            const QString field =
                !FDefaultSignField.isEmpty() && Ext_SameTextAZ(text, FDefaultSignField) ? QString() : text;
            if (field == dataSource->INVArtenField())
                return;
            dataSource->SetINVArtenField(field);
            PropertyChange(ChangeReport);
        });
    });
    // Both buttons emit toggled on a switch; only the one that became checked stores the value, so
    // a switch is reported once.
    for (TBorlexRadioButton* option : {FRBInclude, FRBExclude})
        connect(option, &QRadioButton::toggled, this, [this, source](bool checked) {
            ApplicationRunGuarded([&] {
                S* dataSource = source();
                if (!checked || InSetup() || !dataSource)
                    return;
                dataSource->SetINVArtenExcl(FRBExclude->isChecked());
                PropertyChange(ChangeReport);
            });
        });
    // A refused text stays at the field and stores nothing.
    connect(FEDObjectNumber->Editor(), &QLineEdit::textChanged, this, [this, source] {
        ApplicationRunGuarded([&] {
            S* dataSource = source();
            if (InSetup() || !dataSource || FEDObjectNumber->IsEmpty() || !FEDObjectNumber->TypedTextRefusal().isEmpty())
                return;
            // Each accepted keystroke is stored at once: with 0 stored, typing 12 into the emptied
            // field stores 1 and then 12, with a change report for each. Rounding avoids losing
            // one to truncation if the value lies just below a whole number.
            const auto index = uint16_t(std::lround(FEDObjectNumber->Value()));
            if (index == dataSource->MFrameObjIndex())
                return;
            dataSource->SetMFrameObjIndex(index);
            PropertyChange(ChangeReport);
        });
    });
}

void TWFRM_ReportDataSource::SetupEdits()
{
    const auto* source = dynamic_cast<const TWClass_ReportDataSource*>(FPropBorlex);
    if (!source)
        return;
    SetupTableListEntry(source->FullDataSource(), TWFRMReportDataSourceDetail::DataSourceImage, FEDDataSource,
                        FLegend, TWClass_ReportDataSource::PropDataSource, {});
    // A data source the element's list lacks stands in brackets.
    if (FEDDataSource->text().isEmpty() && !source->FullDataSource().isEmpty())
        FEDDataSource->setText(u'[' + source->FullDataSource() + u']');
    FEDObjectIDQuery->setText(source->ObjectIDQuery());
    (source->INVArtenExcl() ? FRBExclude : FRBInclude)->setChecked(true);
    // The list has to be filled before the field can be shown, and FillFields also picks the name
    // to show, so SetupEdits does not set that text itself.
    FillFields();
    FEDObjectNumber->SetValue(source->MFrameObjIndex());
    UpdateEnabling();
}

void TWFRM_ReportDataSource::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The page shows sample content in this mode. The guard keeps the toggled handler of the
    // include button from writing that sample to an object that may be present.
    TSetupGuard guard(this);
    FEDDataSource->setText(u"-} "_s + LocalizedString(1069) + u" [->SMPREP]"_s);
    FRBInclude->setChecked(true);
}

void TWFRM_ReportDataSource::UpdateEnabling()
{
    const auto* source = dynamic_cast<const TWClass_ReportDataSource*>(FPropBorlex);
    // Without an object of the right class both flags are false, so the page shows the measurement
    // points and disables the object ID query.
    const bool query = source && source->HasQueryReportDesc();
    const bool objectQuery = source && source->CanUseObjectIDQuery();
    FLBObjectIDQuery->setEnabled(objectQuery);
    FEDObjectIDQuery->setEnabled(objectQuery);
    // An object ID query takes the place of the selection by points: with any query name stored,
    // the controls below are disabled but keep their contents.
    const bool points = !source || source->ObjectIDQuery().isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{FLBSelection, FLBContents, FEDContents, FLBField, FCBField,
                                                            FRBInclude, FRBExclude})
        control->setEnabled(points);
    // The two conditions are opposites, so exactly one of the overlapping areas is shown.
    FPNMeasurementPoints->setVisible(!query);
    FGBQueryOptions->setVisible(query);
}

// Takes the table name out of the entry shown and stores it; from "List [old] [TAB1]" it takes
// TAB1. The flag typed tells whether the user left the field or a dialog set the text. Only the
// first case asks isModified(), since Qt clears that mark when text is set by code.
void TWFRM_ReportDataSource::StoreDataSource(bool typed)
{
    auto* source = dynamic_cast<TWClass_ReportDataSource*>(FPropBorlex);
    // Leaving the field unchanged keeps the stored data source, whatever the entry shows.
    if (InSetup() || !source || (typed && !FEDDataSource->isModified()))
        return;
    // editingFinished comes on Return and again when the focus leaves. Clearing the mark makes the
    // second signal return early, unless the text was edited in between.
    FEDDataSource->setModified(false);
    // Only what stands in the last brackets names the table.
    const QString dataSource = Ext_LastBracketContent(FEDDataSource->text(), u'[', u']');
    if (dataSource == source->FullDataSource())
        return;
    // The new source must be stored first, because the steps after it read it: the field list
    // depends on the kind of table, and the visible area on whether it is a query. The change is
    // reported last, when the page and the tree already match the new source.
    source->SetDataSource(dataSource);
    source->TreeViewUI_RefreshChildNodes(false);
    source->CheckRefreshStatisticNodes();
    FillFields();
    UpdateEnabling();
    PropertyChange(TWFRMReportDataSourceDetail::ChangeReport);
}

void TWFRM_ReportDataSource::ChooseDataSource()
{
    using namespace TWFRMReportDataSourceDetail;
    auto* source = dynamic_cast<TWClass_ReportDataSource*>(FPropBorlex);
    if (!source || InSetup() || ShowDisabled())
        return;
    // The dialog starts from the stored source, not from text still being typed, and returns its
    // choice in entry. If it is cancelled, neither the field nor the object is touched.
    QString entry = source->FullDataSource();
    if (!SelectTableDialog(source, TWClass_ReportDataSource::PropDataSource, DataSourceImage, GetCenterPos(), entry,
                           LocalizedString(TextTables), LocalizedString(TextDataSource), {}))
        return;
    // The edit shows the entry, and its table is stored as if typed.
    SetTableListEntry(entry, FEDDataSource, FLegend);
    // Passing false skips the test for typed changes, which text set by code would not pass.
    StoreDataSource(false);
}

// The fields of the object's investigation table of the data source's kind.
void TWFRM_ReportDataSource::FillFields()
{
    const auto* source = dynamic_cast<const TWClass_ReportDataSource*>(FPropBorlex);
    const auto* element = source ? dynamic_cast<const TWClass_DrawReport*>(source->GetParentGraphicElementar()) : nullptr;
    // The guard must stand before clear(): clearing the list emits an empty text, and the handler
    // would store it as the field name. The stored name would then be lost before it is read
    // below.
    const TSetupGuard guard(this);
    FCBField->clear();
    const QStringList fields = element ? InvTableFieldNames(element->DATA_GetObject(), element->GetDataSourceInvType(),
                                                            false, FDefaultSignField)
                                       : QStringList();
    FCBField->addItems(fields);
    const QString shown = !source || source->INVArtenField().isEmpty() ? FDefaultSignField : source->INVArtenField();
    // A name missing from the list gives index -1, which empties the edit line; setEditText then
    // puts the name back. The order matters, because setting the index replaces the text, and a
    // stored field that the table lacks would otherwise not be visible.
    FCBField->setCurrentIndex(int(fields.indexOf(shown)));
    FCBField->setEditText(shown);
}

void TWFRM_ReportDataSource::ChooseObjectIDQuery()
{
    using namespace TWFRMReportDataSourceDetail;
    auto* source = dynamic_cast<TWClass_ReportDataSource*>(FPropBorlex);
    if (!source || InSetup() || ShowDisabled())
        return;
    // The stored query is the dialog's starting entry. Unlike the data source, the choice needs no
    // store call of its own: setting the text emits textChanged, whose handler stores it and
    // updates the enabling. Choosing the name already shown emits nothing and reports no change.
    QString entry = source->ObjectIDQuery();
    if (!SelectTableDialog(source, TWClass_ReportDataSource::PropObjectIDQuery, 0, GetCenterPos(), entry,
                           LocalizedString(TextQueries), LocalizedString(TextObjectIDQuery), {}))
        return;
    // The field's change stores the query's name.
    FEDObjectIDQuery->setText(Ext_LastBracketContent(entry, u'[', u']'));
}
