#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/documents/editing/TUngenerateLinReader.h"
#include "graphics/documents/editing/TUngenerateSignTable.h"
#include "graphics/documents/hooks/IBorlexSectionExport.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWGraphicEditingDetail {

// The lines with CR LF, atomically: a failed write keeps what stood there (1709).
void SaveLines(const QString& fileName, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    TSafeFileWriter::WriteFile(fileName, bytes);
}

QString Fixed(double value)
{
    return Ext_FloatToStrFixedDot(value, 5);
}

QString AttributeCountText(const TSection3DObjects& objects)
{
    return LocalizedStringFmt(
        2775, {TWVariant(objects.AttrLineObjectCount), TWVariant(objects.LineObjectCount),
               TWVariant(objects.AttrPolyLineObjectCount), TWVariant(objects.PolyLineObjectCount)});
}

QString Underline()
{
    return QString(60, u'_');
}

// Coordinate file of one object type: per object its position in the list of all objects, its
// points and "END"; a last "END".
QStringList CoordinateLines(const TSection3DObjects& objects, int32_t objectType)
{
    QStringList lines;
    for (size_t i = 0; i < objects.Objects.size(); ++i) {
        const TSection3DObject& object = objects.Objects[i];
        if (object.ObjectType != objectType)
            continue;
        lines.append(QString::number(i + 1));
        for (const auto& p : object.Points)
            lines.append(Fixed(p[0]) + u' ' + Fixed(p[1]) + u' ' + Fixed(p[2]));
        lines.append(u"END"_s);
    }
    lines.append(u"END"_s);
    return lines;
}

// Attribute file of one object type: the position; with values, the fields from the third on
// and "END"; a last "END".
QStringList AttributeLines(const TSection3DObjects& objects, int32_t objectType)
{
    QStringList lines;
    for (size_t i = 0; i < objects.Objects.size(); ++i) {
        const TSection3DObject& object = objects.Objects[i];
        if (object.ObjectType != objectType)
            continue;
        lines.append(QString::number(i + 1));
        if (object.Attributes.isEmpty())
            continue;
        for (qsizetype f = 2; f < object.Attributes.size(); ++f)
            lines.append(object.Attributes[f]);
        lines.append(u"END"_s);
    }
    lines.append(u"END"_s);
    return lines;
}

int32_t PageCoordinate(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int32_t(std::clamp(std::round(value), double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

uint8_t LessOne(int32_t value)
{
    return value > 1 ? uint8_t(std::min(value - 1, 255)) : 0;
}

// The row of the sign table onto the finished polyline (nothing without a sign library name).
void ApplySignRow(TWClass_DrawPolyLine& polyline, const TUngenerateSignRow& row)
{
    if (row.SignTab.isEmpty())
        return;
    auto* signOutLine = dynamic_cast<TWClass_SignOutLine*>(polyline.SignOutLine());
    TWClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    TWClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    if (!defs || !colors)
        return;
    uint32_t backColor = 0xFFFFFF;
    if (row.SignTab.compare(u"BITMAP"_s, Qt::CaseInsensitive) == 0) {
        defs->SetSignType(FTWL_Brush);
        defs->MainSign(1)->SetIndex(uint16_t(row.SignID));
        defs->MainSign(1)->SetIntensity(1);
        if (row.SignCol != -1)
            backColor = uint32_t(row.SignCol);
    } else {
        defs->SetSignType(FTWL_Vector);
        defs->SetSignTab(row.SignTab.left(8));
        defs->MainSign(1)->SetIndex(uint16_t(row.SignID & 0xFFFF));
        if (row.SignID < 65536) {
            defs->MainSign(1)->SetIntensity(1);
        } else {
            defs->MainSign(1)->SetIntensity(3);
            defs->MainSign(2)->SetIndex(uint16_t((row.SignID >> 16) & 0xFFFF));
            defs->MainSign(2)->SetIntensity(3);
        }
        if (row.SignCol != -1) {
            backColor = uint32_t(row.SignCol);
        } else {
            uint32_t signColor = 0;
            sign->GetDefaultColors(backColor, signColor);
        }
    }
    colors->SetBackColor(backColor);
    colors->SetSignColor(uint32_t(row.BkCol));
    colors->SetTransparent(row.Transp == 1);
    colors->SetPenWidth(LessOne(row.SignPenW));
    if (TWClass_Line* outline = polyline.GetOutLine()) {
        outline->SetStyle(uint8_t(row.OutlPenID));
        outline->SetColor(int32_t(row.OutlPenCol));
        outline->SetExtendedPen(false);
        outline->SetWidth(LessOne(row.OutlPenW));
    }
}

} // namespace TWGraphicEditingDetail

void TWClass_Graphic::CreateOutPutCollection(const TWL_DrawOptions& drawOptions,
                                             std::vector<TWClass_GraphicElementar*>& collection) const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_GraphicElementar* element = objects->ElementAt(i))
            element->CreateOutPutCollection(drawOptions, collection);
}

void TWClass_Graphic::Ungenerate(const TWL_DrawOptions& drawOptions, QStringList& protocol,
                                 QString& resultText, const QString& fileName, bool attributeInfoOnly,
                                 bool world3D)
{
    using namespace TWGraphicEditingDetail;
    resultText.clear();
    TWL_DrawOptions options = drawOptions;
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    options.ClipRect = TWRect{0, 0, params ? params->PageSizeX() : 0, params ? params->PageSizeY() : 0};
    std::vector<TWClass_GraphicElementar*> collection;
    CreateOutPutCollection(options, collection);
    const IBorlexSectionExport& section = IBorlexSectionExport::Current();

    if (attributeInfoOnly) {
        TSection3DObjects objects;
        section.Make3DObjects(*this, collection, objects);
        resultText = AttributeCountText(objects);
        return;
    }

    if (world3D) {
        const QFileInfo info(fileName);
        const QString base = info.path() + u'/' + info.completeBaseName();
        try {
            TSection3DObjects objects;
            section.Make3DObjects(*this, collection, objects);
            protocol << AttributeCountText(objects) << Underline() << QString();
            protocol << LocalizedString(2753) + u"..."_s;
            protocol << base + u".LIC"_s;
            SaveLines(base + u".LIC"_s, CoordinateLines(objects, WLOT_DrawLine));
            protocol << base + u".PLC"_s;
            SaveLines(base + u".PLC"_s, CoordinateLines(objects, WLOT_DrawPolyLine));
            protocol << Underline() << QString();
            if (const TWClass_GraphicAttributes* attributes = Attributes();
                attributes && attributes->Defined()) {
                protocol << LocalizedString(2751) + u"..."_s;
                protocol << base + u".LIA"_s;
                SaveLines(base + u".LIA"_s, AttributeLines(objects, WLOT_DrawLine));
                protocol << base + u".PLA"_s;
                SaveLines(base + u".PLA"_s, AttributeLines(objects, WLOT_DrawPolyLine));
                protocol << Underline() << QString();
            }
            protocol << LocalizedString(2776) + u"..."_s << base + u".PNT"_s;
            section.WriteSectionLine(*this, base + u".PNT"_s);
            SaveLines(base + u".LOG"_s, protocol);
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            protocol << lines;
        }
        return;
    }

    QStringList lines;
    int32_t ident = 1;
    for (TWClass_GraphicElementar* element : collection) {
        if (auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(element)) {
            if (const TWClass_PolyPoints* points = polyline->PolyPoints()) {
                points->AddToUngenerate(lines, ident, options.UsePrj, polyline->IsClosed());
                ++ident;
            }
        } else if (dynamic_cast<TWClass_DrawLine*>(element)) {
            const TWClass_GraphicBasic* b = element->GetBasic();
            if (!b)
                continue;
            lines.append(QString::number(ident));
            if (options.UsePrj) {
                lines.append(Fixed(b->RXPos()) + u' ' + Fixed(b->RYPos()));
                lines.append(Fixed(b->RXPos() + b->RXWide()) + u' ' + Fixed(b->RYPos() + b->RYWide()));
            } else {
                lines.append(Fixed(b->XPos()) + u' ' + Fixed(b->YPos()));
                lines.append(Fixed(double(b->XPos()) + b->XWide()) + u' ' +
                             Fixed(double(b->YPos()) + b->YWide()));
            }
            lines.append(u"END"_s);
            ++ident;
        }
    }
    lines.append(u"END"_s);
    SaveLines(fileName, lines);
}

void TWClass_Graphic::OBJECTS_LoadUngenerateLin(TW_Borlex* elementList, const QString& fileName,
                                                TWLU_UngResult& result, uint8_t layer)
{
    using namespace TWGraphicEditingDetail;
    result = TWLU_UngResult();
    if (!elementList)
        return;
    const TProgressActionScope progress(1443, 1000, true);
    TUngenerateSignTable signTable;
    bool hasSignTable = false;
    if (const QString tableFile = TUngenerateSignTable::TableFileOf(fileName); !tableFile.isEmpty())
        hasSignTable = signTable.Read(tableFile);
    TUngenerateLinReader reader;
    reader.ReadFile(fileName);
    result = reader.Result();
    result.HasSignDefs = hasSignTable;

    for (const TUngeneratePolyline& read : reader.Polylines()) {
        auto* polyline = elementList->AddClassToCollection<TWClass_DrawPolyLine>();
        TWClass_GraphicBasic* basic = polyline->GetBasic();
        basic->SetLayer(layer);
        basic->SetStyle(uint16_t(basic->Style() | 0x20));
        if (!hasSignTable)
            if (TWClass_Line* outline = polyline->GetOutLine())
                outline->SetColor(255);
        TWClass_PolyPoints* points = polyline->PolyPoints();
        for (const QPointF& p : read.Points)
            points->AddPointAt(points->Count(), PageCoordinate(p.x()), PageCoordinate(p.y()), p.x(), p.y(),
                               false);
        if (hasSignTable && read.Ended)
            if (const TUngenerateSignRow* row = signTable.Find(read.Identifier))
                ApplySignRow(*polyline, *row);
        polyline->SetExtention();
    }
}

void TWClass_Graphic::ExportAGS(QStringList& list, bool isAGS40, bool keepHeadings) const
{
    const TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const IBorlexTableReports& reports = IBorlexTableReports::Current();
    int32_t columnCounter = 0;
    QStringList own;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(objects->ElementAt(i));
        if (!group)
            continue;
        for (qsizetype c = 0; c < group->ChildCount(); ++c) {
            const TWClass_GraphicElementar* child = group->ChildAt(c);
            if (child && child->Basic() && child->Basic()->Ident() == WLOT_DrawReport)
                reports.AddAGSLines(*child, own, isAGS40, columnCounter);
        }
    }
    // Headings only: no data to hand on.
    if (own.isEmpty() || (!keepHeadings && own.size() <= (isAGS40 ? 4 : 3)))
        return;
    if (!list.isEmpty())
        list.append(QString());
    list.append(own);
}

int32_t TWClass_Graphic::ExportExcel(TExcelTarget excelTarget, TExcelAdapter* masterExcel, bool showExcel,
                                     const QString& fileName, int32_t lineIndex) const
{
    TExcelAdapter ownExcel;
    TExcelAdapter& excel = masterExcel ? *masterExcel : ownExcel;
    const IBorlexTableReports& reports = IBorlexTableReports::Current();
    int32_t sheet = 0;
    int32_t result = lineIndex;
    bool first = true;
    if (const TWClass_GraphicObjects* objects = GraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            const TWClass_GraphicElementar* element = objects->ElementAt(i);
            const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(element);
            const uint16_t kind = element && element->Basic() ? element->Basic()->Ident() : 0;
            if (!group || (kind != WLOT_SObjectFrame && kind != WLOT_MObjectFrame))
                continue;
            for (qsizetype c = 0; c < group->ChildCount(); ++c) {
                const TWClass_GraphicElementar* child = group->ChildAt(c);
                if (!child || !child->Basic() || child->Basic()->Ident() != WLOT_DrawReport)
                    continue;
                switch (excelTarget) {
                case ExcelTarget_OneLayoutReportTabs:
                    excel.ActivateSheet(sheet++);
                    reports.WriteToExcel(*child, excel, 0);
                    break;
                case ExcelTarget_SFrameManyFiles:
                    excel.ActivateSheet(0);
                    result = reports.WriteToExcel(*child, excel, first ? 0 : result);
                    break;
                default:
                    excel.ActivateSheet(0);
                    result = reports.WriteToExcel(*child, excel, result);
                    break;
                }
                first = false;
            }
        }
    }
    if (masterExcel)
        return result;
    excel.ActivateSheet(0);
    excel.SaveToFile(fileName);
    if (showExcel)
        TExcelAdapter::OpenFile(fileName);
    return result;
}
