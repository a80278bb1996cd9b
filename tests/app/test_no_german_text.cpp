// A user who runs the program in English or French reads no German: every text the windows
// show (labels, buttons, titles, tool tips, combo entries, list and tree rows, headers, tabs,
// accessible names, menu entries) is read word by word and compared with the German words of
// the program's catalogues. Those are the words of every German source text and every German
// catalogue text that the language translates into something else, less the words the
// language itself uses ("Radius", "Gamma", "Extras" are the same in both).
// The windows: the main window with a photograph in expert mode with three operators stacked,
// and every window a menu command opens (WindowTour::kMenuWindows, the RAW adjustment among
// them), hidden parts included.
#include "TranslationTestSupport.h"
#include "WindowTourSupport.h"

#include "gui/GUI_ListWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace
{
// The words of a text, in lower case; file paths (what the user's files are called) and
// names of makers and services, which no language translates, are no words here.
QStringList germanCheckWords(const QString& text)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression paths(QStringLiteral("\\S*/\\S*"));
    static const QStringList names = {QStringLiteral("google")};
    QStringList words;
    for (const QString& word : QString(text).remove(paths).split(nonLetters, Qt::SkipEmptyParts))
        if (word.size() >= 2 && !names.contains(word.toLower())) words << word.toLower();
    return words;
}

QString germanCheckPlain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The German words a reader of the language must not meet (lower case).
QSet<QString> germanWordsFor(const QString& language)
{
    QString read;
    const QList<TranslationTest::STsEntry> target = TranslationTest::ReadCatalogue(
        TranslationTest::CatalogueFolder() + "/brimvale_" + language + ".ts", &read);
    const QList<TranslationTest::STsEntry> german =
        TranslationTest::ReadCatalogue(TranslationTest::CatalogueFolder() + "/brimvale_de_DE.ts", &read);
    EXPECT_GT(target.size(), 500);
    EXPECT_GT(german.size(), 500);
    QSet<QString> own;
    QHash<QPair<QString, QString>, QString> translated;
    for (const TranslationTest::STsEntry& e : target)
    {
        for (const QString& word : germanCheckWords(germanCheckPlain(e.translation)))
            own.insert(word);
        translated.insert({e.context, e.source}, e.translation);
    }
    QSet<QString> words;
    const auto take = [&](const QString& text)
    {
        for (const QString& word : germanCheckWords(germanCheckPlain(text)))
            if (!own.contains(word)) words.insert(word);
    };
    for (const TranslationTest::STsEntry& e : german)
    {
        const QString there = translated.value({e.context, e.source});
        if (there.trimmed() == e.source.trimmed()) continue;
        take(e.source);
        if (e.translation != there) take(e.translation);
    }
    return words;
}

// Every text a widget shows or tells.
QStringList shownTextsOf(const QWidget* w)
{
    QStringList texts = {w->toolTip(), w->accessibleName(), w->whatsThis()};
    if (w->isWindow()) texts << w->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) texts << box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) texts << edit->placeholderText();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i) << combo->itemData(i, Qt::ToolTipRole).toString();
    if (const auto* bar = qobject_cast<const QTabBar*>(w))
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i) << bar->tabToolTip(i);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
        view != nullptr && view->model() != nullptr)
    {
        const QAbstractItemModel* model = view->model();
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            for (int s = 0; s < (o == Qt::Horizontal ? model->columnCount() : 0); ++s)
                texts << model->headerData(s, o, Qt::DisplayRole).toString();
        std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent)
        {
            for (int r = 0; r < model->rowCount(parent); ++r)
                for (int c = 0; c < model->columnCount(parent); ++c)
                {
                    const QModelIndex index = model->index(r, c, parent);
                    texts << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString()
                          << index.data(Qt::AccessibleTextRole).toString();
                    if (c == 0 && model->hasChildren(index)) rows(index);
                }
        };
        rows(view->rootIndex());
    }
    for (const QAction* action : w->actions())
        texts << action->text() << action->toolTip();
    if (const auto* menu = qobject_cast<const QMenu*>(w)) texts << menu->title();
    return texts;
}

// The German words the window and its menus show, one line per text: where, what, which words.
QStringList germanTextsIn(QWidget* top, const QSet<QString>& german)
{
    QStringList found;
    QList<QWidget*> widgets = {top};
    // Hidden widgets too (a collapsed section's sliders show when it opens), but not the
    // toolkit's own parts of tab bars and dock title bars, whose texts are the toolkit's.
    for (QWidget* w : top->findChildren<QWidget*>())
        if (qobject_cast<QTabBar*>(w->parentWidget()) == nullptr &&
            qstrcmp(w->metaObject()->className(), "QDockWidgetTitleButton") != 0)
            widgets << w;
    for (const QWidget* w : std::as_const(widgets))
        for (const QString& raw : shownTextsOf(w))
        {
            const QString text = germanCheckPlain(raw).simplified();
            QStringList hits;
            for (const QString& word : germanCheckWords(text))
                if (german.contains(word) && !hits.contains(word)) hits << word;
            if (hits.isEmpty()) continue;
            const QString line =
                QString("%1 \"%2\" (%3)").arg(w->metaObject()->className(), text.left(120), hits.join(", "));
            if (!found.contains(line)) found << line;
        }
    return found;
}
} // namespace

class NoGermanText : public ::testing::TestWithParam<const char*>
{
};

TEST_P(NoGermanText, InTheMainWindowWithAPhotoAndInEveryMenuWindow)
{
    const QSet<QString> german = germanWordsFor(QString::fromLatin1(GetParam()));
    // The check itself sees German: words of the source texts that the language does not use.
    for (const char* word : {"schärfe", "qualität", "maskierung", "ja", "nein"})
        EXPECT_TRUE(german.contains(QString::fromUtf8(word))) << word;
    for (const char* word : {"gamma", "photoshop"})
        EXPECT_FALSE(german.contains(QString::fromUtf8(word))) << word;

    WindowTour::CLanguage language(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(language.loaded());
    WindowTour::CPhotoWindow photo(WindowTour::ETilePreviews::Held);
    HDRMainWindow& window = photo.window();
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_EQ(photo.dock()->chosenList()->count(), 3);
    EXPECT_EQ(germanTextsIn(&window, german).join('\n').toStdString(), "") << "main window";

    WindowTour::VisitMenuWindows(window,
                                 [&german](const QString& name, QWidget* shown)
                                 {
                                     EXPECT_EQ(germanTextsIn(shown, german).join('\n').toStdString(), "")
                                         << name.toStdString() << " (" << shown->metaObject()->className()
                                         << ")";
                                 });
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, NoGermanText, ::testing::Values("en_US", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });
