#pragma once

#include <QString>

class TGO_LinkJumpItem;

// Runs the portal-report link of a layout inside the program: the layout list named by the jump
// item's address produces the report of its request text (progress "Get portal report", which may
// be cancelled) into a temporary ".PDF" file, whose name is answered. With show the file is opened
// with the desktop's program for PDF and removed when the program ends; when no such program is
// registered the user is told so (5845) before anything is produced, and false is answered.
// Failures of the list or the report raise their error and leave no file.
bool ProduceLayoutListReportPDF(const TGO_LinkJumpItem& jumpItem, bool show, QString& fileName);
