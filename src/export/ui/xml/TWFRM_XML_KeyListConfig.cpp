/*
 * Edits the settings of a code-list database. A new file name is stored first, and if the file
 * exists the table list is refilled from it by FillTables, which SetupEdits uses too. The three
 * field names are plain bound edits. Refilling the list disturbs its own change handler, so
 * FillTables has to be called under a setup guard.
 */
#include "export/ui/xml/TWFRM_XML_KeyListConfig.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLKeyList.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWFRM_XML_KeyListConfigDetail {

constexpr uint16_t TextCodeListDatabase = 8284;
constexpr uint16_t TextTable = 1173;
constexpr uint16_t FilterCodeListDatabase = 8197;

} // namespace TWFRM_XML_KeyListConfigDetail

TWFRM_XML_KeyListConfig::TWFRM_XML_KeyListConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_XML_KeyListConfigDetail;
    using namespace XMLFrameControls;
    using K = TWClass_XML_KeyListConfig;
    SetDesignSize(FrameWidth, 232);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"LBFileName"_s, LocalizedStringColon(TextCodeListDatabase), 8, 8);
    FBtnEditFileName = new TBorlexButtonEdit(panel);
    FBtnEditFileName->setObjectName(u"BtnEdit_FileName"_s);
    FBtnEditFileName->SetButtonGlyph(btglyph_3Dots);
    FBtnEditFileName->setGeometry(8, 26, FrameWidth - 16, 21);
    SetControlIdent(FBtnEditFileName, K::PropDBFileName);
    connect(FBtnEditFileName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, text] {
            auto* keys = dynamic_cast<TWClass_XML_KeyListConfig*>(GetPropertyClassObject());
            if (!keys)
                return;
            // Stored before the tables are read, because FillTables asks the settings object for
            // them and is not given a file name.
            keys->SetDBFileName(text.trimmed());
            // An existing file's tables are offered at once.
            if (QFileInfo(text.trimmed()).isFile()) {
                // FillTables clears the list, which emits currentTextChanged with an empty text.
                // Unguarded, the handler would store that as the table name, and FillTables would
                // then read back an empty name instead of the saved one.
                const TSetupGuard guard(this);
                FillTables(true);
            }
            // The inner guard has ended by now, so the change is reported outside setup. This
            // happens for a name that is no existing file too.
            PropertyChange(XMLFrameControls::ChangeTemplate);
        });
    });
    FBtnEditFileName->OnButtonClick = [this](QObject*) {
        QString fileName = FBtnEditFileName->text();
        if (ExecuteOpenFileDialog(LocalizedString(TWFRM_XML_KeyListConfigDetail::FilterCodeListDatabase),
                                  fileName))
            FBtnEditFileName->setText(fileName);
    };
    TBorlexLabel::Place(panel, u"LBTableNames"_s, LocalizedStringColon(TextTable), 8, 52);
    FCbxTableNames = new TBorlexComboBox(panel);
    FCbxTableNames->setObjectName(u"Cbx_TableNames"_s);
    FCbxTableNames->setGeometry(8, 70, FrameWidth - 16, 22);
    SetControlIdent(FCbxTableNames, K::PropKeyTableName);
    connect(FCbxTableNames, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (InSetup())
            return;
        // Unlike the file name, the table name is stored as it is and without a PropertyChange
        // call here.
        if (auto* keys = dynamic_cast<TWClass_XML_KeyListConfig*>(GetPropertyClassObject()))
            keys->SetKeyTableName(text);
    });
    FEditFldSourceKey =
        PlaceBoundEdit(this, u"FldSourceKey"_s, 8285, K::PropFldSourceKey, btr_NoTrim, ChangeTemplate, 96);
    FEditFldDestKey =
        PlaceBoundEdit(this, u"FldDestKey"_s, 8286, K::PropFldDestKey, btr_NoTrim, ChangeTemplate, 140);
    FEditFldListDescriptor = PlaceBoundEdit(this, u"FldListDescriptor"_s, 8287, K::PropFldListDescriptor,
                                            btr_NoTrim, ChangeTemplate, 184);
}

void TWFRM_XML_KeyListConfig::FillTables(bool reload)
{
    auto* keys = dynamic_cast<TWClass_XML_KeyListConfig*>(GetPropertyClassObject());
    // Cleared before the object is tested, so a page without settings shows no tables left from an
    // earlier object.
    FCbxTableNames->clear();
    if (!keys)
        return;
    QStringList tables;
    keys->GetTableNames(tables, reload);
    const QString stored = keys->KeyTableName();
    // Case is ignored here and in the search below, and the two must agree. With "codes" stored
    // and "CODES" in the file, nothing is appended and "CODES" is selected. A stored name the file
    // lacks is appended, so it stays visible and selectable.
    if (!stored.isEmpty() && !tables.contains(stored, Qt::CaseInsensitive))
        tables.append(stored);
    FCbxTableNames->addItems(tables);
    // With no stored name the search finds nothing and returns -1, which leaves no table selected
    // rather than the first one.
    FCbxTableNames->setCurrentIndex(FCbxTableNames->findText(stored, Qt::MatchFixedString));
}

void TWFRM_XML_KeyListConfig::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* keys = dynamic_cast<const TWClass_XML_KeyListConfig*>(GetPropertyClassObject());
    if (!keys)
        return;
    // The guard silences the edit's handler, so the tables must be filled by the explicit call
    // that follows.
    FBtnEditFileName->setText(keys->DBFileName());
    FillTables(true);
}

void TWFRM_XML_KeyListConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FCbxTableNames->clear();
    FCbxTableNames->addItem(u"SEP3_BML_Keylist"_s);
    FEditFldSourceKey->setText(u"SEP3_Key"_s);
    FEditFldDestKey->setText(u"BML_Key"_s);
    FEditFldListDescriptor->setText(u"BML_ListName"_s);
}
