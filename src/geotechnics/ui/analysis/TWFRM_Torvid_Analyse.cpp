/*
 * Builds the edit page of an analysis type and writes each input straight into the object. Every
 * handler fetches the object anew through Analysis(), so the controls keep working when the frame
 * is given another one. SetupEdits goes the other way and loads all controls under a setup guard,
 * ending with the list of possible dependencies. That list carries pointers to the analyses, while
 * the object stores only the GUID of the chosen one.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_Analyse.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/ui/analysis/TorvidFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRM_Torvid_AnalyseDetail {

constexpr int LabelWidth = 220;
constexpr int EditWidth = 300;

} // namespace TWFRM_Torvid_AnalyseDetail

TWFRM_Torvid_Analyse::TWFRM_Torvid_Analyse(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_Torvid_AnalyseDetail;
    SetDesignSize(LabelWidth + EditWidth + 24, 330);
    QWidget* panel = FindFramePanel();
    int top = 8;
    // A labelled edit in the next row; the handler stores what is typed into the analysis.
    const auto addEdit = [&](const QString& name, uint16_t caption,
                             std::function<void(TWClass_Torvid_Analyse&, const QString&)> store) {
        // The label's name comes from the edit's: "EDName" gives "LBName". The names passed in
        // must therefore start with a prefix of two characters. The following rows rely on AddEdit
        // to move top on, as no line here does so after an edit.
        return TorvidFrameControls::AddEdit(
            this, panel, name, u"LB"_s + name.mid(2), caption, top,
            [this, store = std::move(store)](const QString& text) {
                if (TWClass_Torvid_Analyse* analysis = Analysis())
                    store(*analysis, text);
            },
            LabelWidth);
    };
    FEDName = addEdit(u"EDName"_s, 2051, [this](TWClass_Torvid_Analyse& analysis, const QString& text) {
        // The name is stored before the class name is refreshed, so that the refresh can pick up
        // the new text.
        analysis.SetName(Ext_TrimRightBlanks(text));
        RefreshClassName();
    });
    FEDXMLName = addEdit(u"EDXMLName"_s, 5066,
                         [](TWClass_Torvid_Analyse& analysis, const QString& text) { analysis.SetXMLName(text.trimmed()); });
    FLBGUID = new TBorlexLabel(panel);
    FLBGUID->setObjectName(u"LBGUID"_s);
    FLBGUID->setGeometry(8, top, LabelWidth + EditWidth, 21);
    top += 28;
    // The group makes the two buttons exclude each other. It belongs to the frame through its
    // parent and is freed with it.
    auto* kinds = new QButtonGroup(this);
    FRBBasic = new TBorlexRadioButton(panel);
    FRBBasic->setObjectName(u"RBBasic"_s);
    FRBBasic->setText(LocalizedString(5275));
    FRBBasic->setGeometry(8, top, LabelWidth + EditWidth, 21);
    top += 24;
    FRBPostProc = new TBorlexRadioButton(panel);
    FRBPostProc->setObjectName(u"RBPostProc"_s);
    FRBPostProc->setText(LocalizedString(5276));
    FRBPostProc->setGeometry(8, top, LabelWidth + EditWidth, 21);
    top += 30;
    for (TBorlexRadioButton* button : {FRBBasic, FRBPostProc}) {
        kinds->addButton(button);
        // clicked comes from the user and not from setChecked, so SetupEdits can select a button
        // without storing a type or rebuilding the tree. Both buttons share the handler: the group
        // is already updated when it runs, so asking FRBBasic alone tells which kind was chosen.
        connect(button, &QRadioButton::clicked, this, [this] {
            ApplicationRunGuarded([this] {
                TWClass_Torvid_Analyse* analysis = Analysis();
                if (!analysis || InSetup())
                    return;
                // The type must be stored before the child nodes are refreshed, since it decides
                // which children are shown.
                analysis->SetAnalysisProcessType(FRBBasic->isChecked() ? TAnalysisProcessType::ganltp_basic
                                                                       : TAnalysisProcessType::ganltp_postprocessing);
                // A basic analysis shows its models, a post-processing one its result types.
                analysis->TreeViewUI_RefreshChildNodes(true);
            });
        });
    }
    FEDUser = addEdit(u"EDUser"_s, 4362, [](TWClass_Torvid_Analyse& analysis, const QString& text) {
        analysis.SetDefaultUserName(Ext_TrimRightBlanks(text));
    });
    FCBActive = TorvidFrameControls::AddCheck(this, panel, u"CBActive"_s, LocalizedString(4357), 8, top,
                                              [this](bool checked) {
                                                  if (TWClass_Torvid_Analyse* analysis = Analysis())
                                                      analysis->SetIsActive(checked);
                                              });
    // The rows below keep their distance from the box.
    top += 4;
    FEDExecName = addEdit(u"EDExecName"_s, 4978, [](TWClass_Torvid_Analyse& analysis, const QString& text) {
        analysis.SetExecuteApplication(text.trimmed());
    });
    FEDVersion = addEdit(u"EDVersion"_s, 2806, [](TWClass_Torvid_Analyse& analysis, const QString& text) {
        analysis.SetExecuteApplicationVersion(text.trimmed());
    });
    auto* depends = new TBorlexLabel(panel);
    depends->setObjectName(u"LBDepAnalysis"_s);
    depends->SetCaption(LocalizedStringColon(4668));
    depends->setGeometry(8, top + 2, LabelWidth, 21);
    FCbxDepAnalysis = new TBorlexCBDropDownList(panel);
    FCbxDepAnalysis->setObjectName(u"CbxDepAnalysis"_s);
    FCbxDepAnalysis->setGeometry(12 + LabelWidth, top, EditWidth, 22);
    // activated is sent for a user's choice only; clearing and filling the list in
    // FillDependencies does not reach this handler.
    connect(FCbxDepAnalysis, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            TWClass_Torvid_Analyse* analysis = Analysis();
            if (!analysis || InSetup())
                return;
            // The empty entry clears the dependency.
            const auto* chosen = static_cast<const TWClass_Torvid_Analyse*>(FCbxDepAnalysis->itemData(index).value<void*>());
            analysis->SetDependOnAnalysisGUID(chosen ? chosen->GUID() : QString());
        });
    });
}

// Returns null when no object is set or when it is of another class; callers check for that before
// they use it.
TWClass_Torvid_Analyse* TWFRM_Torvid_Analyse::Analysis() const
{
    return dynamic_cast<TWClass_Torvid_Analyse*>(GetPropertyClassObject());
}

void TWFRM_Torvid_Analyse::FillDependencies()
{
    // The old entries go first, so that without a list of analyses the box ends up empty instead
    // of offering pointers from the previous object.
    FCbxDepAnalysis->clear();
    const TWClass_Torvid_Analyse* analysis = Analysis();
    const TWClass_Torvid_Analyses* analyses = TorvidAnalysesOf(analysis);
    if (!analyses)
        return;
    // The null pointer marks the entry for no dependency; the handler turns it into an empty GUID.
    std::vector<std::pair<QString, TWClass_Torvid_Analyse*>> entries{{QString(), nullptr}};
    for (qsizetype i = 0; i < analyses->Count(); ++i)
        if (TWClass_Torvid_Analyse* item = analyses->Item(i))
            entries.emplace_back(item->GetUserClassName(), item);
    // Sorts by caption in the user's locale. The sort is stable, so analyses with equal captions
    // keep their order in the configuration, and the empty entry stays ahead of an analysis
    // without a caption.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    int shown = -1;
    for (const auto& [name, item] : entries) {
        // The count before adding is the index the entry is about to get: with the empty entry and
        // one analysis already in the box, a match here is shown at index 2. The test for an empty
        // GUID keeps an analysis without a GUID from matching when no dependency is stored; the
        // index then stays -1.
        if (item && !analysis->DependOnAnalysisGUID().isEmpty() && item->GUID() == analysis->DependOnAnalysisGUID())
            shown = FCbxDepAnalysis->count();
        // The box holds a plain pointer and does not own the analysis. It is stored as
        // TWClass_Torvid_Analyse and has to be cast back to that same class when read.
        FCbxDepAnalysis->addItem(name, QVariant::fromValue(static_cast<void*>(item)));
    }
    // An unknown analysis shows no entry and stays stored.
    FCbxDepAnalysis->setCurrentIndex(shown);
}

void TWFRM_Torvid_Analyse::SetupEdits()
{
    const TWClass_Torvid_Analyse* analysis = Analysis();
    if (!analysis)
        return;
    // Handlers that ask InSetup() ignore whatever the controls send while they are filled. The
    // guard lasts to the end of the method and so covers the dependency list as well.
    TSetupGuard guard(this);
    FEDName->setText(analysis->Name());
    FEDXMLName->setText(analysis->XMLName());
    FLBGUID->SetCaption(u"GUID: "_s + analysis->GUID());
    (analysis->AnalysisProcessType() == TAnalysisProcessType::ganltp_basic ? FRBBasic : FRBPostProc)->setChecked(true);
    FEDUser->setText(analysis->DefaultUserName());
    FCBActive->setChecked(analysis->IsActive());
    FEDExecName->setText(analysis->ExecuteApplication());
    FEDVersion->setText(analysis->ExecuteApplicationVersion());
    FillDependencies();
}
