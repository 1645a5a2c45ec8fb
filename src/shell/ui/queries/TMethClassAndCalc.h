#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QListWidget;
class QWidget;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMaskEditor;
class TWClass_Mask;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TWClass_DataseqCalculation;
class TWClass_Dictionary;
class TWClass_ObjectTypeDefinitions;
class TWClass_SVQ_LayerQuery;
class TWClass_WQQuery;
class TWOM_CommandNode;

// "Data checks and calculations" on a query or group of a project or database: the user picks one of the
// batch operations from the list, fills in its few inputs and presses Proceed; the operation runs
// over the objects of the query with the progress window and says what it did in a message, a
// protocol, or a new group or query in the tree.
class TMethClassAndCalc : public TBorlexMethodForm
{
public:
    // The operations, by the code of their line.
    enum TMethodCode : uint8_t
    {
        mcSyntaxCheck = 0,
        mcReplaceLayerData = 1,
        mcReplaceGeneralData = 2,
        mcNEN = 3,
        mcSingleCondition = 4,
        mcClassification = 5,
        mcGeneralisation = 6,
        mcSequence = 7,
        mcCalculation = 8,
        mcLayerSummary = 9,
        mcCalcDataSequences = 10,
    };

    explicit TMethClassAndCalc(QWidget* parent = nullptr);
    ~TMethClassAndCalc() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override;
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The codes of the method lines, in their order.
    const std::vector<uint8_t>& MethodCodes() const { return AVMethods; }
    QListWidget* MethodList() const { return FMethods; }
    TBorlexButton* BtnProceed() const { return FBtnProceed; }
    // The data-sequence calculations of the configuration.
    QListWidget* TemplateList() const { return FTemplates; }
    // The input mask of the general-data replacement; none while no general-data field is chosen.
    TBorlexMaskEditor* MaskEditor() const { return FEditNote; }

private:
    void BuildPanels();
    void FillMethods();
    uint8_t SelectedCode() const;
    // The name of the chosen field of the replacement.
    QString SelectedFieldName() const;
    void MethodChanged();
    void FillTables(std::initializer_list<uint16_t> tableTypes);
    void TableChanged();
    void FieldChanged();
    // The search-and-replace mask over a scratch record for the chosen general-data field.
    void BuildGeneralDataMask();
    void FreeGeneralDataMask();
    // The values of the general-data mask, checked; false stops the run.
    bool GeneralDataTerms(QString& toSearch, QString& toReplace);
    void SingleFieldChanged();
    void LayerQueryFileChanged();
    void RunCalcDataSequences(TWClass_WQQuery& query, const TWClass_DataseqCalculation& calculation);
    void UpdateProceed();
    void Proceed();

    bool RunSyntaxCheck(TWClass_WQQuery& query);
    // The replacement in the chosen field over the query's objects, with its protocol; the number
    // of values replaced.
    int32_t RunReplace(TWClass_WQQuery& query, bool generalData, const QString& toSearch, const QString& toReplace);
    void RunLayerQuery(TWClass_WQQuery& query, TWClass_SVQ_LayerQuery& layerQuery, int32_t operationID,
                       uint8_t kind, int32_t options, bool withProblemGroup, bool createQuery,
                       const QString& resultName, bool calculation);
    // A new local group of objects named by the text and the current date and time.
    std::unique_ptr<TWClass_WQQuery> NewGroup(uint16_t nameText) const;
    // Stores the query among the definitions of the node's project and shows its node.
    void Register(const TWClass_WQQuery& query);
    TWClass_Dictionary* SingleFieldDictionary() const;
    const TWClass_ObjectTypeDefinitions* Definitions() const;

    std::unique_ptr<TWOM_CommandNode> FNode;
    QString FProject;
    std::vector<uint8_t> AVMethods;
    uint16_t FGaugeCaption = 0;
    QString FGDDesc;
    QString FTabDesc;
    QString FTabDescFull;
    QString FSWLQLocType;
    QString FSWLQField;
    QString FSWLQFieldL;
    TWClass_Dictionary* FSWLQDictionary = nullptr;
    std::unique_ptr<TWClass_TableStructure> FWorkStruc;
    std::unique_ptr<TWClass_Mask> FMask;
    std::unique_ptr<TWClass_Table> FDummyTable;
    TWClass_Record* FDummyRecord = nullptr;
    TBorlexMaskEditor* FEditNote = nullptr;

    QListWidget* FMethods = nullptr;
    QWidget* FPanelSyntax = nullptr;
    QWidget* FPanelReplace = nullptr;
    QWidget* FPanelNEN = nullptr;
    QWidget* FPanelSingle = nullptr;
    QWidget* FPanelLayerQuery = nullptr;
    QWidget* FPanelHint = nullptr;
    QWidget* FPanelTemplates = nullptr;
    QListWidget* FTemplates = nullptr;
    TBorlexLabel* FReplaceDescription = nullptr;
    TBorlexComboBox* FTables = nullptr;
    TBorlexComboBox* FFields = nullptr;
    TBorlexLabel* FSearchLabel = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexLabel* FReplaceLabel = nullptr;
    TBorlexEdit* FReplace = nullptr;
    QWidget* FMaskArea = nullptr;
    TBorlexComboBox* FSingleFields = nullptr;
    TBorlexButtonEdit* FCode = nullptr;
    TBorlexButton* FBtnResultList = nullptr;
    TBorlexEdit* FSingleName = nullptr;
    TBorlexCheckBox* FSingleQuery = nullptr;
    TBorlexComboBox* FLayerQueries = nullptr;
    TBorlexLabel* FOperationLabel = nullptr;
    TBorlexComboBox* FOperations = nullptr;
    TBorlexEdit* FLayerName = nullptr;
    TBorlexCheckBox* FLayerQuery = nullptr;
    TBorlexButton* FBtnProceed = nullptr;
    TBorlexButton* FBtnClose = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
