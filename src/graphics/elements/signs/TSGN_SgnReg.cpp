/*
 * Keeps the loaded sign libraries in one list, answers look-ups by searching that list by
 * descriptor, and draws pattern cells and preview squares with the library found. Start-up has a
 * fixed order: the constructor puts the built-in empty library in first, then the folder is
 * listed, the default library loaded and the user's table chosen, since that choice is checked
 * against the list. The look-up methods go through FindSignLib and replace a missing library with
 * a neutral value, so a failed load shows up later as a default and not as an error. The registry
 * owns the libraries; the signs and tables it hands out belong to them and end with them.
 */
#include "graphics/elements/signs/TSGN_SgnReg.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphics/elements/symbols/TW_BasicSigns.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_SignRegistryThread.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSGNSgnRegDetail {

constexpr uint16_t TextNotLoaded = 1614;
constexpr uint16_t TextEmpty = 1617;
constexpr int MaxListedName = 8;
const QString DefaultLibrary = u"BRLXDEF"_s;
const QString SettingsKey = u"ChildWindows\\GRFMAIN"_s;
const QString SettingsSection = u"UserPalOpt"_s;
const QString SettingsValue = u"DefaultSignLIB"_s;

// A function-local static is built on its first use, so it does not depend on the order in which
// other globals are constructed. It holds null until InitSignRegistry fills it.
std::unique_ptr<TSGN_SgnReg>& Global()
{
    static std::unique_ptr<TSGN_SgnReg> registry;
    return registry;
}

} // namespace TSGNSgnRegDetail

TSGN_SgnReg::TSGN_SgnReg(const QString& systemLibraryFolder) : FFolder(systemLibraryFolder)
{
    // An empty folder stays empty; adding the slash would turn it into the root directory.
    if (!FFolder.isEmpty() && !FFolder.endsWith(u'/'))
        FFolder += u'/';
    // The built-in library is made in memory and holds one white sign of type SgnNull. The sign
    // goes in before the number index and the colour tables are created, so that these are built
    // with it present. The leading "$" of its descriptor is what LoadedDescriptors filters on.
    auto empty = TW_Borlex::CreateRoot<TWClass_SignLib>();
    empty->SetDescriptor(u"$TSISYTB"_s);
    empty->SetDisplayName(u"$TSISYTB"_s);
    TWClass_BasicSign* sign = empty->Signs()->AddSign();
    sign->SetSignName(LocalizedString(TSGNSgnRegDetail::TextEmpty));
    sign->SetSignType(SgnNull);
    sign->SetBKColor(SignColorWhite);
    empty->CreateNumberIdxTab(false);
    empty->CreateColorTab();
    empty->CreateUniqueColorTab();
    FLoaded.push_back(std::move(empty));
}

// Defined here because the header only forward-declares TWClass_SignLib, and destroying the
// unique_ptr list needs the complete type.
TSGN_SgnReg::~TSGN_SgnReg() = default;

// Rebuilds the list of names only; libraries already loaded stay loaded even if their files have
// gone.
void TSGN_SgnReg::ReadSignList()
{
    SignRegistryMainThread();
    FSgnList.clear();
    const QStringList files =
        QDir(FFolder).entryList({u"*.SGN"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // Makes sure that cutting four characters below removes exactly the extension.
        if (!file.endsWith(u".SGN"_s, Qt::CaseInsensitive))
            continue;
        const QString name = file.left(file.size() - 4);
        // Skips a file named just ".SGN", names over eight characters, and a name differing only
        // in case from one already taken, which can occur on a case-sensitive file system. Of such
        // a pair the first in folder order stays.
        if (name.isEmpty() || name.size() > TSGNSgnRegDetail::MaxListedName ||
            FSgnList.contains(name, Qt::CaseInsensitive))
            continue;
        FSgnList.append(name);
    }
    // Sorted again because the folder order compares names with their extension: "A-B.SGN" comes
    // before "A.SGN" as "-" sorts before ".", but the bare name "A" belongs before "A-B".
    std::sort(FSgnList.begin(), FSgnList.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// Needs ReadSignList first: with an empty list every choice falls back to the default library.
// That library is not loaded here, so InitSignRegistry does it beforehand.
void TSGN_SgnReg::InitializeDefaultSignTable()
{
    using namespace TSGNSgnRegDetail;
    QString table = ExtReg_ReadString(SettingsKey, SettingsSection, SettingsValue, QString());
    if (table.isEmpty())
        table = TranslationTypes().GetCurrentUILanguageSignTable();
    // Applies to both sources, the stored setting and the language's table. A name left out of the
    // list, for example one of nine characters, is refused here even if its file exists.
    if (!FSgnList.contains(table, Qt::CaseInsensitive)) {
        table = DefaultLibrary;
    } else {
        try {
            LoadSignLib(table, false);
        } catch (const EBorlexError&) {
            // A table that does not load gives way to the default; the user chooses again.
            table = DefaultLibrary;
        }
    }
    FDefaultSignTable = table;
    // Written after a fallback too, so a setting that could not be used is replaced by the default
    // and not tried again at the next start.
    ExtReg_WriteString(SettingsKey, SettingsSection, SettingsValue, table);
}

// Only EBorlexError is handled; any other exception passes through even with ignoreException. A
// caller that ignores failures can learn the outcome from FindSignLib.
void TSGN_SgnReg::LoadSignLib(const QString& descriptor, bool ignoreException)
{
    SignRegistryMainThread();
    // A loaded library is not read again, even if its file has changed; unload it first or hand
    // over a new one with RefreshSignLib.
    if (FindSignLib(descriptor))
        return;
    try {
        // A descriptor from a layout or a dictionary never leads out of the folder.
        Ext_SafeJoinFileName(FFolder, descriptor);
        const QString fileName = Ext_SystemLibraryFilePath(FFolder, descriptor + u".SGN"_s);
        auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
        library->LoadBorlexClassFromFile(fileName, true);
        // Kept under the name it was asked for, so that it is found again whatever its file says.
        library->SetDescriptor(descriptor);
        // Added as the last step, so a failure while reading leaves the list as it was and the
        // half-read library is destroyed with its local pointer.
        FLoaded.push_back(std::move(library));
    } catch (const EBorlexError& e) {
        if (!ignoreException)
            RaiseChainedErrorRes(e, 2, TSGNSgnRegDetail::TextNotLoaded, -1, {TWVariant(descriptor)});
    }
}

// Destroys the library, so pointers obtained from FindSignLib, GetSignByNumber or the colour table
// getters for it must no longer be used. The name of the default sign table is left unchanged.
void TSGN_SgnReg::UnLoadSignLib(const QString& descriptor)
{
    SignRegistryMainThread();
    std::erase_if(FLoaded, [&](const std::unique_ptr<TWClass_SignLib>& library) {
        return library->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0;
    });
}

void TSGN_SgnReg::StoreSignLib(const QString& descriptor, const QString& fileName) const
{
    if (TWClass_SignLib* library = FindSignLib(descriptor))
        library->SaveBorlexClassToFile(fileName);
}

QStringList TSGN_SgnReg::LoadedDescriptors() const
{
    QStringList descriptors;
    for (const std::unique_ptr<TWClass_SignLib>& library : FLoaded)
        if (!library->Descriptor().startsWith(u'$'))
            descriptors.append(library->Descriptor());
    return descriptors;
}

// The pointer stays valid while other libraries are loaded, because growing the list moves only
// the owning pointers and not the libraries. It ends when this library is unloaded or replaced.
TWClass_SignLib* TSGN_SgnReg::FindSignLib(const QString& descriptor) const
{
    for (const std::unique_ptr<TWClass_SignLib>& library : FLoaded) {
        if (library->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return library.get();
    }
    return nullptr;
}

// signLib must not be null. The old library is removed before the new one is added, which keeps
// descriptors unique; the new one goes to the end of the load order.
void TSGN_SgnReg::RefreshSignLib(const QString& descriptor, std::unique_ptr<TWClass_SignLib> signLib)
{
    SignRegistryMainThread();
    UnLoadSignLib(descriptor);
    signLib->SetDescriptor(descriptor);
    FLoaded.push_back(std::move(signLib));
}

int32_t TSGN_SgnReg::GetSignCount(const QString& descriptor) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? int32_t(library->SignCount()) : 0;
}

QString TSGN_SgnReg::GetSignName(const QString& descriptor, qsizetype index) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->GetSignNameByIndex(index) : QString();
}

int32_t TSGN_SgnReg::GetSignIndexByName(const QString& descriptor, const QString& name) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->GetSignIndexByName(name) : -1;
}

// The 0 for a missing library is also a valid index, so the result alone does not tell whether the
// library is loaded.
int32_t TSGN_SgnReg::GetSignIndexByNumber(const QString& descriptor, int32_t number) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->GetSignIndexByNumber(number) : 0;
}

TWClass_BasicSign* TSGN_SgnReg::GetSignByNumber(const QString& descriptor, int32_t number) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->GetSignByNumber(number) : nullptr;
}

int32_t TSGN_SgnReg::GetSignNumberByIndex(const QString& descriptor, qsizetype index) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->GetSignNumberByIndex(index) : -1;
}

TSgnDrawType TSGN_SgnReg::GetSignType(const QString& descriptor, qsizetype index) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    const TWClass_BasicSign* sign = library && library->Signs() ? library->Signs()->Sign(index) : nullptr;
    return sign ? sign->SignType() : SgnNull;
}

// Without the library the index is 0, but GetSignType then finds no library either and returns
// SgnNull.
TSgnDrawType TSGN_SgnReg::GetSignTypeByNumber(const QString& descriptor, int32_t number) const
{
    return GetSignType(descriptor, GetSignIndexByNumber(descriptor, number));
}

// The standard palette stands in only for a missing library. A loaded one returns its own table as
// it is, possibly null, which is why the colour methods below still test the pointer.
const TWClass_ColorPalette* TSGN_SgnReg::GetColorTable(const QString& descriptor) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->Colors() : ColorPalette();
}

const TWClass_ColorPalette* TSGN_SgnReg::GetUniqueColorTable(const QString& descriptor) const
{
    const TWClass_SignLib* library = FindSignLib(descriptor);
    return library ? library->UniqueColors() : ColorPalette();
}

int32_t TSGN_SgnReg::GetColorCount(const QString& descriptor) const
{
    const TWClass_ColorPalette* table = GetColorTable(descriptor);
    return table ? int32_t(table->Count()) : 0;
}

int32_t TSGN_SgnReg::GetUniqueColorCount(const QString& descriptor) const
{
    const TWClass_ColorPalette* table = GetUniqueColorTable(descriptor);
    return table ? int32_t(table->Count()) : 0;
}

QString TSGN_SgnReg::GetColorName(const QString& descriptor, qsizetype index) const
{
    const TWClass_ColorPalette* table = GetColorTable(descriptor);
    return table ? table->GetColorName(index) : QString();
}

int32_t TSGN_SgnReg::GetColorIndexByName(const QString& descriptor, const QString& name) const
{
    const TWClass_ColorPalette* table = GetColorTable(descriptor);
    return table ? int32_t(table->GetColorIndexByName(name)) : -1;
}

// The casts only change the signedness the palette works with; the colour's bits stay the same.
int32_t TSGN_SgnReg::GetColorIndexByColor(const QString& descriptor, uint32_t color) const
{
    const TWClass_ColorPalette* table = GetColorTable(descriptor);
    return table ? int32_t(table->GetColorIndexByColor(int32_t(color))) : -1;
}

int32_t TSGN_SgnReg::GetUniqueColorIndexByColor(const QString& descriptor, uint32_t color) const
{
    const TWClass_ColorPalette* table = GetUniqueColorTable(descriptor);
    return table ? int32_t(table->GetColorIndexByColor(int32_t(color))) : -1;
}

// The 0 returned without a table is also the value of black.
uint32_t TSGN_SgnReg::GetColorByIndex(const QString& descriptor, qsizetype index) const
{
    const TWClass_ColorPalette* table = GetColorTable(descriptor);
    return table ? uint32_t(table->GetColor(index)) : 0;
}

uint32_t TSGN_SgnReg::GetUniqueColorByIndex(const QString& descriptor, qsizetype index) const
{
    const TWClass_ColorPalette* table = GetUniqueColorTable(descriptor);
    return table ? uint32_t(table->GetColor(index)) : 0;
}

TSGN_SgnReg* SignRegistry()
{
    return TSGNSgnRegDetail::Global().get();
}

// The registry is completed in a local pointer and published last. If the default library fails to
// load, the exception leaves any earlier registry in place, and until the end SignRegistry() does
// not return the new one.
void InitSignRegistry(const QString& systemLibraryFolder)
{
    SignRegistryMainThread();
    auto registry = std::make_unique<TSGN_SgnReg>(systemLibraryFolder);
    registry->ReadSignList();
    registry->LoadSignLib(TSGNSgnRegDetail::DefaultLibrary, false);
    registry->InitializeDefaultSignTable();
    TSGNSgnRegDetail::Global() = std::move(registry);
}

void DoneSignRegistry()
{
    TSGNSgnRegDetail::Global().reset();
}

void TSGN_SgnReg::FillWithHatch(TWO_DeviceContext* dc, const TWO_System& world, const QRegion& region,
                                const TDrawSign& drawSign, bool whiteToHollow, bool autoScaleSign,
                                int32_t penWidth, int32_t shFactor, int32_t maxXWide,
                                TWClass_GrfExpGroup* parentIO, const QString& descriptor,
                                QStringList* graphicExceptions) const
{
    if (const TWClass_SignLib* library = FindSignLib(descriptor))
        library->FillWithHatch(dc, world, region, drawSign, whiteToHollow, autoScaleSign, penWidth, shFactor,
                               maxXWide, parentIO, graphicExceptions);
}

QImage TSGN_SgnReg::CreateSignBitmap(const TWO_System& world, int32_t& rastV, int32_t& rastH,
                                     int32_t maxXWide, bool autoScaleSign, bool whiteToHollow,
                                     const TDrawSign& drawSign, const QString& descriptor) const
{
    // A tile larger than this is no tile: the caller draws the fill as vectors instead.
    constexpr int32_t MaxTile = 4096;
    // Any exception becomes a null picture, so a failing pattern does not interrupt the caller's
    // drawing.
    try {
        const TWClass_SignLib* library = FindSignLib(descriptor);
        // The cell size used when no library is loaded; the picture is then a plain tile in the
        // background colour.
        int32_t cellW = 100;
        int32_t cellH = 100;
        if (library) {
            // GetPatternCellSize gets a copy, so the caller's draw sign cannot be changed by it.
            TDrawSign copy = drawSign;
            library->GetPatternCellSize(copy, cellW, cellH);
        }
        // Both sizes are set before the checks below, so the caller has them even when the picture
        // comes back null.
        rastH = std::max(world.ConWS(cellW), 1);
        rastV = std::max(world.ConWS(cellH), 1);
        if (rastH > MaxTile || rastV > MaxTile)
            return QImage();
        QImage image(rastH, rastV, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return QImage();
        // The lowest byte is red: 0x00C08040 gives red 64, green 128, blue 192. The fill is
        // opaque.
        const uint32_t back = drawSign.BackColor;
        image.fill(QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF)));
        if (library && rastH > 2) {
            // The painter lives only in this block, so it has finished with the image before the
            // image is returned.
            QPainter painter(&image);
            TWO_DeviceContext dc(&painter);
            // Maps the whole cell onto the pixels from 0 to the last one: a cell 100 wide on a
            // 50-pixel picture runs from 0 to 49.
            const TWO_System cellWorld(0, 0, cellW, cellH, 0, 0, rastH - 1, rastV - 1, false, UnFit);
            library->FillWithHatch(&dc, cellWorld, QRegion(0, 0, cellW, cellH), drawSign, whiteToHollow,
                                   autoScaleSign, 0, 1, maxXWide, nullptr);
        }
        return image;
    } catch (...) {
        return QImage();
    }
}

void TSGN_SgnReg::ShowCodeEditSign(TWO_DeviceContext& dc, const TWRect& destRect, const TCodeEditSign& fillS,
                                   const QString& descriptor, int32_t wide) const
{
    // A rectangle from 0 to 100 becomes 8 to 92; it should be more than 16 pixels wide and high to
    // leave room for the preview.
    const TWRect r{destRect.Left + 8, destRect.Top + 8, destRect.Right - 8, destRect.Bottom - 8};
    {
        const TWO_DeviceContextState keep(dc);
        dc.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(fillS.BackCol));
        dc.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    const TWO_System world(0, 0, wide + 1, wide + 1, r.Left, r.Top, r.Right, r.Bottom, false, UnFit);
    TDrawSign sign;
    sign.Reset();
    const TWClass_SignLib* library = FindSignLib(descriptor);
    // The type of the first sign decides how the code is drawn. An unknown sign or a missing
    // library gives SgnNull and so takes the main-sign branch.
    const TWClass_BasicSign* first = library ? library->FindFillSign(fillS.SignNr1) : nullptr;
    const TSgnDrawType type = first ? first->SignType() : SgnNull;
    if (type != SgnAddA && type != SgnAddB) {
        sign.MainSign[0] = TSignQ{fillS.SignNr1, 1};
        sign.MainSignC = 1;
        // Two main signs get equal quantities. Numbers 12 and 0 give one entry {12, 1}; 12 and 30
        // give {12, 3} and {30, 3}.
        if (fillS.SignNr2 != 0) {
            sign.MainSign[0].Quantity = 3;
            sign.MainSign[1] = TSignQ{fillS.SignNr2, 3};
            sign.MainSignC = 2;
        }
    } else {
        // An additional sign is shown alone, without a main sign; SignNr2 is not used here.
        sign.AddSign[0] = fillS.SignNr1;
        sign.AddSignC = 1;
    }
    sign.BackColor = fillS.BackCol;
    sign.SignColor = fillS.PenCol;
    // Draws nothing when the library is not loaded, which leaves just the background rectangle
    // from above.
    FillWithHatch(&dc, world, QRegion(0, 0, wide, wide), sign, false, true, 0, 1, 100, nullptr, descriptor);
}
