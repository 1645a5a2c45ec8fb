#include "graphics/documents/layoutlists/TLayoutListReportPDF.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_Programs.h"
#include "foundation/util/TTempFileList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool ProduceLayoutListReportPDF(const TGO_LinkJumpItem& jumpItem, bool show, QString& fileName)
{
    constexpr uint16_t TextGetPortalReport = 5929;
    fileName.clear();
    if (show && GetFileAssociationCommand(u".PDF"_s).isEmpty()) {
        MessageBoxText(LocalizedStringFmt(5845, {u".PDF"_s}), LocalizedString(TextGetPortalReport), 1);
        return false;
    }
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->LoadFromFileExt(jumpItem.URL);
    TLayoutReportResult result;
    {
        const TProgressActionScope progress(TextGetPortalReport, 0, true);
        result = list->PORTAL_ProduceReport(jumpItem.RequestParams.join(u"\r\n"_s));
    }
    if (result.IsFileName) {
        // Into the program's own temporary file; the job's file and its private folder go.
        const QString jobFolder = QFileInfo(result.FileName).absolutePath();
        try {
            FileToByteArrayVariant(result.FileName, result.Bytes);
        } catch (...) {
            QFile::remove(result.FileName);
            QDir().rmdir(jobFolder);
            throw;
        }
        QFile::remove(result.FileName);
        QDir().rmdir(jobFolder);
    }
    const QString temporary = CreateTempFileName();
    try {
        ByteArrayVariantToFile(temporary, result.Bytes);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    fileName = RenameFileExtension(temporary, u".PDF"_s);
    if (!QFile::exists(fileName))
        fileName = temporary;
    if (show) {
        TempFilesToDelete().Add(fileName);
        OpenWithAssociatedProgram(fileName);
    }
    return true;
}
