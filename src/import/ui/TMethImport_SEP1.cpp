/*
 * Collects a choice of files, a target object type and coordinate options in a window and hands
 * them to TSEP1FileImport. AcceptWOMClass takes the node and fills the type list; a change of the
 * current type sets FImpDesc and refills the two field boxes. FChoice and FImpDesc are the shared
 * state: UpdateButtons enables the import from them, and PerformImport turns them and the widgets
 * into settings. After a completed run the file choice is emptied, while type and options stay for
 * the next one.
 */
#include "import/ui/TMethImport_SEP1.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "import/commands/TSEP1FileImport.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethImportSEP1Detail {

constexpr uint16_t SepUiTextCaption = 2450;
constexpr uint16_t SepUiTextDone = 2456;
// Patterns for the folder choice alone; the two file dialogs get their filters from the text
// resources.
const QString SepUiFileMasks = u"*.hy;*.bv;*.se;*.ge;*.ig"_s;
// The object type chosen last, offered again by the next window.
QString SepUiLastObjectType;

} // namespace TMethImportSEP1Detail

using namespace TMethImportSEP1Detail;

TMethImport_SEP1::TMethImport_SEP1(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"MethImport_SEP1"_s);
    setWindowTitle(LocalizedString(SepUiTextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(LocalizedString(2451), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* help = new QLabel(LocalizedString(2457), this);
    help->setObjectName(u"LBHelp"_s);
    help->setWordWrap(true);
    layout->addWidget(help);

    auto* kind = new QGroupBox(LocalizedString(2452), this);
    auto* kindLayout = new QVBoxLayout(kind);
    auto* kindButtons = new QHBoxLayout();
    TBorlexButton* files = TBorlexButton::AddToRow(kind, *kindButtons, u"BTChosenFiles"_s, 2189, GlyphI_FileOpen);
    TBorlexButton* folder = TBorlexButton::AddToRow(kind, *kindButtons, u"BTEntireFolder"_s, 2190, GlyphI_Folder);
    TBorlexButton* catalogue =
        TBorlexButton::AddToRow(kind, *kindButtons, u"BTCatalogue"_s, 2212, GlyphI_FileOpen);
    kindButtons->addStretch(1);
    kindLayout->addLayout(kindButtons);
    auto* choiceRow = new QHBoxLayout();
    choiceRow->addWidget(new QLabel(LocalizedStringColon(2453), kind));
    FLBChoice = new QLabel(LocalizedString(2454), kind);
    FLBChoice->setObjectName(u"LBChoice"_s);
    choiceRow->addWidget(FLBChoice, 1);
    kindLayout->addLayout(choiceRow);
    layout->addWidget(kind);

    auto* types = new QGroupBox(LocalizedString(2455), this);
    auto* typesLayout = new QVBoxLayout(types);
    FLBObjectTypes = new QListWidget(types);
    FLBObjectTypes->setObjectName(u"LBObjectTypes"_s);
    typesLayout->addWidget(FLBObjectTypes);
    layout->addWidget(types, 1);

    auto* transform = new QGroupBox(LocalizedString(2215), this);
    auto* transformLayout = new QVBoxLayout(transform);
    auto* meridianRow = new QHBoxLayout();
    // The position in this array is the value of the meridian setting. From 1 on, the degrees are
    // 3 * (i + 1), so i = 3 stands for 12°.
    const QString meridianTexts[5] = {LocalizedString(2214), u"6°"_s, u"9°"_s, u"12°"_s, u"15°"_s};
    for (int i = 0; i < 5; ++i) {
        FMeridians[i] = new QRadioButton(meridianTexts[i], transform);
        FMeridians[i]->setObjectName(u"RBMeridian%1"_s.arg(i));
        meridianRow->addWidget(FMeridians[i]);
    }
    // Button 0 means that no meridian is set: PerformImport starts looking at index 1 and then
    // leaves the default in the settings.
    FMeridians[0]->setChecked(true);
    meridianRow->addStretch(1);
    transformLayout->addLayout(meridianRow);
    transformLayout->addWidget(new QLabel(LocalizedString(2216), transform));
    auto* saveRow = new QHBoxLayout();
    saveRow->addWidget(new QLabel(LocalizedString(2217), transform));
    FCBSaveX = new QComboBox(transform);
    FCBSaveX->setObjectName(u"CBSaveX"_s);
    saveRow->addWidget(FCBSaveX, 1);
    saveRow->addWidget(new QLabel(LocalizedString(2218), transform));
    FCBSaveY = new QComboBox(transform);
    FCBSaveY->setObjectName(u"CBSaveY"_s);
    saveRow->addWidget(FCBSaveY, 1);
    transformLayout->addLayout(saveRow);
    layout->addWidget(transform);

    const TImportButtonRow buttons = ImportAddButtonRow(*this, *layout);
    TBorlexButton* helpButton = buttons.Help;
    FBTImport = buttons.Import;
    TBorlexButton* close = buttons.Close;

    // Each choice button refreshes the label and the import button only if its dialog reports a
    // choice, so a cancelled dialog leaves the display as it was.
    connect(files, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (FChoice.ChooseFiles(LocalizedString(2177), u"ImportSEP"_s))
                ShowChoice();
        });
    });
    connect(folder, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (FChoice.ChooseFolder(SepUiFileMasks, u"ImportSEP"_s))
                ShowChoice();
        });
    });
    connect(catalogue, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            if (FChoice.ChooseOneFile(LocalizedString(2219), u"ImportSEP"_s))
                ShowChoice();
        });
    });
    // This signal also comes from code: FillObjectTypes triggers it when clear() drops the current
    // row and when it selects the remembered type. That is how FImpDesc and the field boxes get
    // their values without a click.
    connect(FLBObjectTypes, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { ObjectTypeSelected(); }); });
    connect(helpButton, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    connect(FBTImport, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { PerformImport(); }); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    UpdateButtons();
}

// Refuses the node unless it gives both a database and an objects node; the type list is filled
// only after that.
bool TMethImport_SEP1::AcceptWOMClass()
{
    FNode = ReadImportNodeTarget(WOMClass());
    if (!FNode.Database || !FNode.ObjectsNode)
        return false;
    FillObjectTypes();
    return true;
}

// Fills the list without reading a node. FNode.Database is not set here, and PerformImport returns
// at once without it.
void TMethImport_SEP1::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FillObjectTypes();
}

void TMethImport_SEP1::FillObjectTypes()
{
    FLBObjectTypes->clear();
    for (const auto& [text, descriptor] : ImportObjectTypeEntries(true)) {
        auto* item = new QListWidgetItem(text, FLBObjectTypes);
        // The row shows the text, but the descriptor behind it is what ObjectTypeSelected reads
        // back as FImpDesc.
        item->setData(Qt::UserRole, descriptor);
        if (descriptor.compare(SepUiLastObjectType, Qt::CaseInsensitive) == 0)
            FLBObjectTypes->setCurrentItem(item);
    }
    UpdateButtons();
}

void TMethImport_SEP1::ObjectTypeSelected()
{
    const QListWidgetItem* item = FLBObjectTypes->currentItem();
    FImpDesc = item ? item->data(Qt::UserRole).toString() : QString();
    // The empty case must not overwrite the remembered type: clearing the list reports "no current
    // item", and FillObjectTypes still needs the old value to select the row again.
    if (!FImpDesc.isEmpty())
        SepUiLastObjectType = FImpDesc;
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const QStringList fields = system && !FImpDesc.isEmpty() ? ImportGeneralDataFieldLines(*system, FImpDesc)
                                                             : QStringList();
    for (QComboBox* box : {FCBSaveX, FCBSaveY}) {
        box->clear();
        box->addItems(fields);
        // Adding entries to an empty combo box selects the first one. Index -1 undoes this, so
        // that no field receives original coordinates unless the user picks one.
        box->setCurrentIndex(-1);
    }
    UpdateButtons();
}

void TMethImport_SEP1::ShowChoice()
{
    FLBChoice->setText(FChoice.Text());
    UpdateButtons();
}

void TMethImport_SEP1::UpdateButtons()
{
    FBTImport->setEnabled(FChoice.HasFiles() && !FImpDesc.isEmpty());
}

void TMethImport_SEP1::PerformImport()
{
    // Repeats the button's condition and adds the database, which UpdateButtons does not look at.
    if (!FNode.Database || !FChoice.HasFiles() || FImpDesc.isEmpty())
        return;
    TSEP1FileImport::TSettings settings;
    settings.ObjectType = FImpDesc;
    // With 9° checked, i = 2 is stored; with button 0 checked, nothing is assigned.
    for (int i = 1; i < 5; ++i) {
        if (FMeridians[i]->isChecked())
            settings.Meridian = i;
    }
    // The box entry is a whole descriptive line, of which the setting takes just the part in the
    // last brackets. Without a selection SaveX keeps its default, and the same goes for SaveY
    // below.
    if (FCBSaveX->currentIndex() >= 0)
        settings.SaveX = ImportTextInLastBrackets(FCBSaveX->currentText());
    if (FCBSaveY->currentIndex() >= 0)
        settings.SaveY = ImportTextInLastBrackets(FCBSaveY->currentText());
    TSEP1FileImport import(*FNode.Database, FNode.ProjectID, settings);
    // The objects stored before an error show as well.
    ImportRunAndShow(FNode, FImpDesc, nullptr, [&] { return !import.StoredIDs().empty(); }, [&] {
        // A catalogue is one file with its own import routine; chosen files and a folder both
        // arrive as a list of files. The check for files at the top comes before first(), which
        // needs a list that is not empty.
        if (FChoice.Choose == TImportFileChoice::ifc_OneFile)
            import.ImportCatalogue(FChoice.Files.first());
        else
            import.ImportFiles(FChoice.Files);
    });
    // An exception that leaves the run skips the message and the clearing, so the choice is still
    // there for another try.
    MessageBoxRes(SepUiTextDone, SepUiTextCaption, mtInformation);
    // Emptying the choice also disables the import button through ShowChoice, so a second click
    // does not store the same files again.
    FChoice.Clear();
    ShowChoice();
}
