#pragma once
// The translation context of the series' own texts.

#include <QCoreApplication>

struct CExposureSeriesText
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};

// A progress window title of the series' operations.
inline QString SeriesProgressTitle(const char* text)
{
    return QCoreApplication::translate("ProgressWindowTitle", text);
}

// The line of underscores that opens a series operation's diagnostics.
inline const char* SeriesRule()
{
    return "_____________________________________________________________";
}
