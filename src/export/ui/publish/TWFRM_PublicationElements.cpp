/*
 * Three property pages built on one pattern. The constructor creates the controls and handlers
 * that write an edit to the shown object and call PropertyChange(0); SetupEdits fills the controls
 * under a TSetupGuard, during which the handlers do nothing. Handlers fetch and cast the object at
 * the time of the edit, so they do nothing when it is missing or of another class. The two
 * drop-down lists translate a row into a value through a parallel list, ElementProviderTypes or
 * FIdentifiers, whose order must match the rows.
 */
#include "export/ui/publish/TWFRM_PublicationElements.h"

#include "export/publications/TW_PublicationElement.h"
#include "export/publications/TW_SQLExecute.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationElementsDetail {

constexpr int ElementFrameWidth = 440;

// The database types in the order of their numbers; the first is every database.
constexpr TWDO_ProviderType ElementProviderTypes[] = {
    ProviderType_Unknown, ProviderType_MSAccess, ProviderType_MSSQLServer, ProviderType_Oracle,
    ProviderType_PostGre, ProviderType_MySQL,    ProviderType_SQLite};

// Creates a memo over the frame's width less a margin of 8 on both sides; the caller chooses only
// the vertical place. The parent widget owns the memo, so the returned pointer must not be
// deleted.
TBorlexMemo* ElementMemo(QWidget* parent, const QString& name, int y, int height, uint16_t hint)
{
    auto* memo = new TBorlexMemo(parent);
    memo->setObjectName(name);
    memo->setGeometry(8, y, ElementFrameWidth - 16, height);
    memo->setToolTip(LocalizedString(hint));
    return memo;
}

} // namespace TWFRM_PublicationElementsDetail

using namespace TWFRM_PublicationElementsDetail;

// ---- SQL element

TWFRM_PublicationElementSQLExecute::TWFRM_PublicationElementSQLExecute(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(ElementFrameWidth, 250);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBName"_s, LocalizedStringColon(1087), 8, 8);
    FEditName = new TBorlexEdit(panel);
    FEditName->setObjectName(u"EditName"_s);
    FEditName->setGeometry(8, 26, ElementFrameWidth - 16, 22);
    FEditName->setToolTip(LocalizedString(1087));
    TBorlexLabel::Place(panel, u"LBDescription"_s, LocalizedStringColon(8590), 8, 56);
    FMemoDescription = ElementMemo(panel, u"MemoDescription"_s, 74, 96, 8590);
    auto* options = new TBorlexGroupBox(panel);
    options->setObjectName(u"GBOptions"_s);
    options->setTitle(LocalizedString(1367));
    options->setGeometry(8, 178, ElementFrameWidth - 16, 64);
    FCBActive = new TBorlexCheckBox(options);
    FCBActive->setObjectName(u"CBActive"_s);
    FCBActive->setText(LocalizedString(4357));
    FCBActive->setGeometry(12, 18, 200, 21);
    FCBIgnoreError = new TBorlexCheckBox(options);
    FCBIgnoreError->setObjectName(u"CBIgnoreError"_s);
    FCBIgnoreError->setText(LocalizedString(3600));
    FCBIgnoreError->setGeometry(12, 40, 200, 21);

    // Copied into each handler below and evaluated when the edit happens, so the handlers follow
    // the frame when it is given another element.
    const auto element = [this] {
        return dynamic_cast<TWClass_PublicationElementSQLExecute*>(GetPropertyClassObject());
    };
    connect(FEditName, &QLineEdit::textEdited, this, [this, element](const QString& text) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, element, text] {
            if (TWClass_PublicationElementSQLExecute* sql = element()) {
                // Stored trimmed, while the field keeps what was typed, so a blank before the next
                // word is not lost during typing.
                sql->SetName(text.trimmed());
                RefreshClassName();
                PropertyChange(0);
            }
        });
    });
    connect(FMemoDescription, &QPlainTextEdit::textChanged, this, [this, element] {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, element] {
            TWClass_PublicationElementSQLExecute* sql = element();
            // Description and error handling belong to the nested SQLExecute() object, which can
            // be null; the edit is then dropped without a change report. Name and active state
            // belong to the element itself.
            if (sql && sql->SQLExecute()) {
                sql->SQLExecute()->SetDescription(Ext_TrimRightBlanks(FMemoDescription->toPlainText()));
                PropertyChange(0);
            }
        });
    });
    // toggled also fires when setChecked() changes the state, so without the InSetup() check
    // showing another element would write to it and report a change.
    connect(FCBActive, &QCheckBox::toggled, this, [this, element](bool checked) {
        if (InSetup())
            return;
        if (TWClass_PublicationElementSQLExecute* sql = element()) {
            sql->SetActive(checked);
            PropertyChange(0);
        }
    });
    connect(FCBIgnoreError, &QCheckBox::toggled, this, [this, element](bool checked) {
        if (InSetup())
            return;
        TWClass_PublicationElementSQLExecute* sql = element();
        if (sql && sql->SQLExecute()) {
            sql->SQLExecute()->SetIgnoreErrors(checked);
            PropertyChange(0);
        }
    });
}

void TWFRM_PublicationElementSQLExecute::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* sql = dynamic_cast<const TWClass_PublicationElementSQLExecute*>(GetPropertyClassObject());
    if (!sql)
        return;
    FEditName->setText(sql->Name());
    // An element without its nested object shows an empty description and, below, an unticked
    // error box.
    FMemoDescription->setPlainText(sql->SQLExecute() ? sql->SQLExecute()->Description() : QString());
    FCBActive->setChecked(sql->Active());
    FCBIgnoreError->setChecked(sql->SQLExecute() && sql->SQLExecute()->IgnoreErrors());
}

// ---- SQL command

TWFRM_SQLCommand::TWFRM_SQLCommand(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(ElementFrameWidth, 250);
    AutoClassValid = true;
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBProviderType"_s, LocalizedStringColon(2360), 8, 10);
    FCBProviderType = new TBorlexCBDropDownList(panel);
    FCBProviderType->setObjectName(u"CBProviderType"_s);
    FCBProviderType->setGeometry(140, 8, ElementFrameWidth - 148, 22);
    FCBProviderType->setToolTip(LocalizedString(2360));
    // Rows are added in array order, so a row number is also the index into ElementProviderTypes.
    // This is done before the handler is connected, because the first item added to an empty combo
    // box already changes the current index.
    for (TWDO_ProviderType type : ElementProviderTypes)
        FCBProviderType->addItem(TWClass_SQLCommand::ProviderName(type));
    TBorlexLabel::Place(panel, u"LBSQL"_s, LocalizedStringColon(2287), 8, 38);
    FMemoSQL = ElementMemo(panel, u"MemoSQL"_s, 56, 186, 2287);
    connect(FCBProviderType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when no row is current. The range check keeps the array access below
        // valid.
        if (InSetup() || index < 0 || index >= int(std::size(ElementProviderTypes)))
            return;
        if (auto* command = dynamic_cast<TWClass_SQLCommand*>(GetPropertyClassObject())) {
            command->SetProviderType(ElementProviderTypes[index]);
            RefreshClassName();
            PropertyChange(0);
        }
    });
    connect(FMemoSQL, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup())
            return;
        // A new SQL text does not refresh the class name, as a change of the database type does
        // above.
        if (auto* command = dynamic_cast<TWClass_SQLCommand*>(GetPropertyClassObject())) {
            command->SetSQL(Ext_TrimRightBlanks(FMemoSQL->toPlainText()));
            PropertyChange(0);
        }
    });
}

void TWFRM_SQLCommand::SetupEdits()
{
    // The guard is needed for both controls: setCurrentIndex() and setPlainText() fire the same
    // signals as a user's edit.
    TSetupGuard guard(this);
    const auto* command = dynamic_cast<const TWClass_SQLCommand*>(GetPropertyClassObject());
    if (!command)
        return;
    int index = 0;
    // Finds the row of the stored type; ProviderType_Oracle, for instance, gives row 3.
    for (int i = 0; i < int(std::size(ElementProviderTypes)); ++i)
        if (ElementProviderTypes[i] == command->ProviderType())
            index = i;
    // A stored type the list cannot show shows as the first entry.
    FCBProviderType->setCurrentIndex(index);
    FMemoSQL->setPlainText(command->SQL());
}

// ---- Ground-description element

TWFRM_PublicationElementExportGroundDesc::TWFRM_PublicationElementExportGroundDesc(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(ElementFrameWidth, 110);
    QWidget* panel = FindFramePanel();
    TBorlexLabel* info = TBorlexLabel::Place(panel, u"LBInfo"_s, LocalizedString(4295), 8, 8);
    info->setWordWrap(true);
    // The label gets a fixed area for its wrapped lines: 56 high from y = 8, it ends at 64 and
    // stays clear of the row that starts at 74.
    info->setGeometry(8, 8, ElementFrameWidth - 16, 56);
    TBorlexLabel::Place(panel, u"LBStandard"_s, LocalizedStringColon(3946), 8, 76);
    FCBDescriptionType = new TBorlexCBDropDownList(panel);
    FCBDescriptionType->setObjectName(u"CBDescriptionType"_s);
    FCBDescriptionType->setGeometry(140, 74, ElementFrameWidth - 148, 22);
    FCBDescriptionType->setToolTip(LocalizedString(3946));
    // The list is still empty here. SetupEdits() fills it on each call, since its rows depend on
    // the ground-description standard in force at that time.
    connect(FCBDescriptionType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (InSetup() || index < 0)
            return;
        if (auto* element =
                dynamic_cast<TWClass_PublicationElementExportGroundDesc*>(GetPropertyClassObject())) {
            // Row 0 stores the empty identifier. value() also gives an empty string for a row
            // beyond the list instead of failing.
            element->SetDescriptionType(FIdentifiers.value(index));
            PropertyChange(0);
        }
    });
}

void TWFRM_PublicationElementExportGroundDesc::SetupEdits()
{
    // The guard must stand before the list is rebuilt. Otherwise the first addItem() would make
    // row 0 current, and the handler would overwrite the element's stored type with the empty
    // identifier.
    TSetupGuard guard(this);
    FCBDescriptionType->clear();
    // FIdentifiers runs parallel to the rows; its first entry, the empty identifier, belongs to
    // the fixed row added next.
    FIdentifiers = QStringList{QString()};
    FCBDescriptionType->addItem(LocalizedString(2665));
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const QString descriptor = system ? system->GetObjectGroundDescriptionStructureDescriptor() : QString();
    const TUGLConfigs* configs = TUGLConfigs::Current();
    // The types come from the standard named by the system's descriptor. If the system
    // definitions, the descriptor, the configurations or the matching standard are missing, the
    // list has just the fixed row.
    if (const TWClass_UGL_Conf* standard =
            configs && !descriptor.isEmpty() ? configs->FindUGL(descriptor) : nullptr)
        standard->ForEachDescriptionType([&](const TWClass_UGL_Conf_DescriptionType& type) {
            // Row and identifier are appended together; adding one without the other would shift
            // the types stored for later rows.
            FCBDescriptionType->addItem(type.GetUserClassName());
            FIdentifiers.append(type.DescriptionTypeDataSourceMacro());
        });
    const auto* element =
        dynamic_cast<const TWClass_PublicationElementExportGroundDesc*>(GetPropertyClassObject());
    int shown = 0;
    // The search starts at 1 because row 0 is the fallback. With the identifiers "", "A" and "B",
    // a stored "b" shows row 2, while a stored "C" shows row 0 and stays unchanged in the element
    // until the user picks another row. If two identifiers match, the later one is shown.
    for (int i = 1; element && i < FIdentifiers.size(); ++i)
        if (FIdentifiers.at(i).compare(element->DescriptionType(), Qt::CaseInsensitive) == 0)
            shown = i;
    FCBDescriptionType->setCurrentIndex(shown);
}
