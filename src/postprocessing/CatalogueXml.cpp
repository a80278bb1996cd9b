/*
 * Builds the flat element list in one streaming pass, keeping a stack of open elements to set each
 * one's end, and answers attribute and descendant lookups by element index.
 */
#include "postprocessing/CatalogueXml.h"

#include <QXmlStreamReader>

bool CXmlElementList::parse(QIODevice* device)
{
    m_elements.clear();
    m_errorString.clear();
    m_errorLine = m_errorColumn = 0;

    QXmlStreamReader reader(device);
    QList<int> open; // elements whose end tag is still to come
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
        {
            SElement element;
            element.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (!attribute.isDefault())
                    element.attributes.append(
                        {attribute.qualifiedName().toString(), attribute.value().toString()});
            // Pushed before the append, so the index equals the new element's position.
            open.append(int(m_elements.size()));
            m_elements.append(std::move(element));
        }
        else if (token == QXmlStreamReader::EndElement && !open.isEmpty())
        {
            // Every descendant is appended by now, so the size is one past the last: for
            // <a><b/></a>, b's end tag sets b.end = 2, then a's sets a.end = 2.
            m_elements[open.takeLast()].end = int(m_elements.size());
        }
    }
    // After an error, elements still open end with the last one read.
    for (const int index : open)
        m_elements[index].end = int(m_elements.size());

    // The loop above also ends at an error, since atEnd() turns true then.
    if (reader.hasError())
    {
        m_errorString = reader.errorString();
        m_errorLine = reader.lineNumber();
        m_errorColumn = reader.columnNumber();
        return false;
    }
    return true;
}

QString CXmlElementList::attribute(int element, QAnyStringView name) const
{
    // Linear scan where the first match wins; an absent name gives a null QString.
    for (const auto& [key, value] : m_elements[element].attributes)
        if (QAnyStringView::compare(key, name) == 0) return value;
    return QString();
}

QList<int> CXmlElementList::descendants(int element, QAnyStringView name) const
{
    QList<int> found;
    // The element index must be in range; a leaf, whose end is its index plus one, yields an empty
    // list.
    for (int i = element + 1; i < m_elements[element].end; ++i)
        if (QAnyStringView::compare(m_elements[i].name, name) == 0) found.append(i);
    return found;
}
