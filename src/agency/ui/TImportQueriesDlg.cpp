/*
 * Gathers the inputs for converting projects from one database into another and starts the
 * conversion. The destination comes from the node passed to AcceptWOMClass, the source from a node
 * dropped on the read-only field, and the project IDs from a list file picked in BtDBClick. Each
 * of these three paths stores its result in members and then calls SetControlStatus, which enables
 * the start button once enough is known. Btn_OKClick packs the fields into a settings record and
 * hands it to the conversion.
 */
#include "agency/ui/TImportQueriesDlg.h"

#include "agency/sep3/TSep3ProjectConversion.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "commands/TW_BorlexMessages.h"
#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexNodeDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace TImportQueriesDlgDetail {

constexpr uint16_t TextCaption = 11443;
constexpr uint16_t TextTracingCaption = 11444;
constexpr uint16_t TextHelp = 11445;
constexpr uint16_t TextOnlyProject = 11446;
constexpr uint16_t TextNotProject = 11447;
constexpr uint16_t TextStartLocID = 11448;
constexpr uint16_t TextEndLocID = 11449;
constexpr uint16_t TextExcludedNames = 11450;
constexpr uint16_t TextExcludedProjects = 11451;
constexpr uint16_t TextSoundings = 11452;
constexpr uint16_t TextEnd = 11453;
constexpr uint16_t TextQueryDefinition = 11454;
constexpr uint16_t TextChooseList = 11455;
constexpr uint16_t TextDatabaseName = 7667;
constexpr uint16_t TextNotSelected = 2454;
constexpr uint16_t TextPrefix = 7842;
constexpr uint16_t TextOptions = 6611;
constexpr uint16_t TextCopyMeasurements = 7374;
constexpr uint16_t TextCopyDocuments = 2968;
constexpr uint16_t TextTxtFilter = 8619;
constexpr uint16_t TextCasing = 2164;
constexpr uint16_t TextSamples = 2165;
constexpr uint16_t TextStart = 4299;

// Splits the memo at line feeds and drops empty lines, so "A", an empty line and "B" give two
// entries, and an empty memo gives an empty list instead of one empty entry. Nothing is trimmed: a
// line of blanks is kept.
QStringList MemoLines(const QPlainTextEdit& memo)
{
    QStringList lines;
    for (const QString& line : memo.toPlainText().split(u'\n'))
        if (!line.isEmpty())
            lines.append(line);
    return lines;
}

} // namespace TImportQueriesDlgDetail

// Places the widgets at fixed pixel positions; those inside a group box count from the corner of
// that box. The object names are more than decoration, because CreateHintsAndTags finds most
// labels by them.
TImportQueriesDlg::TImportQueriesDlg(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TImportQueriesDlgDetail;
    resize(560, 600);
    const auto label = [this](const QString& name, int x, int y, int w) {
        auto* l = new TBorlexLabel(this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 20);
        return l;
    };
    const auto edit = [this](const QString& name, const QString& text, int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setText(text);
        e->setGeometry(x, y, w, 22);
        return e;
    };
    FTracingCaption = label(u"TracingCaption"_s, 8, 6, 540);
    QFont font = FTracingCaption->font();
    font.setBold(true);
    font.setUnderline(true);
    FTracingCaption->setFont(font);
    FLBHelp = label(u"LBHelp"_s, 8, 30, 540);
    FLBHelp->setWordWrap(true);
    // Replaces the 20 pixel height given by the label helper, since the wrapped help text needs
    // more than one line.
    FLBHelp->setGeometry(8, 30, 540, 36);
    label(u"LabDatabase"_s, 8, 74, 160)->setProperty("textId", TextDatabaseName);
    FEdt_SrcDatabase = edit(u"Edt_SrcDatabase"_s, QString(), 170, 72, 378);
    // Read-only, because FSource is set only by a drop: a typed name would change the text without
    // changing the source. The drag events are caught by the event filter installed below.
    FEdt_SrcDatabase->setReadOnly(true);
    FEdt_SrcDatabase->setAcceptDrops(true);
    FEdt_SrcDatabase->installEventFilter(this);

    auto* what = new TBorlexGroupBox(this);
    what->setObjectName(u"GBWhat"_s);
    what->setGeometry(8, 102, 540, 360);
    auto* browse = new TBorlexButton(what);
    browse->setObjectName(u"BtDB"_s);
    browse->SetCaptionAndGlyph(TextChooseList, GlyphI_Folder);
    // Clears the caption again, so that only the glyph is left on a button 28 pixels wide.
    browse->setText(QString());
    browse->setGeometry(10, 20, 28, 25);
    FLab_Auswahl = new TBorlexLabel(what);
    FLab_Auswahl->setObjectName(u"Lab_Auswahl"_s);
    FLab_Auswahl->setGeometry(46, 22, 484, 20);
    FLab_Selected = new TBorlexLabel(what);
    FLab_Selected->setObjectName(u"Lab_Selected"_s);
    FLab_Selected->setGeometry(46, 44, 484, 20);
    const auto groupLabel = [what](const QString& name, int x, int y, int w) {
        auto* l = new TBorlexLabel(what);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 20);
        return l;
    };
    const auto groupEdit = [what](const QString& name, const QString& text, int x, int y, int w) {
        auto* e = new QLineEdit(what);
        e->setObjectName(name);
        e->setText(text);
        e->setGeometry(x, y, w, 22);
        return e;
    };
    groupLabel(u"Lab_Praefix"_s, 10, 72, 200);
    FEdt_Praefix = groupEdit(u"Edt_Praefix"_s, u"BL"_s, 220, 70, 100);
    // The prefix belongs to the copy by name prefix, which the run does not offer yet.
    DisableNotBuilt(*FEdt_Praefix);
    groupLabel(u"Lab_Projekt"_s, 10, 98, 200);
    FEdt_Projekt = groupEdit(u"Edt_Projekt"_s, QString(), 220, 96, 100);
    groupLabel(u"Lab_PrjExclude"_s, 10, 124, 200);
    FEdt_ProjektExclude = groupEdit(u"Edt_ProjektExclude"_s, QString(), 220, 122, 100);
    groupLabel(u"Lab_StartLocid"_s, 10, 150, 200);
    FEdt_LocidStart = groupEdit(u"Edt_LocidStart"_s, u"0"_s, 220, 148, 100);
    groupLabel(u"Lab_EndLocid"_s, 10, 176, 200);
    FEdt_LocidEnd = groupEdit(u"Edt_LocidEnd"_s, u"10000"_s, 220, 174, 100);
    groupLabel(u"Lab_Excludes"_s, 10, 204, 260);
    FMem_Excludes = new QPlainTextEdit(what);
    FMem_Excludes->setObjectName(u"Mem_Excludes"_s);
    FMem_Excludes->setGeometry(10, 226, 250, 100);
    groupLabel(u"Lab_ExcludesPrj"_s, 280, 204, 250);
    FMem_ExcludePrj = new QPlainTextEdit(what);
    FMem_ExcludePrj->setObjectName(u"Mem_ExcludePrj"_s);
    FMem_ExcludePrj->setGeometry(280, 226, 250, 100);
    // The width of 170 lets three boxes stand in one row: they start at 10, 185 and 360, so the
    // first ends at 180. The two copy options have a row each and are widened to 500 after
    // creation.
    const auto box = [](QWidget* parent, const QString& name, int x, int y, bool checked) {
        auto* b = new TBorlexCheckBox(parent);
        b->setObjectName(name);
        b->setGeometry(x, y, 170, 20);
        b->setChecked(checked);
        return b;
    };
    FCBx_Casing = box(what, u"CBx_Casing"_s, 10, 334, true);
    FCBx_Sampling = box(what, u"CBx_Sampling"_s, 185, 334, true);
    FCBx_DataSequences = box(what, u"CBx_DataSequences"_s, 360, 334, true);

    auto* options = new TBorlexGroupBox(this);
    options->setObjectName(u"GpBCopyOptions"_s);
    options->setGeometry(8, 470, 540, 70);
    FCBxMES = box(options, u"CBxMES"_s, 10, 20, false);
    FCBxMES->setGeometry(10, 20, 500, 20);
    FCBxADC = box(options, u"CBxADC"_s, 10, 42, false);
    FCBxADC->setGeometry(10, 42, 500, 20);

    FBtn_OK = new TBorlexButton(this);
    FBtn_OK->setObjectName(u"Btn_OK"_s);
    FBtn_OK->SetCaptionAndGlyph(TextStart, GlyphI_StartWork);
    FBtn_OK->setGeometry(356, 556, 92, 25);
    auto* end = new TBorlexButton(this);
    end->setObjectName(u"Btn_End"_s);
    end->SetCaptionAndGlyph(TextEnd, GlyphI_CancelWork);
    end->setGeometry(456, 556, 92, 25);

    // Qt does not support exceptions that leave a slot, so the work of a click runs inside
    // ApplicationRunGuarded.
    connect(browse, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtDBClick(); }); });
    connect(FBtn_OK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { Btn_OKClick(); }); });
    // The form does not close itself here. It posts a request that carries its own MIdent, and the
    // receiver of the message acts on it.
    connect(end, &QPushButton::clicked, this, [this] {
        PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
    });
    // Both calls need every widget created above. Neither a list file nor a source is set yet, so
    // the start button begins disabled.
    CreateHintsAndTags();
    SetControlStatus();
}

// Defined here because the header only forward-declares TSep3ProjectConversion, while the
// unique_ptr member needs the complete type to delete it.
TImportQueriesDlg::~TImportQueriesDlg()
{
    using namespace TImportQueriesDlgDetail;
    // The field is a child widget and is deleted later, by the QWidget destructor. Without this
    // its last events would still be sent to a form whose own members are already gone.
    if (FEdt_SrcDatabase)
        FEdt_SrcDatabase->removeEventFilter(this);
}

// Sets texts only and leaves the chosen file, source and entries alone, so it can run again at any
// time after the widgets exist.
void TImportQueriesDlg::CreateHintsAndTags()
{
    using namespace TImportQueriesDlgDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FTracingCaption->SetCaption(LocalizedString(TextTracingCaption));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    const std::pair<const char16_t*, uint16_t> labels[] = {
        {u"LabDatabase", TextDatabaseName},   {u"Lab_Praefix", TextPrefix},
        {u"Lab_Projekt", TextOnlyProject},    {u"Lab_PrjExclude", TextNotProject},
        {u"Lab_StartLocid", TextStartLocID},  {u"Lab_EndLocid", TextEndLocID},
        {u"Lab_Excludes", TextExcludedNames}, {u"Lab_ExcludesPrj", TextExcludedProjects}};
    // Most of these labels have no member, so they are looked up by object name. A name without a
    // matching label is skipped silently; renaming a label therefore means changing the table too.
    for (const auto& [name, text] : labels)
        if (auto* l = findChild<TBorlexLabel*>(QString::fromUtf16(name)))
            l->SetCaption(LocalizedString(text));
    // The placeholder is written only while no list file is chosen; otherwise a repeated call
    // would overwrite the file name shown by BtDBClick.
    if (FListFile.isEmpty())
        FLab_Auswahl->SetCaption(u'<' + LocalizedString(TextNotSelected) + u'>');
    FCBx_Casing->setText(LocalizedString(TextCasing));
    FCBx_Sampling->setText(LocalizedString(TextSamples));
    FCBx_DataSequences->setText(LocalizedString(TextSoundings));
    if (auto* options = findChild<TBorlexGroupBox*>(u"GpBCopyOptions"_s))
        options->setTitle(LocalizedString(TextOptions));
    FCBxMES->setText(LocalizedString(TextCopyMeasurements));
    FCBxADC->setText(LocalizedString(TextCopyDocuments));
}

// Returns true for a database node, but only the first success builds the conversion and stores
// the destination. If the conversion cannot be built, FDestination stays null and the next call
// tries again.
bool TImportQueriesDlg::AcceptWOMClass()
{
    using namespace TImportQueriesDlgDetail;
    // Only database nodes; the first one stays the destination.
    TWClass_Database* database = IAgencyProjectNodes::Current().DatabaseOfNode(WOMClass());
    if (!database || FDestination)
        return database != nullptr;
    // The configuration and the conversion of the source type, or the error that names what is
    // missing.
    std::unique_ptr<TSep3ProjectConversion> conversion;
    // Built into a local variable first, so a failure leaves the members as they were.
    if (!ApplicationRunGuarded([&conversion] { conversion = std::make_unique<TSep3ProjectConversion>(); }))
        return false;
    FConversion = std::move(conversion);
    FDestinationNode = WOMClass();
    FDestination = database;
    SetControlStatus();
    return true;
}

// The destination is not tested here because AcceptWOMClass sets it together with FConversion.
// Whoever changes one of the tested members must call this method afterwards.
void TImportQueriesDlg::SetControlStatus()
{
    using namespace TImportQueriesDlgDetail;
    FBtn_OK->setEnabled(!FListFile.isEmpty() && FSource && FConversion);
}

// Takes the node selected in the databases tree as the dragged one; the drag data itself is not
// read. The node must offer CWT_ImportQueries and lead to a database, otherwise the result is
// null.
TWOM_Elementar* TImportQueriesDlg::DraggedSourceNode() const
{
    using namespace TImportQueriesDlgDetail;
    IAgencyProjectNodes& nodes = IAgencyProjectNodes::Current();
    TWOM_Elementar* node = nodes.SelectedNode(WOMDB_Databases);
    if (!node || !nodes.NodeOffers(node, CWT_ImportQueries) || !nodes.DatabaseOfNode(node))
        return nullptr;
    return node;
}

// Handles drags over the source field only. The first callback names the node a drag stands for,
// the second takes over the node dropped. Events that were not handled go on to the base class, so
// the field keeps its normal behaviour.
bool TImportQueriesDlg::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TImportQueriesDlgDetail;
    if (watched != FEdt_SrcDatabase)
        return TBorlexMethodForm::eventFilter(watched, event);
    const bool handled = HandleNodeDragEvent(
        event, [this](const QDropEvent&) { return DraggedSourceNode(); },
        [this](TWOM_Elementar* node) {
            // Node and database are kept as a pair: the node later yields the project IDs, the
            // database is what the conversion reads from.
            FSourceNode = node;
            FSource = IAgencyProjectNodes::Current().DatabaseOfNode(node);
            FEdt_SrcDatabase->setText(FSource ? FSource->DatabaseName() : QString());
            SetControlStatus();
        });
    return handled || TBorlexMethodForm::eventFilter(watched, event);
}

void TImportQueriesDlg::BtDBClick()
{
    using namespace TImportQueriesDlgDetail;
    QString fileName;
    if (!ExecuteOpenFileDialog(LocalizedString(TextQueryDefinition) + u' ' + LocalizedString(TextTxtFilter),
                               fileName))
        return;
    // Read before any member changes, so an exception while reading leaves the earlier choice
    // complete.
    const QStringList lines = TSep3ProjectConversion::ReadListFile(fileName);
    FListFile = fileName;
    FProjectIDs = lines;
    // The protocol folder follows the list file: for C:/data/list.txt it becomes C:/data/ with the
    // slash at the end.
    if (FConversion)
        FConversion->SetProtocolFolder(QFileInfo(fileName).absolutePath() + u'/');
    FLab_Auswahl->SetCaption(fileName);
    FLab_Selected->SetCaption(TSep3ProjectConversion::ListFileSummary(lines));
    SetControlStatus();
}

// Leaves the form open after the run, so the entries can be changed and another run started.
void TImportQueriesDlg::Btn_OKClick()
{
    using namespace TImportQueriesDlgDetail;
    if (!FConversion || !FSource || !FDestination)
        return;
    TSep3ProjectConversionSettings settings;
    // These are the lines read when the file was chosen. Later edits of the file count only after
    // it is chosen again.
    settings.ProjectIDs = FProjectIDs;
    settings.OnlyProject = FEdt_Projekt->text();
    settings.ExcludedProject = FEdt_ProjektExclude->text();
    // Both limits are passed on as typed text; no number is parsed or checked here.
    settings.StartLocID = FEdt_LocidStart->text();
    settings.EndLocID = FEdt_LocidEnd->text();
    settings.ExcludedNames = MemoLines(*FMem_Excludes);
    settings.ExcludedProjects = MemoLines(*FMem_ExcludePrj);
    settings.Casing = FCBx_Casing->isChecked();
    settings.Sampling = FCBx_Sampling->isChecked();
    settings.DataSequences = FCBx_DataSequences->isChecked();
    settings.CopyMeasurements = FCBxMES->isChecked();
    settings.CopyDocuments = FCBxADC->isChecked();
    // Asked for at the click and not at the drop, so the list reflects the source node as it is
    // when the run starts.
    const QStringList projects = IAgencyProjectNodes::Current().ProjectNodeIDs(FSourceNode);
    FConversion->Run(*FSource, projects, *FDestination, settings);
}
