// Makes the PDF manual of one language from its Markdown text at build time:
//   nivorel_make_manual <text.md> <manual.pdf>
// The page is A4 with the program's title in the document information.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: nivorel_make_manual <text.md> <manual.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    const QString target = QString::fromLocal8Bit(argv[2]);
    const QString partial = target + ".part";
    {
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Nivorel 3"));
        writer.setCreator(QStringLiteral("Nivorel 3"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        document.print(&writer);
    }
    // The manual appears only when it was written whole.
    QFile::remove(target);
    if (QFile(partial).size() < 1000 || !QFile::rename(partial, target))
    {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
