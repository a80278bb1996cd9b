/*
 * Exercises the dialog helpers inside real modal loops. WhenModal queues a callback that runs once
 * the next exec() has started, so it can press keys or buttons on the active modal widget. The
 * tests cover CDialog::Show's result codes and printed lines, the branches of SecurityQuery, the
 * buttons and titles of message and input boxes, and the info dialog mirroring the fixture's
 * information dock and main-window state. They also check the dock widget's title and help text.
 */
#include "GuiTestSupport.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using GUI::CDialog;

namespace
{
class GuiDialogs : public GuiTest::ShellFixture
{
};

// Runs f on the modal widget once the event loop of the next exec() is running.
void WhenModal(const std::function<void(QWidget*)>& f)
{
    // A zero-delay timer fires only once an event loop processes it. That is the loop started by
    // the next exec(), so activeModalWidget is looked up then, not at call time. The lambda holds
    // its own copy of f, so the caller's function may go out of scope.
    QTimer::singleShot(0, [f] { f(QApplication::activeModalWidget()); });
}

// Stands in as the info dialog's parent. shown records each panel state passed to its slot when
// the user toggles the panel from the dialog.
class MainWindowStub : public QWidget
{
    Q_OBJECT
public slots:
    void showInfoClickedExternal(bool bShow) { shown.append(bShow); }

public:
    QList<bool> shown;
};

// Supplies fixed help text through infoText. setActive(true) is expected to push that text into
// the fixture's information dock.
class PresetsDock : public HDRDockWidget
{
public:
    PresetsDock(const QString& help) : HDRDockWidget("Presets", nullptr), m_help(help) {}

protected:
    void infoText(QString& text) override { text = m_help; }

private:
    QString m_help;
};
} // namespace

TEST_F(GuiDialogs, ShowTellsHowTheDialogEnded)
{
    // One dialog is reused for every case, so Show must work repeatedly on the same object.
    CDialog dialog(nullptr);
    struct Case
    {
        std::function<void(CDialog*)> end;
        CDialog::EResult expected;
        const char* line;
    };
    // Accept maps to eACCEPTED, and Escape and close to eREJECTED. CloseControlled and done(2) map
    // to eCONTROLLED_CLOSED, and CloseControlled prints its own line first.
    const Case cases[] = {
        {[](CDialog* d) { d->accept(); }, CDialog::eACCEPTED,
         "GUI::CDialog::Show() -> Return value: eACCEPTED\n"},
        {[](CDialog* d) { GuiTest::Key(d, Qt::Key_Escape); }, CDialog::eREJECTED,
         "GUI::CDialog::Show() -> Return value: eREJECTED\n"},
        {[](CDialog* d) { d->close(); }, CDialog::eREJECTED,
         "GUI::CDialog::Show() -> Return value: eREJECTED\n"},
        {[](CDialog* d) { d->CloseControlled(); }, CDialog::eCONTROLLED_CLOSED,
         "GUI::CDialog::CloseControlled() -> Window closed.\n"
         "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\n"},
        {[](CDialog* d) { d->done(2); }, CDialog::eCONTROLLED_CLOSED,
         "GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED\n"},
    };
    for (const Case& c : cases)
    {
        // Capturing c by reference is fine here, because the callback runs before Show returns and
        // the loop moves on.
        WhenModal([&](QWidget*) { c.end(&dialog); });
        testing::internal::CaptureStdout();
        const CDialog::EResult result = dialog.Show();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(out, c.line);
    }
    // A dialog that is not shown is left alone.
    testing::internal::CaptureStdout();
    // On a hidden dialog CloseControlled prints nothing.
    dialog.CloseControlled();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(GuiDialogs, SafetyQuestionBranches)
{
    // Not asked at all.
    testing::internal::CaptureStdout();
    // The sixth argument asks whether to query at all. With false, true is returned at once and
    // nothing is printed.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Yes", "No", false, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Option off, suppressible: answered yes without a box.
    options.enabled = false;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Yes", "No", true, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");

    // Option off but not suppressible, and option on: the box asks.
    QString seen;
    WhenModal(
        [&](QWidget* w)
        {
            auto* box = qobject_cast<HDRMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            seen = box->windowTitle() + "|" + box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            box->yesButton()->click();
        });
    // With the seventh argument false, the box appears even though the option is off. Clicking yes
    // returns true.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "Title", "Delete?", "Yes", "No", true, false));
    EXPECT_EQ(seen, "Title|Delete?");
    options.enabled = true;
    // Return triggers the default button, which answers no. Escape also answers no.
    WhenModal([](QWidget* w) { GuiTest::Key(w, Qt::Key_Return); }); // the default answers no
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Title", "Delete?", "Yes", "No", true, true));
    WhenModal([](QWidget* w) { GuiTest::Key(w, Qt::Key_Escape); });
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Title", "Delete?", "Yes", "No", true, true));
}

TEST_F(GuiDialogs, MessageAndInputBoxes)
{
    // An empty yes text leaves a single button and a null yesButton. The lone button counts as
    // noButton, so isYesClicked stays false.
    HDRMessageBox single(nullptr, QMessageBox::Information, "t", "x", "", "OK");
    EXPECT_EQ(single.buttons().size(), 1);
    EXPECT_EQ(single.yesButton(), nullptr);
    WhenModal([](QWidget* w) { GuiTest::Key(w, Qt::Key_Return); });
    single.exec();
    EXPECT_EQ(single.clickedButton(), single.noButton());
    EXPECT_FALSE(single.isYesClicked());

    // A box without a title of its own carries the program's name, not the executable's.
    HDRMessageBox untitled(nullptr, QMessageBox::Warning, QString(), "x", QString(), "OK");
    // An empty title falls back to GUI::ProgramName(), which must not itself be empty.
    EXPECT_EQ(untitled.windowTitle(), GUI::ProgramName());
    EXPECT_FALSE(untitled.windowTitle().isEmpty());
    EXPECT_EQ(single.windowTitle(), "t");

    HDRMessageBox both(nullptr, QMessageBox::Question, "t", "x", "Ja", "Nein");
    // After setYesDefault, Return answers yes.
    both.setYesDefault();
    WhenModal([](QWidget* w) { GuiTest::Key(w, Qt::Key_Return); });
    both.exec();
    EXPECT_TRUE(both.isYesClicked());

    int shown = 0;
    WhenModal(
        [&](QWidget* w)
        {
            ++shown;
            EXPECT_EQ(qobject_cast<QMessageBox*>(w)->text(), "Done.");
            GuiTest::Key(w, Qt::Key_Return);
        });
    // The fifth argument decides whether a box appears. Only the first call shows one, so the
    // single queued callback is used once. A box from the second call would block with nothing to
    // close it.
    GUI::InformationBox(nullptr, "t", "Done.", "OK", true);
    GUI::InformationBox(nullptr, "t", "Done.", "OK", false);
    EXPECT_EQ(shown, 1);

    HDRInputDialog input(nullptr, "Name", "Preset:", "mine", "Save", "Cancel");
    // The label text is padded with 50 spaces after the given text.
    EXPECT_EQ(input.labelText(), "Preset:" + QString(50, ' '));
    EXPECT_EQ(input.textValue(), "mine");
    EXPECT_EQ(input.okButtonText(), "Save");
}

TEST_F(GuiDialogs, InfoDialogMirrorsTheInformationDock)
{
    MainWindowStub stub;
    HDRInfoDialog dialog(&stub);
    dialog.setWindowModality(Qt::NonModal);
    auto* content = new QLabel("content", &dialog);
    content->setFixedSize(120, 80);
    // Derived dialogs fill the main layout before the panel.
    static_cast<QBoxLayout*>(dialog.layout())->addWidget(content);
    dialog.addInfoPanel();
    infoDock.html = "<p>Help text</p>";

    // The fixture's infoChecked decides whether the panel shows on open. When it is unchecked, the
    // dock is hidden and the dialog is centred on the main window's geometry.
    mainWindow.infoChecked = false;
    dialog.show();
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    EXPECT_TRUE(infoDock.hidden);
    EXPECT_EQ(dialog.frameGeometry().center(), mainWindow.geometry.center());
    // Closing the dialog reports the panel state back to the main window, false here.
    dialog.accept();
    EXPECT_EQ(mainWindow.syncCalls, QList<bool>({false}));

    mainWindow.infoChecked = true;
    dialog.show();
    EXPECT_TRUE(dialog.infoBrowser()->isVisible());
    EXPECT_TRUE(dialog.infoBrowser()->toPlainText().contains("Help text"));
    const int wide = dialog.width();
    // Closing the panel from its button hides the browser and narrows the dialog. It also sends
    // false to the parent's slot.
    dialog.infoButton()->click(); // the user closes the panel
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    EXPECT_LT(dialog.width(), wide);
    EXPECT_EQ(stub.shown, QList<bool>({false}));
    dialog.reject();
    // reject reports the state as accept does, so both ways of closing leave one sync call each.
    EXPECT_EQ(mainWindow.syncCalls, QList<bool>({false, false}));
}

TEST_F(GuiDialogs, DockTitleAndHelpText)
{
    PresetsDock dock("<b>Presets help</b>");
    // The dock is 282 pixels wide and its content area 272.
    EXPECT_EQ(dock.width(), 282);
    EXPECT_EQ(dock.content()->width(), 272);
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Activation wraps the title in ">> <<" and copies the help into the info dock. Deactivation
    // restores the title but leaves the dock's html unchanged.
    dock.setActive(true);
    EXPECT_EQ(dock.windowTitle(), ">> Presets <<");
    EXPECT_EQ(infoDock.html, "<b>Presets help</b>");
    dock.setActive(false);
    EXPECT_EQ(dock.windowTitle(), "Presets");
    EXPECT_EQ(infoDock.html, "<b>Presets help</b>");

    PresetsDock empty("");
    // Empty help text clears the info dock when the section becomes active.
    empty.setActive(true);
    EXPECT_EQ(infoDock.html, "");
}

#include "test_dialogs.moc"
