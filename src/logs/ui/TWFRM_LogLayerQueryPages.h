#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

#include <QString>

class TBorlexButton;
class TWClass_Dictionary;

// The operation of a layer-query file that gives a layer column its signs: the file from the
// layer-query registry (a file outside its search folders stays the first line), the kind of
// operation and the operation of that kind in the file. A file under the program-data folder is
// kept with the folder's macro; a new file or kind resets the operation to 0 (change 203).
class TWFRM_LogLayerQueryOperation : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLayerQueryOperation(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupHelpPage() override;

private:
    // The operations of the chosen file of the chosen kind, the stored one selected.
    void FillOperations();
    // The stored file is not one of the registry's and stands as the first line.
    bool FOutsideFile = false;
};

// One condition on a layer field that gives a layer column its sign: the field from the layer-query
// fields of the shown object's types (a field that is no longer there stays the first line) and the
// codes, with the field's code search and the list of the codes the expression finds.
class TWFRM_LogLayerSingleQuery : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLayerSingleQuery(QWidget* owner = nullptr);

    // The dictionary of the stored field in the shown object's layer-query table; none.
    TWClass_Dictionary* FieldDictionary() const;

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void SetupPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    void SearchCode();
    void ShowResultList();
    // The buttons work only where the field has a dictionary.
    void EnableCodeButtons();

    TBorlexButton* FBTResult = nullptr;
    // The stored field is not among the object's fields and stands as the first line.
    bool FOutsideField = false;
};

// How a geothermal layer column presents its values: per layer, per depth interval (the interval
// bottoms typed or entered in a text dialog) or as one interval down to a depth, and which heat
// value its texts show.
class TWFRM_LogLayerQueryGeothermic : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogLayerQueryGeothermic(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupPage() override;
    void SetupHelpPage() override;
    // A user entering the interval edit gets the text entry.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnterIntervalls();
    void EnableEdits();
};
