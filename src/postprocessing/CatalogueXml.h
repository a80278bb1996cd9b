#pragma once
// The elements of an XML document in document order, read with QXmlStreamReader.
//
// Elements are kept flat, in the order of their start tags, each with the index one
// past its last descendant. The descendants of element i are then the elements
// i + 1 .. end(i) - 1, so finding them needs neither recursion nor a tree: a deeply
// nested file cannot exhaust the stack.

#include <QList>
#include <QPair>
#include <QString>
#include <QAnyStringView>

class QIODevice;

class CXmlElementList
{
public:
    // Reads the whole device. Returns false on a parse error; the elements read up to
    // the error stay available. Attributes that only a document type declaration
    // supplies as defaults are not taken: an attribute the file does not state is absent.
    bool parse(QIODevice* device);

    bool hasError() const { return !m_errorString.isEmpty(); }
    QString errorString() const { return m_errorString; }
    qint64 errorLine() const { return m_errorLine; }
    qint64 errorColumn() const { return m_errorColumn; }

    int count() const { return int(m_elements.size()); }
    // The document element, -1 for a document without one.
    int documentElement() const { return m_elements.isEmpty() ? -1 : 0; }
    QString name(int element) const { return m_elements[element].name; }
    // The attribute's text as the file states it; empty when absent.
    QString attribute(int element, QAnyStringView name) const;
    // Descendants of the element (not the element itself) with this name, in document order.
    QList<int> descendants(int element, QAnyStringView name) const;

private:
    struct SElement
    {
        QString name;
        QList<QPair<QString, QString>> attributes;
        int end = 0; // one past the last descendant
    };

    QList<SElement> m_elements;
    QString m_errorString;
    qint64 m_errorLine = 0;
    qint64 m_errorColumn = 0;
};
