#pragma once

#include "agency/ui/IAgencyProjectNodes.h"

// The databases tree as the project conversion, the map-sheet move and the archive exchange see it.
class TAgencyProjectNodesOfShell : public IAgencyProjectNodes
{
public:
    TWClass_Database* DatabaseOfNode(TWOM_Elementar* node) override;
    bool NodeOffers(TWOM_Elementar* node, TMethodIdent ident) override;
    TWOM_Elementar* SelectedNode(TWOM_Elementar* databasesRoot) override;
    QStringList ProjectNodeIDs(TWOM_Elementar* databaseNode) override;
    TMapSheetTarget OpenProjectNode(TWOM_Elementar* databaseNode, const QString& projectID) override;
    void RefreshProjectQueries(TWOM_Elementar* databasesRoot, const QString& databaseName,
                               const QString& projectID) override;
    TAgencyExchangeNode ExchangeNode(TWOM_Elementar* node) override;
    TAgencyProjectNode ProjectNode(TWOM_Elementar* node) override;
    TMIRDProjectNode MIRDProjectNode(TWOM_Elementar* node) override;
    void AddMIRDProjectNode(TWOM_Elementar* databaseNode, int32_t number, const QString& name) override;
    void RemoveMIRDProjectNode(TWOM_Elementar* projectNode) override;
    TAgencyMesPointNode MesPointNode(TWOM_Elementar* node) override;

    // Installs the one of the program and registers the agency's project windows.
    static void Install();
};
