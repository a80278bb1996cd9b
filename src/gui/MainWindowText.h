#pragma once
// The translation context of the main window's own texts, for the layers below it that
// show or report them (opening, saving, stacking, exports).

#include <QCoreApplication>

struct CMainWindowText
{
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
};
