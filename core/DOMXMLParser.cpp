/*
 * Turns XML bytes into a DOM tree and back, with flat tag-to-text maps as the callers' view of it.
 * Both load functions meet in load(), which checks size and depth first, then validates, then
 * parses; a schema mismatch is only reported, while an unreadable or too deep document leaves the
 * tree empty. The tree and the file name are kept between calls, so save() writes whatever was
 * last loaded or built to the last name given.
 */
#include "core/DOMXMLParser.h"

#include "core/RegularFile.h"
#include "core/SaveFileCommit.h"

#include <QAbstractMessageHandler>
#include <QDebug>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QXmlSchema>
#include <QXmlSchemaValidator>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Keeps the first complaint of the schema checker (it words them as XHTML)
// for one warning, instead of the checker's own output.
class ValidationMessages final : public QAbstractMessageHandler
{
public:
    QString first() const { return m_first; }

protected:
    void handleMessage(QtMsgType type, const QString &description, const QUrl &,
                       const QSourceLocation &location) override
    {
        // Later complaints are often consequences of the first, so only that one is kept. Debug
        // messages never take its place.
        if (type == QtDebugMsg || !m_first.isEmpty())
            return;
        static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
        m_first =
            QStringLiteral("line %1: %2").arg(location.line()).arg(QString(description).remove(markup).simplified());
    }

private:
    QString m_first;
};

// Reads a whole file of at most the size limit; false when it cannot.
bool readSmallFile(QFile &file, QByteArray &bytes)
{
    if (!RegularFile::open(file, QIODevice::ReadOnly | QIODevice::Text, "DOMXMLParser::loadFile"))
        return false;
    // Checked before reading, so that an oversized file never gets into memory.
    if (file.size() > DOMXMLParser::MaxFileSize) {
        qWarning() << "DOMXMLParser::loadFile"
                   << " File too large: " << file.fileName() << file.size() << "bytes";
        file.close();
        return false;
    }
    // The limit is passed again because the file may have grown since its size was taken.
    bytes = file.read(DOMXMLParser::MaxFileSize);
    file.close();
    return true;
}

// Streams through the document, which needs no stack, before anything that
// recurses sees it. Malformed text is left to the parsers to report.
bool isShallow(const QByteArray &xml, const QString &fileName)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The depth is raised only on a start tag, as && stops earlier for other tokens. The root
        // counts as 1, so 32 nested elements pass and the 33rd is refused.
        if (token == QXmlStreamReader::StartElement && ++depth > DOMXMLParser::MaxDepth) {
            qWarning().nospace().noquote() << "DOMXMLParser::loadFile " << fileName << " nests elements deeper than "
                                           << DOMXMLParser::MaxDepth << " levels; not read";
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A syntax error also ends the loop, so malformed text arrives here and counts as shallow.
    return true;
}

} // namespace

DOMXMLParser::DOMXMLParser(QObject *parent)
    : QObject(parent)
{
}

DOMXMLParser::DOMXMLParser(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_file(fileName)
{
}

DOMXMLParser::~DOMXMLParser()
{
    m_document.clear();
    if (m_file.isOpen())
        m_file.close();
}

bool DOMXMLParser::loadFile(const QString &xmlFile, const QString &schemaFile)
{
    m_file.setFileName(xmlFile);
    QByteArray xml;
    const bool readable = readSmallFile(m_file, xml);
    load(xml, readable, schemaFile);
    return true;
}

bool DOMXMLParser::loadData(const QByteArray &xml, const QString &name, const QString &schemaFile)
{
    m_file.setFileName(name);
    load(xml, xml.size() <= MaxFileSize, schemaFile);
    return true;
}

void DOMXMLParser::load(const QByteArray &xml, bool readable, const QString &schemaFile)
{
    // The order matters: the depth check runs only on bytes that were read, and validate() below
    // runs only if that check passed. A document nested too deeply thus reaches neither the
    // validator nor the DOM parser.
    readable = readable && isShallow(xml, m_file.fileName());
    if (!readable || !validate(xml, schemaFile)) {
        std::printf("Error in xml file: %s, but continuing.\n", "schemafile");
        std::fflush(stdout);
    }

    // Emptied first, so a failed load never leaves the previous document's values behind. The
    // result of validate() plays no part here; a parse error clears the tree again, so no partial
    // one remains.
    m_document.clear();
    if (readable && !m_document.setContent(xml, true))
        m_document.clear();
}

bool DOMXMLParser::validate(const QByteArray &xml, const QString &schemaFile) const
{
    QFile file(schemaFile);
    QByteArray schemaBytes;
    if (!readSmallFile(file, schemaBytes)) {
        qWarning() << "DOMXMLParser::loadFile"
                   << " Cannot read the schema " << schemaFile;
        return false;
    }

    // Declared before the schema and the validator, which keep a pointer to it, so that it is
    // destroyed after them.
    ValidationMessages messages;
    QXmlSchema schema;
    schema.setMessageHandler(&messages);
    // The bytes carry no location of their own; the URL gives the base for relative references
    // inside the schema.
    schema.load(schemaBytes, QUrl::fromLocalFile(schemaFile));
    if (!schema.isValid()) {
        qWarning() << "DOMXMLParser::loadFile"
                   << " Invalid schema " << schemaFile << ": " << messages.first();
        return false;
    }

    QXmlSchemaValidator validator(schema);
    validator.setMessageHandler(&messages);
    if (!validator.validate(xml, QUrl::fromLocalFile(m_file.fileName()))) {
        qWarning() << "DOMXMLParser::loadFile" << m_file.fileName() << " does not match " << schemaFile << ": "
                   << messages.first();
        return false;
    }
    return true;
}

void DOMXMLParser::readElementMap(const QString &tagName, QMap<QString, QString> &values) const
{
    const QDomNodeList elements = m_document.elementsByTagName(tagName);
    for (int i = 0; i < elements.size(); ++i) {
        // Starts at each match and goes on through its later siblings whatever their tag. With
        // <r><a><x>1</x></a><b><x>2</x></b></r>, asking for "a" first stores x=1, then reaches b
        // and leaves x=2.
        for (QDomNode node = elements.at(i); !node.isNull(); node = node.nextSibling()) {
            // Skips text and comments between the elements, and elements with nothing inside.
            if (!node.isElement() || !node.hasChildNodes())
                continue;
            for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                values.insert(child.tagName(), child.text());
            }
        }
    }
}

void DOMXMLParser::buildDocument(const QMap<QString, QString> &values, const QString &rootName)
{
    m_document = QDomDocument();
    QDomElement root = m_document.createElement(rootName);
    m_document.appendChild(root);
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        QDomElement child = m_document.createElement(entry.key());
        // A text node has characters such as & and < escaped on output, so values may contain
        // them. Keys become tag names and get no such treatment.
        child.appendChild(m_document.createTextNode(entry.value()));
        root.appendChild(child);
    }
}

bool DOMXMLParser::save()
{
    QSaveFile file(m_file.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "DOMXMLParser::save"
                   << " Cannot write " << m_file.fileName() << ": " << file.errorString();
        return false;
    }
    // A write the disk takes only in part is short, not failed.
    const QByteArray bytes = m_document.toByteArray(1);
    const bool whole = file.write(bytes) == bytes.size();
    QString reason = file.errorString();
    // After a short write the commit is not attempted; the QSaveFile then drops its temporary file
    // when destroyed, and the old file stays as it was.
    if (!whole || !SaveFileCommit::commit(file, &reason)) {
        qWarning() << "DOMXMLParser::save"
                   << " Cannot write " << m_file.fileName() << ": " << reason;
        return false;
    }
    return true;
}
