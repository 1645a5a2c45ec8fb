/*
 * Runs a dialog that lists the graphics of a tree node, previews the selected one and sends the
 * ticked ones to a printer or to DXF or EMF files. AcceptWOMClass must succeed first, as it
 * obtains the database, the documents and the graphic numbers from an installed reader.
 * InitAfterShow then builds the list, where each line carries a pointer to its document item.
 * Preview and Output both read that pointer back, so the documents must outlive the lines.
 * FInBuildList silences the list's signals while lines are being added.
 */
#include "archive/ui/TMethADCPrintGraphics.h"
#include "archive/ui/TADCMan.h"

#include "database/model/TW_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPrinter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethADCPrintGraphicsDetail {

// constinit makes the hook ready before any dynamic initialisation, so start-up code in another
// source file can't meet it unconstructed. The registration object below refers to it and
// therefore follows it.
constinit TBorlexFunctionHook<TMethADCPrintGraphics::TNodeReader> PrintNodeReaderHook(
    u"TMethADCPrintGraphics::SetNodeReader");
const TBorlexHookRegistration PrintNodeReaderHookRegistered(PrintNodeReaderHook);

constexpr uint16_t PgTextCaption = 4358;
constexpr uint16_t PgTextHelp = 4360;
constexpr uint16_t PgTextAvailable = 4359;
constexpr uint16_t PgTextPreview = 1203;
constexpr uint16_t PgTextOutputType = 2613;
constexpr uint16_t PgTextOK = 1651;
constexpr uint16_t PgTextCancel = 1652;
constexpr uint16_t PgTextPrinter = 2615;
constexpr uint16_t PgTextPdfPrinter = 4361;
constexpr uint16_t PgTextDxf = 2614;
constexpr uint16_t PgTextEmf = 2903;
constexpr uint16_t PgTextWait = 1997;
constexpr uint16_t PgTextPrintGraphic = 2422;
constexpr uint16_t PgTextOutputFolder = 3515;
// Item data role for the document pointer; Qt leaves the roles from UserRole upward to the
// application.
constexpr int PgItemRole = Qt::UserRole + 1;
constexpr int32_t PgMethodIcon = 129;

// Section and value name are shared by the constructor, which reads the last output type, and
// Output, which writes it; both must use the same pair.
const QString RegistrySection = u"System\\"_s;
const QString RegistryValue = u"LastGraphicOutputType"_s;

} // namespace TMethADCPrintGraphicsDetail

using namespace TMethADCPrintGraphicsDetail;

TMethADCPrintGraphics::TMethADCPrintGraphics(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"MethADCPrintGraphics"_s);
    resize(612, 355);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->setObjectName(u"TopPanel"_s);
    auto* icon = new TBorlexLabel(this);
    icon->setObjectName(u"MethodIcon"_s);
    icon->setPixmap(BorlexListIcon(TBorlexPictureList::Props, PgMethodIcon).pixmap(32, 32));
    top->addWidget(icon);
    auto* texts = new QVBoxLayout();
    FTracingCaption = new TBorlexLabel(this);
    FTracingCaption->setObjectName(u"TracingCaption"_s);
    texts->addWidget(FTracingCaption);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    texts->addWidget(FLBHelp);
    top->addLayout(texts, 1);
    // The nested layouts are created without a parent and get their owner here, when they are
    // added to the form's layout.
    layout->addLayout(top);
    auto* middle = new QHBoxLayout();
    middle->setObjectName(u"PNLayouts"_s);
    auto* listColumn = new QVBoxLayout();
    FLBHint = new TBorlexLabel(this);
    FLBHint->setObjectName(u"LBHint"_s);
    listColumn->addWidget(FLBHint);
    FLV = new QTreeWidget(this);
    FLV->setObjectName(u"LV"_s);
    FLV->setRootIsDecorated(false);
    FLV->setColumnCount(1);
    FLV->setColumnWidth(0, 340);
    listColumn->addWidget(FLV, 1);
    // The stretch factors 3 and 2 divide the width between list and preview: of 600 free pixels
    // the list gets about 360 and the preview 240, as far as minimum sizes allow.
    middle->addLayout(listColumn, 3);
    auto* previewColumn = new QVBoxLayout();
    FLBP = new TBorlexLabel(this);
    FLBP->setObjectName(u"LBP"_s);
    previewColumn->addWidget(FLBP);
    FPreviewBox = new TADCPreviewMonitor(this);
    FPreviewBox->setObjectName(u"PreviewBox"_s);
    FPreviewBox->setMinimumSize(180, 180);
    previewColumn->addWidget(FPreviewBox, 1);
    middle->addLayout(previewColumn, 2);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(u"PNBottom"_s);
    FGBDest = new QGroupBox(this);
    FGBDest->setObjectName(u"GBDest"_s);
    auto* destination = new QHBoxLayout(FGBDest);
    FCBDest = new QComboBox(FGBDest);
    FCBDest->setObjectName(u"CBDest"_s);
    destination->addWidget(FCBDest);
    bottom->addWidget(FGBDest, 1);
    FButtonOK = TBorlexButton::AddToRow(this, *bottom, u"ButtonOK"_s, PgTextOK, GlyphI_OK);
    FButtonOK->setDefault(true);
    FButtonCancel = TBorlexButton::AddToRow(this, *bottom, u"ButtonCancel"_s, PgTextCancel, GlyphI_CancelWork);
    layout->addLayout(bottom);
    // Has to run before the stored choice is restored, because it fills the output box; selecting
    // a row in an empty combo box has no effect.
    CreateHintsAndTags();
    FCBDest->setCurrentIndex(
        int(TPrintGraphicsRun::DestinationOf(Ext_RegReadInteger(RegistrySection, QString(), RegistryValue, 0))));
    connect(FLV, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FInBuildList)
            ShowSelectedPreview();
    });
    // Qt emits itemChanged for edits to text, icon, data and tick alike, so building one line
    // could raise it four times. The flag keeps those from refreshing the preview and the OK
    // button.
    connect(FLV, &QTreeWidget::itemChanged, this, [this] {
        if (FInBuildList)
            return;
        // Shows the current line, which need not be the one whose tick was just changed.
        ShowSelectedPreview();
        UpdateOKButton();
    });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { Output(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Until a reader is installed here, AcceptWOMClass refuses every object.
TMethADCPrintGraphics::TNodeReader TMethADCPrintGraphics::SetNodeReader(TNodeReader reader)
{
    return PrintNodeReaderHook.Install(std::move(reader));
}

void TMethADCPrintGraphics::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(PgTextCaption));
    FTracingCaption->SetCaption(LocalizedString(PgTextCaption));
    FLBHelp->SetCaption(LocalizedString(PgTextHelp));
    FLBHint->SetCaption(LocalizedStringColon(PgTextAvailable));
    FLBP->SetCaption(LocalizedStringColon(PgTextPreview));
    FGBDest->setTitle(LocalizedStringColon(PgTextOutputType));
    FLV->setHeaderLabels({LocalizedString(PgTextAvailable)});
    // Clearing the box loses its selection, so the row is saved first. A selected row 2 comes back
    // as 2; on the first call the index is -1 and max turns it into 0.
    const int index = FCBDest->currentIndex();
    FCBDest->clear();
    // The row order is significant: DestinationOf turns the row index into the destination, so a
    // new or moved row needs a matching change there.
    FCBDest->addItems({LocalizedString(PgTextPrinter) + u" / "_s + LocalizedString(PgTextPdfPrinter),
                       LocalizedString(PgTextDxf), LocalizedString(PgTextEmf)});
    FCBDest->setCurrentIndex(std::max(index, 0));
}

bool TMethADCPrintGraphics::AcceptWOMClass()
{
    const TNodeReader& reader = PrintNodeReaderHook.Current();
    if (!WOMClass() || !reader)
        return false;
    // The three fields are overwritten even when the result is false, and BuildGraphicList tests
    // the two pointers again for itself.
    const TADCPrintGraphicsNode node = reader(WOMClass());
    FCurrentDataBase = node.Database;
    FCurrentADCObjects = node.Documents;
    FCurrentADCIds = node.GraphicIDs;
    return FCurrentDataBase && FCurrentADCObjects && !FCurrentADCIds.isEmpty();
}

void TMethADCPrintGraphics::InitAfterShow()
{
    if (!FInSetup)
        return;
    // Cleared before building, so a repeated call returns at once and doesn't append the same
    // lines again.
    FInSetup = false;
    BuildGraphicList();
}

void TMethADCPrintGraphics::BuildGraphicList()
{
    if (!FCurrentDataBase || !FCurrentADCObjects)
        return;
    FInBuildList = true;
    FLV->setUpdatesEnabled(false);
    // The guard also runs when preparing a document throws; without it the tree would stay frozen
    // and ignore clicks. The OK button is updated last, once the lines that were added are in
    // place.
    const auto done = qScopeGuard([this] {
        FLV->setUpdatesEnabled(true);
        FInBuildList = false;
        UpdateOKButton();
    });
    TProgressActionScope progress(PgTextWait, static_cast<int32_t>(FCurrentADCIds.size()), false);
    for (const QString& id : FCurrentADCIds) {
        // Blanks around the number are dropped, so " 17 " looks up 17; text that isn't a number
        // becomes 0. Numbers without a document are skipped and don't advance the progress: of
        // five with one missing, four steps are made.
        TWClass_DocumentItem* item = FCurrentADCObjects->FindADCObjectByID(id.trimmed().toInt());
        if (!item)
            continue;
        ProgressAction_SetActionTxtInc(item->ADC_NAME());
        // Must come before the prepare call, since the cast below reads the prepared document.
        item->UnPrepareData();
        FCurrentDataBase->DOCUMENTS_ADCPrepare(*item, TADC_PrepareOption::AdcPo_RaiseException);
        // A null or non-graphic document fails the cast and gets no line.
        if (!dynamic_cast<TWClass_Graphic*>(item->PreparedDocument()))
            continue;
        // Passing the tree to the constructor appends the line and gives the tree ownership of it.
        auto* line = new QTreeWidgetItem(FLV);
        line->setText(0, item->ADC_NAME());
        line->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, item->GetTreeViewImageIndex()));
        // The pointer is stored as void*, so readers must cast it back to exactly
        // TWClass_DocumentItem*. The line doesn't own the item.
        line->setData(0, PgItemRole, QVariant::fromValue<void*>(item));
        line->setCheckState(0, Qt::Checked);
    }
}

// Output needs at least one ticked graphic.
void TMethADCPrintGraphics::UpdateOKButton()
{
    // The loop stops at the first ticked line; an empty list leaves the button disabled.
    bool checked = false;
    for (int i = 0; i < FLV->topLevelItemCount() && !checked; ++i)
        checked = FLV->topLevelItem(i)->checkState(0) == Qt::Checked;
    FButtonOK->setEnabled(checked);
}

void TMethADCPrintGraphics::ShowSelectedPreview()
{
    QTreeWidgetItem* line = FLV->currentItem();
    auto* item = line ? static_cast<TWClass_DocumentItem*>(line->data(0, PgItemRole).value<void*>()) : nullptr;
    FPreviewBox->SetDocument(item, true);
}

void TMethADCPrintGraphics::Output()
{
    // Unticked lines are passed on too, marked by Checked, while the counter covers just the
    // ticked ones.
    std::vector<TPrintGraphicsEntry> entries;
    int checked = 0;
    for (int i = 0; i < FLV->topLevelItemCount(); ++i) {
        QTreeWidgetItem* line = FLV->topLevelItem(i);
        auto* item = static_cast<TWClass_DocumentItem*>(line->data(0, PgItemRole).value<void*>());
        TPrintGraphicsEntry entry;
        entry.Name = item ? item->ADC_NAME() : QString();
        entry.Graphic = item ? dynamic_cast<TWClass_Graphic*>(item->PreparedDocument()) : nullptr;
        entry.Checked = line->checkState(0) == Qt::Checked;
        checked += entry.Checked ? 1 : 0;
        entries.push_back(entry);
    }
    if (checked == 0)
        return;
    const TADCPrintGraphicsDestination destination = TPrintGraphicsRun::DestinationOf(FCBDest->currentIndex());
    // Saved before the printer or folder dialog opens, so the choice is remembered even if that
    // dialog is cancelled.
    WriteRegistryInteger(RegistrySection, QString(), RegistryValue, FCBDest->currentIndex());
    const auto cancelled = [] { return UserAbortRequested(); };
    const auto step = [](const QString& name) { ProgressAction_SetActionTxtInc(name); };
    if (destination == pgdest_printer) {
        TBorlexPrinter printer;
        // Cancelling returns without accept(), which leaves this dialog open with its ticks
        // unchanged.
        if (!printer.GetPrinterDialogParams(-1, -1))
            return;
        printer.SetTitle(u"Borlex-System"_s);
        // One step more than the ticked graphics: three ticked give a range of four.
        TProgressActionScope progress(PgTextPrintGraphic, checked + 1, true);
        TPrintGraphicsRun::PrintToTarget(
            entries, printer, [&printer](int32_t x, int32_t y) { printer.TrySetNewPageParams(x, y); }, cancelled,
            step);
    } else {
        QString folder;
        // This branch serves both file types; each has its own key for the folder dialog.
        const QString key = destination == pgdest_dxf ? u"ExportDXF"_s : u"ExportWMF"_s;
        if (!SelectFolderDialog(LocalizedStringColon(PgTextOutputFolder), folder, key, true))
            return;
        TProgressActionScope progress(PgTextPrintGraphic, checked + 1, true);
        TPrintGraphicsRun::WriteFiles(entries, destination, folder, cancelled, step);
    }
    // Reached when the run has returned normally; an exception or an early return above leaves the
    // dialog open.
    accept();
}
