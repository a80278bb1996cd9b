// The translation catalogues: every text the sources ask to translate has a finished
// translation in every language.
#include "TranslationTestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const QString kSourceFolder = QStringLiteral(NIVOREL_SOURCE_DIR);
const QString kCatalogueFolder = TranslationTest::CatalogueFolder();

using TranslationTest::STsEntry;

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The (context, text) pairs the build collected from the shipped catalogues, in the
// form QT_TRANSLATE_NOOP("context", "text") with C escapes.
QList<QPair<QString, QString>> catalogueTexts()
{
    QList<QPair<QString, QString>> texts;
    const QString file = readAll(QStringLiteral(NIVOREL_CATALOGUE_TEXTS));
    static const QRegularExpression entry(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\("((?:[^"\\]|\\.)*)", "((?:[^"\\]|\\.)*)"\))re"));
    static const QRegularExpression escape(QStringLiteral(R"(\\(.))"));
    for (const QRegularExpressionMatch& m : entry.globalMatch(file))
    {
        QString context = m.captured(1), text = m.captured(2);
        context.replace(escape, QStringLiteral("\\1"));
        text.replace(escape, QStringLiteral("\\1"));
        texts.append({context, text});
    }
    return texts;
}

bool stillAKey(const QString& text)
{
    return text.trimmed().startsWith(QLatin1String("tooltip"), Qt::CaseInsensitive);
}
} // namespace

TEST(TranslationCatalogues, EveryTextOfTheSourcesIsTranslatedInEveryLanguage)
{
    const QStringList names = QDir(kCatalogueFolder).entryList({"brimvale_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names, QStringList({"brimvale_de_DE.ts", "brimvale_en_GB.ts", "brimvale_en_US.ts",
                                  "brimvale_fr_FR.ts"}));

    // The catalogue update on copies: whatever the sources ask for and the catalogue
    // lacks appears unfinished, whatever they no longer ask for disappears.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QStringList arguments = QStringLiteral(NIVOREL_LUPDATE_OPTIONS).split('|', Qt::SkipEmptyParts);
    // The texts of the shipped catalogues take part in the update like those of the code.
    arguments << kSourceFolder << QStringLiteral(NIVOREL_CATALOGUE_TEXTS) << "-ts";
    for (const QString& name : names)
    {
        ASSERT_TRUE(QFile::copy(kCatalogueFolder + "/" + name, scratch.filePath(name)));
        arguments << scratch.filePath(name);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(NIVOREL_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (const QString& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        QString language;
        const QList<STsEntry> entries = TranslationTest::ReadCatalogue(scratch.filePath(name), &language);
        EXPECT_EQ("brimvale_" + language + ".ts", name);
        EXPECT_GT(entries.size(), 500);
        QStringList faults;
        for (const STsEntry& e : entries)
        {
            if (!e.type.isEmpty())
                faults << e.type + ": " + e.context + " / " + e.source;
            else if (e.translation.trimmed().isEmpty() && !e.source.trimmed().isEmpty())
                faults << "empty: " + e.context + " / " + e.source;
        }
        EXPECT_TRUE(faults.isEmpty()) << "Build the target update_translations and translate:\n"
                                      << faults.join('\n').toStdString();
        // Nothing else differs: the catalogue is kept in the form the update writes.
        EXPECT_EQ(readAll(scratch.filePath(name)), readAll(kCatalogueFolder + "/" + name))
            << "Build the target update_translations and commit the result.";
    }
}

TEST(TranslationCatalogues, KeysBecomeReadableTextInEveryLanguage)
{
    // Keys name a text rather than being one: every catalogue, German included, must
    // turn them into a sentence.
    const QStringList names = QDir(kCatalogueFolder).entryList({"brimvale_*.ts"}, QDir::Files);
    for (const QString& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        QString language;
        for (const STsEntry& e : TranslationTest::ReadCatalogue(kCatalogueFolder + "/" + name, &language))
        {
            const bool key = e.source.startsWith("tooltip ", Qt::CaseInsensitive) ||
                             e.source.startsWith("m_p") || e.source.contains("VERSION_") ||
                             e.source.startsWith("Blendmode ") || e.source.startsWith("PATH_");
            if (key)
            {
                EXPECT_NE(e.translation, e.source) << e.context.toStdString();
            }
        }
    }
}

TEST(TranslationCatalogues, EveryCatalogueTextIsShownTranslatedInEveryLanguage)
{
    // Operator, control and film-type names, ends, units and tool-tip keys of the shipped
    // catalogues: each needs a finished translation in the context the program looks it
    // up in, and a tool-tip key a real tool tip in every language, German included.
    const QList<QPair<QString, QString>> texts = catalogueTexts();
    ASSERT_GT(texts.size(), 400) << NIVOREL_CATALOGUE_TEXTS;
    const QStringList contexts = {"PPOperators.xml", "HDROperators.xml", "filmtypes_nivorel.xml"};
    for (const QString& context : contexts)
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first == context; }))
            << context.toStdString();

    const QStringList names = QDir(kCatalogueFolder).entryList({"brimvale_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 4);
    for (const QString& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        QString language;
        QHash<QPair<QString, QString>, STsEntry> byText;
        for (const STsEntry& e : TranslationTest::ReadCatalogue(kCatalogueFolder + "/" + name, &language))
            byText.insert({e.context, e.source}, e);
        QStringList faults;
        for (const auto& text : texts)
        {
            const auto found = byText.constFind(text);
            const QString where = text.first + " / " + text.second;
            if (found == byText.cend())
                faults << "missing: " + where;
            else if (!found->type.isEmpty() || found->translation.trimmed().isEmpty())
                faults << "unfinished: " + where;
            else if (stillAKey(text.second) &&
                     (stillAKey(found->translation) || found->translation == text.second))
                faults << "still a key: " + where + " -> " + found->translation;
        }
        EXPECT_TRUE(faults.isEmpty()) << "Build the target update_translations and translate:\n"
                                      << faults.join('\n').toStdString();
    }
}
