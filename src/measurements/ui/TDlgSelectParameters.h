#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class QLabel;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexStringList;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypes;

// A check tree over the parameters of one or more data types (data type, group, parameter with its
// field name and unit). The search edit narrows the shown parameters; the ticks can be saved to a
// parameter selection file and loaded again. The dialog works on copies of the data types; what
// OK gives back depends on how it was opened (the Execute functions).
class TDlgSelectParameters : public TBorlexDlgForm
{
public:
    TDlgSelectParameters(const QString& caption, const QString& explanation, bool withLoad,
                         QWidget* parent = nullptr);
    ~TDlgSelectParameters() override;

    // The dialog's own data types.
    TWClass_MeasurementDataTypes& MeasurementDataTypes() const { return *FMeasurementDataTypes; }
    // The field names OK fills in place of the data types (not owned; none).
    void SetPreselectList(TBorlexStringList* list) { FPreselectList = list; }
    // The data type whose parameters are ticked at first (not owned; none).
    void SetPreSelectMeasurementDataType(const TWClass_MeasurementDataType* type) { FPreSelectDataType = type; }
    // Builds the tree, every row ticked, then applies the preselection.
    void Prepare();

    TBorlexCxTreeList* Tree() const { return FTree; }
    TBorlexEdit* SearchEdit() const { return FSearch; }
    QLabel* Explanation() const { return FLbl; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonSave() const { return FButtonSave; }
    TBorlexButton* ButtonLoad() const { return FButtonLoad; }
    // The field names of the ticked parameter rows in tree order.
    QStringList TickedFieldNames() const;

    // The search text (trimmed) keeps the parameters whose long or field name contain it, ignoring
    // case, with their group and data type.
    void Filter(const QString& text);
    // Each parameter is ticked when the data types hold a data type of its data type's descriptor
    // with a parameter of its field name.
    void ApplyTicks(const TWClass_MeasurementDataTypes& types);
    // Each data type of the types keeps only the parameters ticked below its row.
    void ReduceToTicked(TWClass_MeasurementDataTypes& types) const;
    void SaveClick();
    void LoadClick();
    void OKClick();

    // Every parameter ticked at first; on OK each data type of the collection keeps only its ticked
    // parameters. True on OK.
    static bool ExecuteSelectParametersDialog(const QString& caption, const QString& explanation,
                                              bool withLoad, TWClass_MeasurementDataTypes& dataTypes);
    // The ticks come from the preselection data type (none: every parameter); on OK the data type
    // keeps only its ticked parameters.
    static bool ExecuteSelectDataTypeParametersDialog(const QString& caption, const QString& explanation,
                                                      bool withLoad, TWClass_MeasurementDataType& dataType,
                                                      const TWClass_MeasurementDataType* preselect);
    // The listed parameters are ticked; on OK the list holds the field names of the ticked ones in
    // the data type's order. The data type is not changed.
    static bool ExecuteSelectParameterListDialog(const QString& caption, const QString& explanation,
                                                 bool withLoad, const TWClass_MeasurementDataType& dataType,
                                                 TBorlexStringList& list);

private:
    void AddDataTypeRows(QTreeWidgetItem* root, const TWClass_MeasurementDataType& type);

    std::unique_ptr<TWClass_MeasurementDataTypes> FMeasurementDataTypes;
    TBorlexStringList* FPreselectList = nullptr;
    const TWClass_MeasurementDataType* FPreSelectDataType = nullptr;
    bool FWithLoad;
    QLabel* FLbl = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexCxTreeList* FTree = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonSave = nullptr;
    TBorlexButton* FButtonLoad = nullptr;
};
