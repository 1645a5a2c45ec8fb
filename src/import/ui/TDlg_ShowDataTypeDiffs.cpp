/*
 * Shows the differences between the measurement data types of two databases before objects are
 * copied, and turns the user's choices into copy options. CheckDataTypeDiffs is the entry: it
 * collects the data types the given object types use, has them compared, and opens the dialog only
 * when something differs. FillList counts the differences by kind, and those counts drive the
 * legend, the check boxes and the Proceed button. ButtonOKClick reads the counts again to decide
 * which option bits to set and whether data would be lost. The caller's options are written only
 * after the dialog was accepted.
 */
#include "import/ui/TDlg_ShowDataTypeDiffs.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "measurements/model/TW_MeasurementDataTypeDiff.h"
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgShowDataTypeDiffsDetail {

constexpr uint16_t TextCaption = 4681;
constexpr uint16_t TextProceed = 4680;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextHelp = 2684;
constexpr uint16_t TextSave = 6966;
constexpr uint16_t TextColumns[4] = {2854, 6420, 6462, 4676};
// The legend in the order LL1 to LL4: parameter missing, unit, name, data type missing.
constexpr uint16_t TextLegend[4] = {4683, 4685, 4687, 5171};
// Goes index by index with TextLegend and the counts array in FillList, and must show the same
// images as ImageOf: 110 stands for a missing parameter, 93 for a unit, 420 for a name and 122 for
// a missing data type. Changing the order in one place alone would label rows with the wrong
// legend.
constexpr int32_t LegendImages[4] = {110, 93, 420, 122};
constexpr uint16_t TextUnitExplanation = 4686;
constexpr uint16_t TextNameExplanation = 4688;
constexpr uint16_t TextAddDataTypes = 5173;
constexpr uint16_t TextSkipEmpty = 4154;
constexpr uint16_t TextAddParameters = 5174;
constexpr uint16_t TextVariations = 4682;
constexpr uint16_t TextTargetDatabase = 2361;
constexpr uint16_t TextLoss = 5169;
constexpr uint16_t TextReallyContinue = 5172;
constexpr uint16_t TextCsvFilter = 4690;
constexpr int32_t MethodImage = 79;

// Picks the list icon for one difference. A differing long name has no return of its own: it
// leaves the switch and shares image 420 with any value the switch does not name.
int32_t ImageOf(TMeasurementDataTypeDiffType type)
{
    switch (type) {
    case measdtdt_DataTypeMissing:
        return 122;
    case measdtdt_ParameterMissing:
        return 110;
    case measdtdt_ParameterUnitDiff:
        return 93;
    case measdtdt_ParameterLongNameDiff:
        break;
    }
    return 420;
}

} // namespace TDlgShowDataTypeDiffsDetail

// Builds all widgets first and fills them last. The dialog keeps a reference to diffs, not a copy,
// so the list must outlive the dialog; options is copied and stays unchanged until Proceed is
// confirmed.
TDlg_ShowDataTypeDiffs::TDlg_ShowDataTypeDiffs(const TWClass_MeasurementDataTypeDiffs& diffs,
                                               const QString& databaseName, TCopyObjectOptions options,
                                               QWidget* parent)
    : TBorlexDlgForm(parent), FDiffs(diffs), FCopyObjectOptions(options)
{
    namespace D = TDlgShowDataTypeDiffsDetail;
    setObjectName(u"Dlg_ShowDataTypeDiffs"_s);
    setWindowTitle(LocalizedString(D::TextCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    FMethodIcon = new TBorlexImage(this);
    FMethodIcon->setObjectName(u"MethodIcon"_s);
    FMethodIcon->setFixedSize(48, 48);
    // Without an image list the icon stays blank, but its fixed size still holds the place, so the
    // help text beside it does not move.
    if (const TBorlexImageList* images = MethodImagesMasked())
        FMethodIcon->SetImageFromImageList(*images, D::MethodImage);
    head->addWidget(FMethodIcon);
    FLBHelp = new QLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    FLBHelp->setText(LocalizedString(D::TextVariations) + u" - "_s +
                     LocalizedStringColon(D::TextTargetDatabase) + u' ' + databaseName);
    head->addWidget(FLBHelp, 1);
    layout->addLayout(head);

    auto* legend = new QGridLayout();
    const TBorlexImageList* images = PropImages();
    const QString legendNames[4] = {u"LL1"_s, u"LL2"_s, u"LL3"_s, u"LL4"_s};
    for (int i = 0; i < 4; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(u"LIm"_s + QString::number(i + 1));
        if (images)
            image->setPixmap(images->Icon(D::LegendImages[i]).pixmap(16, 16));
        // Legend entries take the even grid rows 0, 2, 4 and 6. The odd rows are left for
        // explanations: FLT2 goes to row 3 under the unit entry (i = 1, row 2) and FLT3 to row 5
        // under the name entry (i = 2, row 4).
        legend->addWidget(image, i * 2, 0);
        FLL[i] = new QLabel(this);
        FLL[i]->setObjectName(legendNames[i]);
        legend->addWidget(FLL[i], i * 2, 1);
    }
    FLT2 = new QLabel(LocalizedString(D::TextUnitExplanation), this);
    FLT2->setObjectName(u"LT2"_s);
    FLT2->setWordWrap(true);
    legend->addWidget(FLT2, 3, 1);
    FLT3 = new QLabel(LocalizedString(D::TextNameExplanation), this);
    FLT3->setObjectName(u"LT3"_s);
    FLT3->setWordWrap(true);
    legend->addWidget(FLT3, 5, 1);
    layout->addLayout(legend);

    FLV = new QTreeWidget(this);
    FLV->setObjectName(u"LV"_s);
    FLV->setRootIsDecorated(false);
    FLV->setColumnCount(4);
    QStringList headers;
    for (uint16_t text : D::TextColumns)
        headers.append(LocalizedString(text));
    FLV->setHeaderLabels(headers);
    FLV->setAccessibleName(LocalizedString(D::TextCaption));
    FLV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLV->header()->setSectionsClickable(false);
    FLV->setMinimumSize(560, 200);
    layout->addWidget(FLV, 1);

    FCBAddDataTypes = new QCheckBox(LocalizedString(D::TextAddDataTypes), this);
    FCBAddDataTypes->setObjectName(u"CBAddDataTypes"_s);
    FCBAddParameters = new QCheckBox(LocalizedString(D::TextAddParameters), this);
    FCBAddParameters->setObjectName(u"CBAddParameters"_s);
    FCBSkipEmptyDataTypes = new QCheckBox(LocalizedString(D::TextSkipEmpty), this);
    FCBSkipEmptyDataTypes->setObjectName(u"CBSkipEmptyDataTypes"_s);
    for (QCheckBox* box : {FCBAddDataTypes, FCBAddParameters, FCBSkipEmptyDataTypes})
        layout->addWidget(box);

    auto* buttons = new QHBoxLayout();
    FButtonSave = TBorlexButton::AddToRow(this, *buttons, u"ButtonSave"_s, D::TextSave, GlyphI_Save);
    buttons->addStretch(1);
    FButtonOK = TBorlexButton::AddToRow(this, *buttons, u"ButtonOK"_s, D::TextProceed, GlyphI_OK);
    FButtonOK->setDefault(true);
    FButtonCancel =
        TBorlexButton::AddToRow(this, *buttons, u"ButtonCancel"_s, D::TextCancel, GlyphI_CancelWork);
    FButtonHelp = TBorlexButton::AddToRow(this, *buttons, u"ButtonHelp"_s, D::TextHelp, GlyphI_Help);
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FButtonSave, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonSaveClick(); }); });
    // Has to come last, because FillList writes to the legend labels, the list, the check boxes
    // and the Proceed button without testing the pointers.
    FillList();
}

// Rebuilds the list and derives the state of every dependent control from the four counters. With
// two missing parameters and one unit difference the counts are {2, 1, 0, 0}: the name and data
// type legends are greyed, the box for adding parameters is ticked, the one for adding data types
// is disabled and unticked, and Proceed is disabled.
void TDlg_ShowDataTypeDiffs::FillList()
{
    namespace D = TDlgShowDataTypeDiffsDetail;
    // The counters are only ever incremented below, so without this reset a second call would add
    // to the old numbers. ButtonOKClick relies on them as well.
    CMissingDataTypes = CMissingParams = CUnit = CName = 0;
    FLV->clear();
    const TBorlexImageList* images = PropImages();
    for (qsizetype i = 0; i < FDiffs.Count(); ++i) {
        const TWClass_MeasurementDataTypeDiff* diff = FDiffs.Diff(i);
        if (!diff)
            continue;
        switch (diff->DataTypeDiffType()) {
        case measdtdt_DataTypeMissing:
            ++CMissingDataTypes;
            break;
        case measdtdt_ParameterMissing:
            ++CMissingParams;
            break;
        case measdtdt_ParameterUnitDiff:
            ++CUnit;
            break;
        case measdtdt_ParameterLongNameDiff:
            ++CName;
            break;
        }
        // Passing FLV as parent appends the row and hands its ownership to the tree, which deletes
        // it in clear() or with itself. Column 0 has no text and carries only the icon.
        auto* item = new QTreeWidgetItem(
            FLV, {QString(), diff->DataTypeName(), diff->SourceParameterName(), diff->DiffDescription()});
        if (images)
            item->setIcon(0, images->Icon(D::ImageOf(diff->DataTypeDiffType())));
    }
    // Same order as the legend labels, which differs from the order in which the counters are
    // declared.
    const int32_t counts[4] = {CMissingParams, CUnit, CName, CMissingDataTypes};
    for (int i = 0; i < 4; ++i) {
        FLL[i]->setText(LocalizedString(D::TextLegend[i]) + u" ("_s + QString::number(counts[i]) + u')');
        FLL[i]->setEnabled(counts[i] > 0);
    }
    FLT2->setEnabled(CUnit > 0);
    FLT3->setEnabled(CName > 0);
    FCBAddDataTypes->setEnabled(CMissingDataTypes > 0);
    // Adding is preselected whenever something is missing, whatever the options passed in say. A
    // box with nothing to add is disabled and unticked, which ButtonOKClick does not take as a
    // refusal.
    FCBAddDataTypes->setChecked(CMissingDataTypes > 0);
    FCBAddParameters->setEnabled(CMissingParams > 0);
    FCBAddParameters->setChecked(CMissingParams > 0);
    FCBSkipEmptyDataTypes->setChecked(false);
    // Values of parameters whose units differ cannot be copied: only Cancel remains.
    FButtonOK->setEnabled(CUnit == 0);
}

// Works on a copy of the options, so answering No to the loss question leaves both the stored
// options and the open dialog as they were. For example, with two missing data types unticked and
// three missing parameters ticked, the first bit is cleared, the second is set, and the question
// is asked once because of the data types.
void TDlg_ShowDataTypeDiffs::ButtonOKClick()
{
    namespace D = TDlgShowDataTypeDiffsDetail;
    TCopyObjectOptions options = FCopyObjectOptions;
    bool loss = false;
    // The count is tested first because the box is unticked when nothing is missing. Testing the
    // box alone would then report a loss that cannot occur.
    if (CMissingDataTypes == 0 || FCBAddDataTypes->isChecked()) {
        options |= CopyOptionBit(cpop_AddMissingDataTypes);
    } else {
        options &= static_cast<TCopyObjectOptions>(~CopyOptionBit(cpop_AddMissingDataTypes));
        loss = true;
    }
    if (CMissingParams == 0 || FCBAddParameters->isChecked()) {
        options |= CopyOptionBit(cpop_AddMissingMesParameters);
    } else {
        options &= static_cast<TCopyObjectOptions>(~CopyOptionBit(cpop_AddMissingMesParameters));
        loss = true;
    }
    if (FCBSkipEmptyDataTypes->isChecked())
        options |= CopyOptionBit(cpop_SkipEmptyDataTypes);
    // The question appears only when something missing was declined. No is the preselected answer,
    // and any result other than Yes returns to the dialog.
    if (loss && MessageDialogText(
                    LocalizedString(D::TextLoss) + u"\r\n\r\n"_s + LocalizedString(D::TextReallyContinue),
                    LocalizedString(D::TextCaption), {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    FCopyObjectOptions = options;
    accept();
}

// Writes description, parameter and data type, the reverse of the column order on screen, with no
// header line. Null entries are skipped as in FillList, so the lines match the rows shown.
QStringList TDlg_ShowDataTypeDiffs::SaveLines() const
{
    const QChar separator = Ext_ListSeparator();
    QStringList lines;
    for (qsizetype i = 0; i < FDiffs.Count(); ++i)
        if (const TWClass_MeasurementDataTypeDiff* diff = FDiffs.Diff(i))
            lines.append(diff->DiffDescription() + separator + diff->SourceParameterName() + separator +
                         diff->DataTypeName());
    return lines;
}

void TDlg_ShowDataTypeDiffs::ButtonSaveClick()
{
    namespace D = TDlgShowDataTypeDiffsDetail;
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(D::TextCsvFilter), fileName))
        return;
    const QStringList lines = SaveLines();
    // The join puts breaks only between lines, so one more is added to end the last: "a" and "b"
    // become "a\r\nb\r\n". An empty list gives an empty file instead of a single blank line.
    Ext_SaveTextFile(fileName, lines.isEmpty() ? QString() : lines.join(u"\r\n"_s) + u"\r\n"_s);
}

// Runs the dialog modally on the stack, so the reference it holds to diffs is needed only during
// this call. On cancel, options is not touched.
bool ExecuteDataTypeDiffsDialog(const TWClass_MeasurementDataTypeDiffs& diffs, const QString& databaseName,
                                TCopyObjectOptions& options)
{
    TDlg_ShowDataTypeDiffs dialog(diffs, databaseName, options, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.CopyObjectOptions();
    return true;
}

// Returning true means the copy may go on, not that the databases agree: it is also the result
// when there is nothing to compare or when a database or its description is not available. In
// those cases options keeps its value.
bool CheckDataTypeDiffs(TWClass_Database& source, TWClass_Database& destination,
                        const QStringList& objectTypes, TCopyObjectOptions& options)
{
    TPJO_Database* sourcePhysical = source.WDODatabase();
    TPJO_Database* destinationPhysical = destination.WDODatabase();
    if (!sourcePhysical || !destinationPhysical || sourcePhysical == destinationPhysical)
        return true;
    const TWClass_MeasurementDescription* sourceDescription = sourcePhysical->MEASUREMENTS_Description();
    const TWClass_MeasurementDescription* destinationDescription =
        destinationPhysical->MEASUREMENTS_Description();
    // The source's object type definitions are dereferenced just below, so they are checked here
    // together with the two descriptions.
    if (!sourceDescription || !destinationDescription || !sourcePhysical->DatabaseOTD())
        return true;
    TBorlexStringList dataTypes;
    sourceDescription->DATATYPE_ROOT_ObjectTypesDataTypes(*sourcePhysical->DatabaseOTD(), objectTypes,
                                                          dataTypes);
    auto diffs = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
    // The destination is asked what it lacks or holds differently compared with the source,
    // limited to the collected data types. Swapping the two would report the gaps of the wrong
    // database.
    destinationDescription->CalculateDataTypeDiffs(*sourceDescription, dataTypes, *diffs);
    if (diffs->Count() == 0)
        return true;
    return ExecuteDataTypeDiffsDialog(*diffs, destination.DatabaseName(), options);
}
