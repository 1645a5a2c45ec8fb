#pragma once

class QVBoxLayout;
class QWidget;
class TBorlexImage;
class TBorlexLabel;

// The head of an agency command window: the command's picture (of the method images) beside its
// explanation label "LBHelp", which is returned.
TBorlexLabel* AddAgencyWindowHead(QWidget& window, QVBoxLayout& layout, int commandImage,
                                  TBorlexImage*& icon);
// The bold heading "TracingCaption" of an agency command window, added to the layout.
TBorlexLabel* AddAgencyTracingCaption(QWidget& window, QVBoxLayout& layout);
