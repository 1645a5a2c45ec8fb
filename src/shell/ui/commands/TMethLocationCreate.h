#pragma once

#include "commands/TDigitizeData.h"
#include "gui/TBorlexMethodForm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexListView;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_BorlexObject;
class TWClass_Database;
class TWOMDB_Database;
class TWOMDB_Object;
class TWOMDB_ObjectQuery;
class TWOMDB_Project;

// Creates a new object in a project, or in a database with unique location ids in the database:
// the user picks the object type, the object is inserted with its defaults, selected in the tree
// and opened for editing. With a digitized point (from the map window or start parameters) the
// window takes the point, a name, a destination project and master-data values.
class TMethLocationCreate : public TBorlexMethodForm
{
public:
    explicit TMethLocationCreate(QWidget* parent = nullptr);
    ~TMethLocationCreate() override;

    void CreateHintsAndTags() override;
    void InitMethod() override;
    void DoneMethod() override;
    bool AcceptWOMClass() override;
    bool ExecuteWithoutShow() override;
    bool ExpectsExecuteWithoutShow() override;
    void ShowsAfterAll() override;
    void ExecuteModalOK(bool& treeFocus) override;
    void AssignStartParams(TW_Borlex* params) override;
    // The point the map window digitised, with the name, project and field values it read there.
    void AssignDigitizeData(const TDigitizeData& data) override;
    int32_t GetHelpID() const override { return 143; }

    // Reads a start-parameter text (INI form, sections "Params" and "FieldValues"); raises the
    // conversion error of a coordinate that is no number, and refuses texts that cannot be one.
    void ReadStartParams(const QString& text);

    void ButtonOKClick();
    // Creates the object of the selected type; false when nothing was created.
    bool CreateObject();

    // The request id of the information-request variant (empty without its table structure).
    QString NewRequestID();

    TBorlexListView* DescView() const { return FDescView; }
    TBorlexListView* PrjView() const { return FPrjView; }
    TBorlexRadioButton* RBMetric() const { return FRBMetric; }
    TBorlexRadioButton* RBEnglish() const { return FRBEnglish; }
    TBorlexCheckBox* CBMessProg() const { return FCBMessProg; }
    TBorlexLabel* LBMPE() const { return FLBMPE; }
    TBorlexLabel* LBDestInfo() const { return FLBDestInfo; }
    TBorlexSpinEdit* SpinX() const { return FSpin_X; }
    TBorlexSpinEdit* SpinY() const { return FSpin_Y; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexComboBox* CBDYear() const { return FCBD_Year; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    QWidget* PNTypes() const { return FPNTypes; }
    QWidget* PNMesProg() const { return FPNMesProg; }
    QWidget* PNDigitize() const { return FPNDigitize; }
    TBorlexGroupBox* GBDest() const { return FGBDest; }
    TBorlexGroupBox* GBInfo() const { return FGBInfo; }

    bool VEZODigitize() const { return FVEZODigitize; }
    bool CreateUnique() const { return FCreateUnique; }
    int32_t CreatedLocID() const { return FCreatedLocID; }
    const QString& UsedPrjID() const { return FUsedPrjID; }
    TWOMDB_Object* NewObjectNode() const { return FNewObjectNode; }
    TDigitizeData& DigitizeData() { return *FDigitizeData; }

    // The type of the information-request variant and its caption.
    static constexpr const char16_t* RequestObjectType = u"PLEAUSKT";
    static QString RequestCaption();
    // The first year of the year list.
    static constexpr int FirstListYear = 1990;

private:
    void DescViewSelectItem();
    void FillTypes();
    void SelectDigitizeProject(const QString& projectID);
    void ShowProjectInfo(const QString& projectID);
    bool IsRequestVariant() const;
    // The start parameters name the object's type and a single destination project.
    bool NamesTypeAndProject() const;
    // A part of the window shown or hidden; shown only once the window shows when it runs unplaced.
    void ShowPanel(QWidget* panel);
    void HidePanel(QWidget* panel);
    void RefreshRequestID();
    // Inserts the object with or without a project; with values the name, the point and the field
    // values go into its master data.
    void CreateAndFill(const QString& projectID, bool withValues);
    // The new object's transaction rolled back: the digitiser puts back what it changed for it.
    void DigitizeRolledBack();
    QString SelectedType() const;
    int32_t UnitSystem() const;
    TWClass_Database* Database() const;

    TWOMDB_Database* FDBNode = nullptr;
    TWOMDB_Project* FPrjObj = nullptr;
    int32_t FCreatedLocID = -1;
    QString FUsedPrjID;
    // The object just created, as it was stored: its node is named from it.
    std::unique_ptr<TWClass_BorlexObject> FCreatedObject;
    TWOMDB_ObjectQuery* FQueryNode = nullptr;
    // The query node is the one of the objects created today: every new object belongs to it.
    bool FQueryOfNewObjects = false;
    TWOMDB_Object* FNewObjectNode = nullptr;
    bool FCreateUnique = false;
    bool FVEZODigitize = false;
    std::unique_ptr<TDigitizeData> FDigitizeData;
    // The parts to show when the window that ran unplaced shows after all, in the order they came.
    QList<QWidget*> FShownLater;

    QWidget* FPNTypes = nullptr;
    TBorlexLabel* FLBTracing = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexGroupBox* FGBArten = nullptr;
    TBorlexListView* FDescView = nullptr;
    TBorlexRadioButton* FRBMetric = nullptr;
    TBorlexRadioButton* FRBEnglish = nullptr;
    QWidget* FPNMesProg = nullptr;
    TBorlexLabel* FLBMesTracing = nullptr;
    TBorlexLabel* FLBMesHelp = nullptr;
    TBorlexCheckBox* FCBMessProg = nullptr;
    TBorlexLabel* FLBMPE = nullptr;
    QWidget* FPNDigitize = nullptr;
    TBorlexGroupBox* FGBDest = nullptr;
    TBorlexListView* FPrjView = nullptr;
    TBorlexGroupBox* FGBInfo = nullptr;
    TBorlexLabel* FLBDestInfo = nullptr;
    TBorlexGroupBox* FGBObject = nullptr;
    TBorlexSpinEdit* FSpin_X = nullptr;
    TBorlexSpinEdit* FSpin_Y = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexComboBox* FCBD_Year = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
