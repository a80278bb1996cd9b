#pragma once
// The frame the large tool windows share: a dialog of fixed size with a title and a close
// button, modal to the window that opens it, sized from the primary screen.

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSizePolicy>

namespace GUI
{
// The primary screen's size; `fallback` where there is no screen.
inline QSize PrimaryScreenSize(QSize fallback)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : fallback;
}

inline void MakeFixedToolDialog(QDialog* dialog, QSize size)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFixedSize(size);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
} // namespace GUI
