/*
 * Declares a settings page that holds plain pointers to its controls and lends them out through
 * const getters, so callers work on the very widgets the user sees. The settings and the run
 * display are kept as two separate widgets, and category headers, category contents and status
 * panels sit in arrays of three. Private methods handle the stored options, the choice of template
 * and target, the folding of categories and the run itself. The start time and two flags are kept
 * in the page object between calls.
 */
#pragma once

#include "export/ui/xml/TXMLExportPageRules.h"
#include "gui/TW3PropertyFrame.h"

#include <QDateTime>

// Pointers need no more than these forward declarations. Code that calls into a widget it got from
// a getter must include that widget's own header, whereas the rules header is included in full
// because its nested types appear in the signatures below.
class QProgressBar;
class QToolButton;
class QTreeWidget;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TWClass_PublicationMethodExportXML;

// The page of the XML export method: the target folder, the template (with its tester behind the
// "..." button), the target (files, one ZIP archive, another database with the fields that keep
// source and target in step) and the log; during a run the list of exported objects and the
// details of the clicked one. TXMLExportPageRules decides what is shown and enabled.
class TWFRM_PublicationMethodExportXML : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodExportXML(QWidget* owner = nullptr);
    ~TWFRM_PublicationMethodExportXML() override;

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // Where the options are kept between runs.
    static const QString RegistryKey;
    // These are class-wide QString objects defined outside the header, so initialisers of static
    // objects in other source files can't rely on them being constructed yet.
    static const QString RegistrySection;
    static const QString RegistryValue;

    // Const covers the page's pointer and not the widget behind it, so a caller holding a const
    // page can still change the control. A getter returns null for as long as its member has not
    // been set.
    TBorlexButtonEdit* EditDestpath() const { return FEditDestpath; }
    TBorlexCBDropDownList* CBDocs() const { return FCBDocs; }
    TBorlexButton* BtnOpenConfig() const { return FBtnOpenConfig; }
    TBorlexMemo* Memo1() const { return FMemo1; }
    TBorlexCheckBox* CheckOverride() const { return FCheckOverride; }
    TBorlexRadioButton* RBExportToFiles() const { return FRBExportToFiles; }
    TBorlexRadioButton* RBExportToZIP() const { return FRBExportToZIP; }
    TBorlexRadioButton* RBExportToDB() const { return FRBExportToDB; }
    TBorlexEdit* EditSourceIDField() const { return FEditSourceIDField; }
    TBorlexEdit* EditSourceTimeStampField() const { return FEditSourceTimeStampField; }
    TBorlexCheckBox* CheckUpdateBMLIDInSourceDB() const { return FCheckUpdateBMLID; }
    TBorlexCBDropDownList* CBTargetDB() const { return FCBTargetDB; }
    TBorlexEdit* EditTargetIDField() const { return FEditTargetIDField; }
    TBorlexEdit* EditTargetTimeStampField() const { return FEditTargetTimeStampField; }
    TBorlexCheckBox* CheckWriteLogFile() const { return FCheckWriteLogFile; }
    TBorlexButton* ButtonStop() const { return FButtonStop; }
    QTreeWidget* InfoGrid() const { return FInfoGrid; }
    TBorlexMemo* MemoItemInfo() const { return FMemoItemInfo; }
    QWidget* SettingsView() const { return FSettingsView; }
    QWidget* ProcessView() const { return FProcessView; }
    // The header button and the content of a category.
    QToolButton* CategoryHeader(TXMLExportPageRules::TCategory category) const;
    QWidget* CategoryContent(TXMLExportPageRules::TCategory category) const;
    TBorlexLabel* StatusPanel(int index) const;

protected:
    // Qt calls this just for objects on which the page was installed as event filter. Returning
    // true stops the event there, and returning false lets it go on to the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_PublicationMethodExportXML* Method() const;
    void BindMethodEvents();
    void ReadStoredOptions();
    void WriteStoredOptions() const;
    void FillTemplates();
    void UpdateVisibility();
    void ShowDescription();
    void TemplateChosen();
    void TargetChosen();
    void CategoryPanelFlip(TXMLExportPageRules::TCategory category);
    void ApplyExpansion(const TXMLExportPageRules::TExpansion& expansion);
    void OpenTester();
    // The answer travels back through the reference, so the caller's own variable changes and must
    // be read after the call.
    void StartRun(bool& canExecute);
    void FinishDisplay();
    void PropertyChangeRun();

    // Every widget pointer starts as null, which makes a control that has not been created yet
    // detectable. The pointers are raw, so destroying these members frees no widget by itself.
    TBorlexButtonEdit* FEditDestpath = nullptr;
    TBorlexCBDropDownList* FCBDocs = nullptr;
    TBorlexButton* FBtnOpenConfig = nullptr;
    TBorlexMemo* FMemo1 = nullptr;
    TBorlexCheckBox* FCheckOverride = nullptr;
    TBorlexRadioButton* FRBExportToFiles = nullptr;
    TBorlexRadioButton* FRBExportToZIP = nullptr;
    TBorlexRadioButton* FRBExportToDB = nullptr;
    TBorlexEdit* FEditSourceIDField = nullptr;
    TBorlexEdit* FEditSourceTimeStampField = nullptr;
    TBorlexCheckBox* FCheckUpdateBMLID = nullptr;
    TBorlexCBDropDownList* FCBTargetDB = nullptr;
    TBorlexEdit* FEditTargetIDField = nullptr;
    TBorlexEdit* FEditTargetTimeStampField = nullptr;
    TBorlexCheckBox* FCheckWriteLogFile = nullptr;
    TBorlexButton* FButtonStop = nullptr;
    QTreeWidget* FInfoGrid = nullptr;
    TBorlexMemo* FMemoItemInfo = nullptr;
    QWidget* FSettingsView = nullptr;
    QWidget* FProcessView = nullptr;
    QProgressBar* FProgressBar = nullptr;
    // Valid indexes are 0 to 2 in all three arrays. A fourth category would need larger arrays and
    // initialisers, since index 3 already lies past the end.
    QToolButton* FHeaders[3] = {nullptr, nullptr, nullptr};
    QWidget* FContents[3] = {nullptr, nullptr, nullptr};
    TBorlexLabel* FStatusPanels[3] = {nullptr, nullptr, nullptr};
    // A default-constructed QDateTime is invalid, so elapsed time can be worked out from it just
    // after a start time has been assigned.
    QDateTime FStartTime;
    bool FAutoScroll = true;
    bool FFinished = false;
};
