#pragma once

#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/W3_TC.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class QRegion;
class TWClass_BasicSign;
class TWClass_ColorPalette;
class TWClass_GrfExpGroup;
class TWClass_Line;
class TWClass_SignLib;
class TWO_DeviceContext;
class TWO_System;
class TSVO_SamplePic;
struct TLayerSign;
struct TDrawSign;
struct TWRect;

// The sign libraries of the running program: the names the system library folder offers, the
// libraries loaded from it on demand (each once, found by the descriptor it was asked for without
// regard to case, the built-in empty "$TSISYTB" first) and the user's default sign table. A
// library that is not loaded answers every look-up with its default, so that drawing code never
// tests for one. Main thread only.
class TSGN_SgnReg
{
public:
    // The libraries of the system library folder (with a trailing "/").
    explicit TSGN_SgnReg(const QString& systemLibraryFolder);
    ~TSGN_SgnReg();
    TSGN_SgnReg(const TSGN_SgnReg&) = delete;
    TSGN_SgnReg& operator=(const TSGN_SgnReg&) = delete;

    const QString& SystemLibraryFolder() const { return FFolder; }
    // The library files of the folder, names of up to eight characters, sorted, each once.
    const QStringList& SGN_List() const { return FSgnList; }
    void ReadSignList();
    // The user's default sign table: the per-user setting when the folder has it, else the table
    // of the user language's translation type, else "BRLXDEF"; loaded and written back.
    void InitializeDefaultSignTable();
    const QString& DefaultSignTable() const { return FDefaultSignTable; }
    void SetDefaultSignTable(const QString& descriptor) { FDefaultSignTable = descriptor; }

    // Loads descriptor + ".SGN" of the folder unless it is loaded. A descriptor that is no plain
    // file name opens nothing. A failure raises 1614 chained onto its reason, unless
    // ignoreException; nothing loaded changes either way.
    void LoadSignLib(const QString& descriptor, bool ignoreException);
    void UnLoadSignLib(const QString& descriptor);
    // Writes the loaded library to the file, atomically; nothing when it is not loaded.
    void StoreSignLib(const QString& descriptor, const QString& fileName) const;
    TWClass_SignLib* FindSignLib(const QString& descriptor) const;
    // The library replaces the one of that descriptor and is kept under it.
    void RefreshSignLib(const QString& descriptor, std::unique_ptr<TWClass_SignLib> signLib);
    qsizetype LoadedCount() const { return qsizetype(FLoaded.size()); }
    // The descriptors of the loaded libraries in load order, without the built-in empty one.
    QStringList LoadedDescriptors() const;

    // Look-ups by descriptor; the defaults of a library that is not loaded in brackets.
    int32_t GetSignCount(const QString& descriptor) const;                            // 0
    QString GetSignName(const QString& descriptor, qsizetype index) const;            // empty
    int32_t GetSignIndexByName(const QString& descriptor, const QString& name) const; // -1
    int32_t GetSignIndexByNumber(const QString& descriptor, int32_t number) const;    // 0
    TWClass_BasicSign* GetSignByNumber(const QString& descriptor, int32_t number) const;
    int32_t GetSignNumberByIndex(const QString& descriptor, qsizetype index) const; // -1
    // SgnNull also for an index outside the library.
    TSgnDrawType GetSignType(const QString& descriptor, qsizetype index) const;
    // The type of the sign at the number's index: of the first sign for an unknown number.
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, int32_t number) const;
    // The colour tables; the standard colours when the library is not loaded.
    const TWClass_ColorPalette* GetColorTable(const QString& descriptor) const;
    const TWClass_ColorPalette* GetUniqueColorTable(const QString& descriptor) const;
    int32_t GetColorCount(const QString& descriptor) const;
    int32_t GetUniqueColorCount(const QString& descriptor) const;
    QString GetColorName(const QString& descriptor, qsizetype index) const;
    int32_t GetColorIndexByName(const QString& descriptor, const QString& name) const;
    int32_t GetColorIndexByColor(const QString& descriptor, uint32_t color) const;
    int32_t GetUniqueColorIndexByColor(const QString& descriptor, uint32_t color) const;
    uint32_t GetColorByIndex(const QString& descriptor, qsizetype index) const;
    uint32_t GetUniqueColorByIndex(const QString& descriptor, qsizetype index) const;

    // --- Fills ----------------------------------------------------------------------------------
    // The pattern fill of the library (see TWClass_SignLib::FillWithHatch) with a copy of the draw
    // sign; nothing when the library is not loaded.
    void FillWithHatch(TWO_DeviceContext* dc, const TWO_System& world, const QRegion& region,
                       const TDrawSign& drawSign, bool whiteToHollow, bool autoScaleSign, int32_t penWidth,
                       int32_t shFactor, int32_t maxXWide, TWClass_GrfExpGroup* parentIO,
                       const QString& descriptor, QStringList* graphicExceptions = nullptr) const;
    // One pattern cell as a picture of the world's pixel size (rastH x rastV, each at least 1):
    // the background colour, and the pattern over it when the library is loaded and the cell is
    // wider than two pixels. A null picture when it cannot be made.
    QImage CreateSignBitmap(const TWO_System& world, int32_t& rastV, int32_t& rastH, int32_t maxXWide,
                            bool autoScaleSign, bool whiteToHollow, const TDrawSign& drawSign,
                            const QString& descriptor) const;
    // The preview square of a code's sign in the device rectangle, 8 pixels in from its edges.
    void ShowCodeEditSign(TWO_DeviceContext& dc, const TWRect& destRect, const TCodeEditSign& fillS,
                          const QString& descriptor, int32_t wide) const;

    // --- Layer fills, samples and consistency marks (world units) -------------------------------
    // Fills the rectangle with the layer's signature: one merged fill, or vertical strips by
    // component as the type says, each framed by the column-border line (left and right) and the
    // layer-boundary line (top and bottom), which may be none. Without drawWithCol every strip is
    // black on white. With an export group a block of its own receives the drawing. bmpFill tiles
    // one rendered cell on raster devices; other devices draw vectors. Never raises.
    void DINFillRect(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                     uint8_t layerNumb, const QString& blockName, bool bmpFill, const TWRect& op,
                     const QString& descriptor, const TLayerSign& anSign, int32_t signLineWide,
                     const TWClass_Line* randLine, const TWClass_Line* grenzeLine, bool drawWithCol,
                     bool transparent, bool autoScaleSign, uint8_t trcGraf1, int32_t breakProz) const;
    // One of the 22 sample symbols (kinds 0-21) in the rectangle; other kinds draw nothing.
    void DrawSample(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, bool useColors,
                    const QString& symTabDesc, const QString& sgnTabDesc, const TWRect& destinationRectangle,
                    const TWClass_Line& symbolLine, const TSVO_SamplePic& sample, bool bmpFill,
                    uint8_t layerNumb, const TWO_System& world) const;
    // The two consistency marks of a layer from y1 to y2 about x1 (the second abstand further
    // right), breite wide.
    void DrawKons(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWClass_Line& lineType,
                  const QString& theSgnTable, const QString& theSymTable, const TConsistencyRefs& theKons,
                  int32_t abstand, int32_t breite, int32_t y2, int32_t y1, int32_t x1, bool bmpFill,
                  const QString& blockName, uint8_t layerNumb, const TWO_System& world) const;

private:
    // A symbol of the library in the box: filled solid in the line's colour, outlined with it.
    void DrawSampleSymbol(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const QString& symTabDesc,
                          int32_t symbolNumber, const TWRect& box, const TWClass_Line& line,
                          uint8_t layerNumb, const TWO_System& world) const;

    QString FFolder;
    QStringList FSgnList;
    std::vector<std::unique_ptr<TWClass_SignLib>> FLoaded;
    QString FDefaultSignTable;
};

// The registry of the program, none before InitSignRegistry.
TSGN_SgnReg* SignRegistry();
// Makes the registry, reads the list, loads the default library "BRLXDEF" (raising when it does
// not load) and sets the user's default sign table.
void InitSignRegistry(const QString& systemLibraryFolder);
void DoneSignRegistry();
