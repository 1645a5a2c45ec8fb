#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_Graphic;
class TWClass_LayoutList;

// Layout lists made for the tests of lists, collections and portal reports.
namespace LayoutListFixtures {

constexpr int32_t A4X = 2100, A4Y = 2970, A3X = 2970, A3Y = 4200;

// A layout of one page with the description; an overview has a multi-object frame.
std::unique_ptr<TWClass_Graphic> Layout(const QString& description, int32_t width = A4X, int32_t height = A4Y,
                                        bool overview = false);
// The list of the layouts "Overview" (A3, with a multi-object frame), "A" and "B" (A4) and the
// report "Boreholes" of all three.
std::unique_ptr<TWClass_LayoutList> OverviewList();
// A stored list of the given version with one layout whose description is the bytes as they
// stand (8-bit, for 0.16) or the text (Unicode, from 0.17).
QByteArray ListHeader(uint8_t major, uint8_t minor);
QByteArray AnsiList(const QByteArray& description);
QByteArray UnicodeList(const QString& description);
// "w x h" in points of the pages of a PDF file, rounded.
QStringList PdfPageSizes(const QString& pdf, int pages);
int PdfPageCount(const QString& pdf);

} // namespace LayoutListFixtures
