#pragma once

#include "graphics/elements/pictures/TW_DrawPicture.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class IBorlexDocumentPlayer;
class IBorlexVEZOMapLayout;
class TWClass_DrawSymbol;
struct TVEZONorthArrow;

// A picture element whose picture is found for the object of its frame instead of being stored:
// a picture file whose path is a text macro filled with the object's data, a picture of the layout
// list, documents of the object's (project's, database's) document archive, or class data. With a
// frame query as data source each record of its result gives one document, shown on a page of its
// own. When the shown document is a map, the map layout child (4) adds its extras. The picture is
// never stored with the layout: its data leave the element for the length of every write and come
// back afterwards, also when the write fails.
class TWClass_DrawVarPicture : public TWClass_DrawPicture
{
    BORLEX_CLASS(TWClass_DrawVarPicture)

    enum : uint8_t
    {
        PropVEZOMapLayout = 4,
    };

    // Symbol number of the north arrow in the symbol library.
    static constexpr uint16_t NorthArrowSymbol = 129;
    // Picture files larger than this are not read.
    static constexpr qint64 MaxPictureFileBytes = qint64(256) * 1024 * 1024;

    TWClass_DrawVarPicture();
    ~TWClass_DrawVarPicture() override;

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    bool IsVariablePicture() const override { return true; }
    // The position's element name, else "Variable image".
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    int32_t ClassImageIndex() const override { return 48; }
    // The map layout extras; none until a map layout is stored with the element.
    TW_Borlex* VEZOMapLayout() const override;
    // A map layout shows its parts (extent, legend, north arrow, scale bar) below the element.
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetVEZOMapLayout() const { return VEZOMapLayout(); }
    // The map layout child's interface; none when it has none.
    IBorlexVEZOMapLayout* MapLayoutInterface() const;

    // --- Finding the pictures ----------------------------------------------------------------------
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    // One page per document of the element.
    int32_t CALC_GetPageCount() const override;
    bool DOCUMENTS_ADCDataChanged(TW_Borlex* database) override;

    // --- Calculation and drawing -------------------------------------------------------------------
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    // The picture's rectangle enlarged by 100 device units on every side.
    TWRect CalculateScreenRefreshRectangle() override;
    void CornerMove(TWO_DeviceContext& calcDC, int32_t actCorner, bool ctrlPressed, int32_t byX, int32_t byY,
                    int32_t world2) override;
    void GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt,
                      TWL_RightInfo& rightInfo) override;
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;
    // Without object the lists offer nothing: text 2715.
    QString TabList_GetInfoHint(uint8_t propId) const override;
    // For the picture data source: automatic text parameters, the object manager's query and the
    // frame's queries.
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;

    // Plays the current archive document in the player, centred on centerPos; a document the
    // player cannot play is shown by the desktop's program for its type. False without document or
    // data database. Errors of preparing the document's file pass on.
    bool Play(IBorlexDocumentPlayer& player, const QPoint& centerPos);

    // --- Maps --------------------------------------------------------------------------------------
    // Binds the element to the map document mapADC when it shows archive documents by the macro
    // "Map" (any case): the archive level from the document tree entry type mapLinkType, the
    // macro the map's name. False for every other element.
    bool VEZO_AssignMap(TW_Borlex* mapADC, int32_t mapLinkType) override;
    // When the current document is the map document mapADCID: it shows map from now on, borrowed
    // with useMapInstance, else as its own copy (a failing copy leaves the document without
    // content and passes on); a user centre is fitted to the map's print extent.
    bool VEZO_RefreshMap(TW_Borlex* map, const QString& mapADCID, bool useMapInstance) override;
    // The current document shows a map.
    bool VEZO_ShowsMap() const;
    // The map rotation selector (class 1368) of the quick view: prepared with the north arrow's
    // angle; a change turns the arrow and the map and draws the element anew.
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    // The map placement of the shown map, made on first use with the element's map layout;
    // none when no map is shown.
    TADC_VEZOMapInfo* VEZO_GetMapInfo() const override;
    // Published with a map: a clickable square of 20 device units about each linked map object
    // inside the shown extent; without a map the picture's own link.
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override;
    // Prepares the shown map for the layout and draws it into the part of the element its extent
    // takes; false when it cannot be drawn (or has layers that could not be made).
    bool VEZO_DrawMap(TWO_DeviceContext& drawDC, const TWO_System& world, const TWL_DrawOptions& drawOpt);
    // The current document's id is mapADCID.
    bool VEZO_ContainsMap(const QString& mapADCID) const;
    // The map scale after resizing the element to newScale; 1 without map.
    double VEZO_ScaleMap(double newScale);
    // The user centre of the map extent from the object's data (numbers with comma or point).
    void VEZO_CheckUserCenterCoordinates();
    // The map extras over the drawn map: site-plan frames, north arrow, scale bar, legend; only
    // after a good drawing of a shown map in a graphic.
    void VEZO_DrawFeatures(TWO_DeviceContext* drawDC, const TWO_System& world,
                           const TWL_DrawOptions& drawOpt);
    // The map extras of the map layout as elements of the list: the layout's own, then the north
    // arrow when it is drawn. False without a map layout that answers.
    bool VEZO_AddFeatureElements(TW_Borlex& elementList) const;
    // The north arrow as a symbol element below parent: symbol 129 at the arrow's place, turned by
    // 3600 - Angle x 10 tenths of a degree (a full turn for 0, not none).
    static std::unique_ptr<TWClass_DrawSymbol> CreateNorthArrow(const TVEZONorthArrow& arrow,
                                                                TW_Borlex* parent);
    static uint16_t NorthArrowRotation(double angle);

    // A picture file path that is not read: missing names are left to the picture's search, but
    // anything that is there and no regular file (a FIFO, device or folder) or that is larger than
    // MaxPictureFileBytes is refused with its text. Nothing is opened.
    static std::optional<QString> RefusedPictureFile(const QString& fileName);

private:
    // Loads the picture file of the path, unless it is refused.
    void LoadPictureFile(const QString& fileName);
    // The INVID the archive documents belong to: the object's, else the element's project id.
    QString DocumentsOwnerID() const;
    void AddForeignDocuments();

    // The picture data while the element is written.
    struct TStoredPicture
    {
        uint8_t PictureType = 0;
        QByteArray PictureData;
    };
    std::optional<TStoredPicture> FTakenOut;
};
