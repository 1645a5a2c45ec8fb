/*
 * Reads a file of water levels and imports its records into the database of the node.
 * AcceptWOMClass creates the TWaterLevelImport that the later steps share: EdSelectFileClick
 * checks the data type and lets ReadFile load the chosen file, and BtImportClick asks for
 * confirmation, imports and shows the protocol. The import button is enabled only after a file has
 * yielded at least one record. The loaded records stay in FImport between the two clicks, so the
 * same object has to serve both.
 */
#include "agency/ui/TMeth_PlenkImportWst.h"

#include "agency/ui/AgencyWindowHead.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "agency/waterlevels/TWaterLevelImport.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTextButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_PlenkImportWstDetail {

constexpr uint16_t TextCaption = 11823;
constexpr uint16_t TextHelp = 11824;
constexpr uint16_t TextOptions = 11825;
constexpr uint16_t TextFilter = 11827;
constexpr uint16_t TextImportFile = 7584;
constexpr uint16_t TextKeep = 8991;
constexpr uint16_t TextReplace = 8992;
constexpr uint16_t TextImport = 2303;
constexpr uint16_t TextClose = 2730;
constexpr uint16_t TextLoaded = 7511;
constexpr uint16_t TextDataTypeMissing = 5171;
constexpr uint16_t TextError = 2787;
constexpr uint16_t TextProceed = 5839;
constexpr uint16_t TextProtocol = 7342;
constexpr uint16_t HintChoose = 11844;
constexpr uint16_t HintImport = 11845;
constexpr uint16_t HintClose = 11842;
// An image index for the window head, not the number of a text like the constants above.
constexpr int CommandImage = 50;

} // namespace TMeth_PlenkImportWstDetail

TMeth_PlenkImportWst::TMeth_PlenkImportWst(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMeth_PlenkImportWstDetail;
    resize(480, 300);
    auto* layout = new QVBoxLayout(this);
    FTracingCaption = AddAgencyTracingCaption(*this, *layout);
    FLBHelp = AddAgencyWindowHead(*this, *layout, CommandImage, FMethodIcon);

    auto* grid = new QGridLayout();
    FLBFile = new TBorlexLabel(this);
    FLBFile->setObjectName(u"LBFile"_s);
    grid->addWidget(FLBFile, 0, 0);
    FEdSelectFile = new TBorlexButtonEdit(this);
    FEdSelectFile->setObjectName(u"EdSelectFile"_s);
    FEdSelectFile->SetButtonGlyph(btglyph_3Dots);
    // The path cannot be typed, so a name appears here only through ReadFile, after the file has
    // been read.
    FEdSelectFile->setReadOnly(true);
    grid->addWidget(FEdSelectFile, 0, 1);
    FLBRecCount = new TBorlexLabel(this);
    FLBRecCount->setObjectName(u"LBRecCount"_s);
    grid->addWidget(FLBRecCount, 1, 1);
    FLBOpt = new TBorlexLabel(this);
    FLBOpt->setObjectName(u"LBOpt"_s);
    grid->addWidget(FLBOpt, 2, 0, 1, 2);
    FRBIgnore = new TBorlexRadioButton(this);
    FRBIgnore->setObjectName(u"RBIgnore"_s);
    // Keeping is the preset choice: unless the user switches to the other button, Import receives
    // false.
    FRBIgnore->setChecked(true);
    grid->addWidget(FRBIgnore, 3, 1);
    FRBReplace = new TBorlexRadioButton(this);
    FRBReplace->setObjectName(u"RBReplace"_s);
    grid->addWidget(FRBReplace, 4, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FBtImport =
        AddTextButton(this, buttons, u"BtImport"_s, TextImport,
                      BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton), LocalizedString(HintImport));
    // Stays disabled until ReadFile reports records.
    FBtImport->setEnabled(false);
    FBtClose =
        AddTextButton(this, buttons, u"BtClose"_s, TextClose,
                      BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(HintClose));
    layout->addLayout(buttons);
    // The edit's button reports through a callback member instead of a Qt signal, so it is
    // assigned here and not connected.
    FEdSelectFile->OnButtonClick = [this](QObject*) {
        ApplicationRunGuarded([this] { EdSelectFileClick(); });
    };
    connect(FBtImport, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { BtImportClick(); }); });
    connect(FBtClose, &QPushButton::clicked, this, [this] { reject(); });
}

TMeth_PlenkImportWst::~TMeth_PlenkImportWst() = default;

void TMeth_PlenkImportWst::CreateHintsAndTags()
{
    using namespace TMeth_PlenkImportWstDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FTracingCaption->SetCaption(LocalizedString(TextCaption));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FLBFile->SetCaption(LocalizedStringColon(TextImportFile));
    FEdSelectFile->SetButtonHint(LocalizedString(HintChoose));
    FLBOpt->SetCaption(LocalizedString(TextOptions));
    FRBIgnore->setText(LocalizedString(TextKeep));
    FRBReplace->setText(LocalizedString(TextReplace));
}

bool TMeth_PlenkImportWst::AcceptWOMClass()
{
    // Both the database and its WDODatabase are needed, since the import is built on the latter;
    // without either the window is refused.
    TWClass_Database* database = IAgencyProjectNodes::Current().DatabaseOfNode(WOMClass());
    if (!database || !database->WDODatabase())
        return false;
    // A newly accepted node gets a new import object, which drops whatever an earlier one had
    // loaded.
    FImport = std::make_unique<TWaterLevelImport>(*database->WDODatabase());
    return true;
}

// Calls DataType only to see whether it throws; the result is not used. An EBorlexError becomes a
// message and false, while other exceptions pass on to the caller. FImport must not be null here,
// which both callers test first.
bool TMeth_PlenkImportWst::CheckDataType()
{
    using namespace TMeth_PlenkImportWstDetail;
    try {
        FImport->DataType();
        return true;
    } catch (const EBorlexError&) {
        MessageBoxRes(TextDataTypeMissing, TextError, mtError);
        return false;
    }
}

void TMeth_PlenkImportWst::EdSelectFileClick()
{
    using namespace TMeth_PlenkImportWstDetail;
    // Checked before the file dialog, so the user does not pick a file that could not be imported
    // anyway.
    if (!FImport || !CheckDataType())
        return;
    QString fileName;
    if (ExecuteOpenDialog({LocalizedString(TextFilter)}, fileName))
        ReadFile(fileName);
}

// Loads the file into FImport and reports the number of records. With 12 records the label shows
// 12 and the import button is enabled; with 0 the label shows 0 and the button stays off.
void TMeth_PlenkImportWst::ReadFile(const QString& fileName)
{
    using namespace TMeth_PlenkImportWstDetail;
    // Count and button are reset before reading. If the read throws, no old count remains and the
    // import cannot be started.
    FLBRecCount->SetCaption(QString());
    FBtImport->setEnabled(false);
    const int32_t count = FImport->ReadFile(fileName);
    FLBRecCount->SetCaption(LocalizedStringFmt(TextLoaded, {QString::number(count)}));
    FBtImport->setEnabled(count > 0);
    // Set last, so a file whose reading failed is not shown as the chosen one.
    FEdSelectFile->setText(fileName);
}

void TMeth_PlenkImportWst::BtImportClick()
{
    using namespace TMeth_PlenkImportWstDetail;
    // The table and the data type are tested before the question, so the user is not asked to
    // confirm an import that cannot run.
    if (!FImport || !FImport->ImportTable() || !CheckDataType())
        return;
    // Only an explicit yes goes on; any other answer leaves the loaded file in place for another
    // try.
    if (MessageDialogRes(TextProceed, TextCaption, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // Asking the replace button alone is enough to tell the two options apart.
    const TWaterLevelImportResult result = FImport->Import(FRBReplace->isChecked());
    // Kept in the window as well, so the lines remain available after the list has been closed.
    FLastProtocol = result.Lines;
    ShowProtocolList(result.Lines, LocalizedString(TextProtocol), LocalizedString(TextProtocol), -1, -1,
                     LocalizedString(8619));
}
