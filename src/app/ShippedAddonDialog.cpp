/*
 * Lets the user pick one of the addon packages shipped with the program, or hands that choice to a
 * hook set by tests. chooseShippedAddon builds a modal dialog with one list line per package,
 * marks installed ones, and returns the chosen index, kOtherAddonFile or kNoAddon. The hook
 * pointer is file-wide state that setShippedAddonQuestion sets and every later call checks first.
 */
#include "app/ShippedAddonDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Null until a test sets it, so the real dialog is shown by default.
ShippedAddonQuestion s_shippedAddonQuestion = nullptr;

QString trShipped(const char* text)
{
    return QCoreApplication::translate("ShippedAddonDialog", text);
}
} // namespace

void setShippedAddonQuestion(ShippedAddonQuestion question)
{
    s_shippedAddonQuestion = question;
}

int chooseShippedAddon(QWidget* parent, const QList<SShippedAddon>& packages, const QList<bool>& installed)
{
    // The hook is asked even when the package list is empty.
    if (s_shippedAddonQuestion != nullptr) return s_shippedAddonQuestion(packages, installed);
    // With nothing shipped, the dialog is skipped and the caller goes straight to choosing a file.
    if (packages.isEmpty()) return kOtherAddonFile;

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("shipped_addon_dialog"));
    dialog.setWindowTitle(trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "Addon importieren")));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "Mit dem Programm gelieferte Addons:")), &dialog));
    auto* list = new QListWidget(&dialog);
    for (qsizetype i = 0; i < packages.size(); ++i)
    {
        // Package names are looked up in the "peaddon" translation context and stay as they are
        // when no entry exists.
        QString text = QCoreApplication::translate("peaddon", packages[i].name.toUtf8().constData());
        // installed may be shorter than packages; a missing flag counts as not installed.
        if (i < installed.size() && installed[i])
            text += QStringLiteral(" (") + trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "installiert")) +
                    QLatin1Char(')');
        list->addItem(text);
    }
    // The first row is preselected, so clicking Install without choosing gives index 0.
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* install = buttons->addButton(
        trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "Installieren")), QDialogButtonBox::AcceptRole);
    QPushButton* other = buttons->addButton(
        trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "Andere Datei...")), QDialogButtonBox::ActionRole);
    buttons->addButton(trShipped(QT_TRANSLATE_NOOP("ShippedAddonDialog", "Abbrechen")),
                       QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    install->setDefault(true);

    // Stays kNoAddon unless one of the handlers below sets it.
    int choice = kNoAddon;
    QObject::connect(install, &QPushButton::clicked, &dialog,
                     [&]
                     {
                         choice = list->currentRow();
                         dialog.accept();
                     });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                     [&]
                     {
                         choice = list->currentRow();
                         dialog.accept();
                     });
    QObject::connect(other, &QPushButton::clicked, &dialog,
                     [&]
                     {
                         choice = kOtherAddonFile;
                         dialog.accept();
                     });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Any rejection, whether Cancel or closing the window, gives kNoAddon whatever was selected.
    if (dialog.exec() != QDialog::Accepted) return kNoAddon;
    return choice;
}
