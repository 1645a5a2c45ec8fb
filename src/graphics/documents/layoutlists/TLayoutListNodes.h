#pragma once

#include <QString>

class TWClass_BorlexTree;

// Selection-tree nodes of a layout list file, for picking one of its layouts or reports: the node
// "Layout list" (descriptor the file name) with "Available layouts" (the layout names, sorted)
// and "Available reports" under it; the descriptors of layouts and reports carry "LAYOUT:" and
// "REPORT:" when withPrefix is set. A file that does not load raises its error and adds nothing.
void AddLayoutListNodes(TWClass_BorlexTree& tree, const QString& fileName, bool withLayouts, bool withPrefix,
                        bool withReports);
