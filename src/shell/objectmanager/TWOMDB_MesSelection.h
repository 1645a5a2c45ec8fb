#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

class TWClass_PreSelection;
class TWOMDB_MesQuery;

// A value pre-selection of a measurement query: the measurement editor opens the query's
// measuring points with the selection's selectors.
class TWOMDB_MesSelection : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_MesSelection)

    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override { return PR_Selector; }
    // The selection's name.
    QString GetUserClassName() const override;
    void GetMethodList() override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override;

    void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info, TNodeInvTypeCollection collection) override;
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames, TWClass_Selectors*& selectors) override;
    void MESExport_GetDataTypesList(QStringList& dataTypes) override;
    bool Publication_CanMesExport() override { return DatabaseHasMesDataTypes(); }

    // Not owned: the selection belongs to the query of the node above.
    TWClass_PreSelection* PSelection = nullptr;
    TWOMDB_MesQuery* QueryNode() const;
};
