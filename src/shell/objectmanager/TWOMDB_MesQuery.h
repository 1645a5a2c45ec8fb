#pragma once

#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_PrjDefObj;
class TWClass_PreSelection;
class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWOMDB_MesPoint;
class TWOMDB_MesPoints;
class TWOMDB_MesSelection;

// A measurement query or group: the automatic query of one measuring-point type, a system query
// or a stored query or group of the project or database. Expanding it runs the query and shows
// one measuring-point node per result object, then one node per value pre-selection.
class TWOMDB_MesQuery : public TWOMDB_QueryNodeBase
{
    BORLEX_CLASS(TWOMDB_MesQuery)

    // The measuring-point nodes go first, then a definition the node owns.
    ~TWOMDB_MesQuery() override;
    // "<count> Measurement points" once the query ran; empty before.
    QString GetHint() const override;
    void BeforeRefresh() override;
    void AfterRefresh() override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    bool Publication_CanSHPExport() override;
    bool Publication_CanMesExport() override { return DatabaseHasMesDataTypes(); }
    int32_t PluginNodeID() const override { return 5; }

    // ---- Measurement editor
    void DataEdit_Prepare() override;
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames, TWClass_Selectors*& selectors) override;
    void MESImport_GetInvIDList(QStringList& invIDNames) override;
    void MESExport_GetDataTypesList(QStringList& dataTypes) override;

    TWOMDB_MesPoints* GetMesPointsNode() const;
    // The first measuring-point child with exactly that id (case matters); none.
    TWOMDB_MesPoint* GetMesPointNode(const QString& invid) const;
    TWOMDB_MesSelection* AddValQueryNode(TWClass_PreSelection& selection);
    // Measurement groups are the query's executed-as-group kind.
    bool IsGroup() const;

    // Result sizes from which the measuring points are added under the progress window.
    static constexpr int32_t SlowModeRecordCount = 1000;

protected:
    // The plug-ins get the measuring-point ids.
    TWQ_QueryResultType PluginResultType() const override { return wqqrt_mes; }
};
