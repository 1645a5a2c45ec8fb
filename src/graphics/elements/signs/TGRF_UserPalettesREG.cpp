#include "graphics/elements/signs/TGRF_UserPalettesREG.h"

#include "foundation/config/TW_Registry.h"
#include "graphics/elements/signs/TW_UserPalette.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TGRFUserPalettesREGDetail {

const QString SettingsKey = u"ChildWindows\\GRFMAIN"_s;
const QString SettingsSection = u"UserPalOpt"_s;
const QString NewPaletteFile = u"USER.PAL"_s;

std::unique_ptr<TGRF_UserPalettesREG>& Global()
{
    static std::unique_ptr<TGRF_UserPalettesREG> registry;
    return registry;
}

} // namespace TGRFUserPalettesREGDetail

TGRF_UserPalettesREG::~TGRF_UserPalettesREG() = default;

TWClass_UserPalette* TGRF_UserPalettesREG::Palette(qsizetype index) const
{
    return index >= 0 && index < Count() ? FPalettes[size_t(index)].get() : nullptr;
}

void TGRF_UserPalettesREG::LoadPalettes(const QString& searchPath, const QString& activePal)
{
    FPalettes.clear();
    FActive = nullptr;
    size_t active = 0;
    if (!searchPath.isEmpty()) {
        const QDir folder(searchPath);
        const QFileInfoList files =
            folder.entryInfoList({u"*.PAL"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
            try {
                palette->LoadPaletteFile(file.filePath());
            } catch (const std::exception&) {
                continue; // an unreadable palette is left out
            }
            if (palette->PaletteName().compare(activePal, Qt::CaseInsensitive) == 0)
                active = FPalettes.size();
            FPalettes.push_back(std::move(palette));
        }
    }
    if (FPalettes.empty()) {
        auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
        palette->SetPaletteFileName(searchPath + TGRFUserPalettesREGDetail::NewPaletteFile);
        FPalettes.push_back(std::move(palette));
    }
    FActive = FPalettes[active].get();
}

TGRF_UserPalettesREG* UserPaletteRegistry()
{
    return TGRFUserPalettesREGDetail::Global().get();
}

TWClass_UserPalette* ActiveUserPalette()
{
    const TGRF_UserPalettesREG* registry = UserPaletteRegistry();
    return registry ? registry->Active() : nullptr;
}

void InitUserPalettes(const QString& defaultFolder)
{
    using namespace TGRFUserPalettesREGDetail;
    QString folder = ExtReg_ReadString(SettingsKey, SettingsSection, u"Directory"_s, QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = defaultFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString active = ExtReg_ReadString(SettingsKey, SettingsSection, u"Active"_s, QString());
    auto registry = std::make_unique<TGRF_UserPalettesREG>();
    registry->LoadPalettes(folder, active);
    Global() = std::move(registry);
}

void DoneUserPalettes()
{
    TGRFUserPalettesREGDetail::Global().reset();
}
