#pragma once
// Answers the next message box the code under test opens: once the box is up, answer runs
// with it (and must close it); the text it showed is kept in text.

#include "gui/GUI_Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

inline void AnswerNextMessageBox(QString& text, const std::function<void(HDRMessageBox*)>& answer)
{
    QTimer::singleShot(0,
                       [&text, answer]
                       {
                           auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                           ASSERT_NE(box, nullptr);
                           text = box->text();
                           EXPECT_EQ(box->textFormat(), Qt::PlainText);
                           answer(box);
                       });
}
