#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TW_Borlex;
class TWClass_Graphic;

// Printing a layout for a set of objects without a window: the layout file is loaded, the query
// result given to its first object frames, the document calculated and written as a PDF or as
// PNG pictures of the pages.
enum class TLayoutPrintFormat : uint8_t
{
    Pdf,
    Png,
};

struct TLayoutPrintRequest
{
    QString LayoutFile;
    // The objects to print (a query result); none prints the layout as it stands.
    TW_Borlex* QueryResult = nullptr;
    QString Target;
    TLayoutPrintFormat Format = TLayoutPrintFormat::Pdf;
    // The width of a PNG page in pixels; the height follows the page.
    int32_t PngWidth = 1000;
};

// Loads the layout with its objects and calculates it; raises EBorlexError naming the file when
// it does not load.
std::unique_ptr<TWClass_Graphic> LoadLayoutForObjects(const QString& layoutFile, TW_Borlex* queryResult);

// Raises the text of the first calculated element that cannot show its data as the layout asks
// (a layer column naming a table the object type lacks); a print then writes nothing.
void CheckLayoutPrintable(const TWClass_Graphic& layout);

// Writes the request's target: one PDF of all pages, or one PNG per page (page 2 on as
// "name (n).png"). Every file is written completely or not at all; a failure raises EBorlexError
// and leaves no part of a file behind; an element that cannot print (CheckLayoutPrintable) raises
// before anything is written. Returns the page count.
int32_t PrintLayoutForObjects(const TLayoutPrintRequest& request);

// The same for a loaded document.
int32_t WriteLayoutPages(TWClass_Graphic& layout, const QString& target, TLayoutPrintFormat format,
                         int32_t pngWidth);
