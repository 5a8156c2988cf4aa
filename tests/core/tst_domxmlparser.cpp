/*
 * Checks the reading and writing of the XML configuration files and the schemas installed with
 * them. Loading is forgiving: a document that breaks its schema is reported on standard output but
 * still read, while one that can't be parsed or exceeds a bound gives no elements. So the tests
 * judge a load by three things: the printed line, the warnings, and the map that readElementMap()
 * fills. The saving tests build a document from a map, write it, and compare the bytes or read
 * them back.
 */
#include "MessageCapture.h"
#include "StdoutCapture.h"
#include "core/DOMXMLParser.h"
#include "core/XmlElementTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

const QString schemaFailure = QStringLiteral("Error in xml file: schemafile, but continuing.\n");

// The schemas and the default configuration are expected beside the test program, not in the
// source folder.
QString installed(const QString &fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

// "name=value" for each entry, in the map's order.
QStringList entries(const QMap<QString, QString> &values)
{
    QStringList list;
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        list << entry.key() + QLatin1Char('=') + entry.value();
    return list;
}

// A document of the table's shape with every element present.
QByteArray everyElement(const XmlElementTables::Element *table, int size, const char *value)
{
    // The first table entry names the root and the others its children, so the loop starts at 1.
    QByteArray xml = QByteArray("<") + table[0].name + ">";
    for (int i = 1; i < size; ++i)
        xml += QByteArray("<") + table[i].name + ">" + value + "</" + table[i].name + ">";
    return xml + "</" + table[0].name + ">";
}

} // namespace

class TestDOMXMLParser final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadFile_data();
    void loadFile();
    void schemasAcceptTheirElements_data();
    void schemasAcceptTheirElements();
    void save_writesSortedChildren();
    void save_failureReportsFalse();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestDOMXMLParser::init()
{
    QVERIFY(m_dir.isValid());
}

// The path is returned even if the file can't be written; the parser then meets a missing file and
// the test fails on its result.
QString TestDOMXMLParser::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void TestDOMXMLParser::loadFile_data()
{
    QTest::addColumn<QByteArray>("xml"); // null: no file
    QTest::addColumn<QString>("schema");
    QTest::addColumn<bool>("schemaFailure");
    QTest::addColumn<QStringList>("elements");

    // The table is filled before init() runs for a row, but m_dir exists with the test object, so
    // rows can already write schema files into it.
    const QString global = installed(QStringLiteral("globalconfigschema.xsd"));
    QTest::newRow("valid") << QByteArray("<globalConfig><firstLang>5</firstLang>"
                                         "<zoneFiltering>1</zoneFiltering></globalConfig>")
                           << global << false << QStringList{"firstLang=5", "zoneFiltering=1"};
    QTest::newRow("any order, with declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<globalConfig>\n <zoneFiltering>0</zoneFiltering>\n"
                      " <currentLang>2</currentLang>\n</globalConfig>\n")
        << global << false << QStringList{"currentLang=2", "zoneFiltering=0"};
    // 50 breaks the schema, and the value still reaches the caller. Code that uses these values
    // has to check ranges itself.
    QTest::newRow("value out of range is still read")
        << QByteArray("<globalConfig><firstLang>50</firstLang></globalConfig>") << global << true
        << QStringList{"firstLang=50"};
    QTest::newRow("unknown element is still read")
        << QByteArray("<globalConfig><colour>red</colour><firstLang>3</firstLang></globalConfig>") << global << true
        << QStringList{"colour=red", "firstLang=3"};
    // An empty element gives an entry with an empty value, not a missing entry.
    QTest::newRow("empty element") << QByteArray(
        "<globalConfig><firstLang></firstLang><secondLang>2</secondLang></globalConfig>")
                                   << global << true << QStringList{"firstLang=", "secondLang=2"};
    // The named element is found below another root, and all its occurrences fill one map.
    // firstLang from the second replaces 1 with 2, while langUsage stays from the first.
    QTest::newRow("two roots side by side, the later wins")
        << QByteArray("<all><globalConfig><firstLang>1</firstLang><langUsage>3</langUsage></globalConfig>"
                      "<globalConfig><firstLang>2</firstLang></globalConfig></all>")
        << global << true << QStringList{"firstLang=2", "langUsage=3"};
    QTest::newRow("missing file") << QByteArray() << global << true << QStringList();
    // An empty array that isn't null makes a file of zero bytes; the null one in the row above
    // makes no file at all.
    QTest::newRow("empty file") << QByteArray("") << global << true << QStringList();
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("garbage") << QByteArray("\x00\xff<globalConfig><<>>&&", 21) << global << true << QStringList();
    // A document that breaks off gives nothing, not even firstLang, which was complete before the
    // break.
    QTest::newRow("cut short") << QByteArray("<globalConfig><firstLang>5</firstLang><second") << global << true
                               << QStringList();
    QTest::newRow("missing schema") << QByteArray("<globalConfig><firstLang>5</firstLang></globalConfig>")
                                    << m_dir.filePath(QStringLiteral("none.xsd")) << true << QStringList{"firstLang=5"};
    QTest::newRow("garbage schema") << QByteArray("<globalConfig><firstLang>5</firstLang></globalConfig>")
                                    << write(QStringLiteral("bad.xsd"), "<xs:schema nonsense") << true
                                    << QStringList{"firstLang=5"};
    // This document is well formed and fails only for its depth; the element before the nesting is
    // lost as well.
    QTest::newRow("nested deeper than the bound")
        << QByteArray("<globalConfig><firstLang>5</firstLang>") + QByteArray("<a>").repeated(30000)
               + QByteArray("</a>").repeated(30000) + QByteArray("</globalConfig>")
        << global << true << QStringList();
    // The root is one level, so MaxDepth - 1 nested elements reach the bound exactly and are still
    // accepted. The outermost "a" contains no text and is listed with an empty value.
    QTest::newRow("nested to the bound") << QByteArray("<globalConfig><firstLang>5</firstLang>")
                                                + QByteArray("<a>").repeated(DOMXMLParser::MaxDepth - 1)
                                                + QByteArray("</a>").repeated(DOMXMLParser::MaxDepth - 1)
                                                + QByteArray("</globalConfig>")
                                         << global << true << QStringList{"a=", "firstLang=5"};
    // The spaces alone are as long as the bound, so the tags around them push the file over it.
    QTest::newRow("too large") << QByteArray("<globalConfig><firstLang>5</firstLang>")
                                      + QByteArray(DOMXMLParser::MaxFileSize, ' ') + QByteArray("</globalConfig>")
                               << global << true << QStringList();
}

void TestDOMXMLParser::loadFile()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, schema);
    QFETCH(bool, schemaFailure);
    QFETCH(QStringList, elements);

    const QString path =
        xml.isNull() ? m_dir.filePath(QStringLiteral("absent.xml")) : write(QStringLiteral("globalconfig.xml"), xml);
    MessageCapture messages;
    StdoutCapture output;
    DOMXMLParser parser;
    // The result is true for each row, even for a missing or broken file, so it says nothing about
    // whether elements were read.
    QVERIFY(parser.loadFile(path, schema));
    // The bool fetched above hides the constant of the same name; the leading colons select the
    // printed text. Counting it also catches a line printed twice.
    QCOMPARE(output.text().count(::schemaFailure), schemaFailure ? 1 : 0);
    // Rows without content, a missing or an empty file, aren't required to log a warning.
    if (schemaFailure && !xml.isEmpty())
        QVERIFY(!messages.warnings().isEmpty());

    QMap<QString, QString> values;
    parser.readElementMap(QStringLiteral("globalConfig"), values);
    QCOMPARE(entries(values), elements);
}

void TestDOMXMLParser::schemasAcceptTheirElements_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("valid");

    using namespace XmlElementTables;
    const QString global = installed(QStringLiteral("globalconfigschema.xsd"));
    const QString tesk = installed(QStringLiteral("teskschema.xsd"));
    const QString service = installed(QStringLiteral("teskserviceschema.xsd"));
    // Putting each name of the table into one document means that an element added to the table
    // but not to the schema fails here.
    QTest::newRow("global configuration")
        << global << everyElement(globalConfig, int(std::size(globalConfig)), "1") << true;
    QTest::newRow("engine configuration") << tesk << everyElement(teskConfig, int(std::size(teskConfig)), "1") << true;
    QTest::newRow("service configuration")
        << service << everyElement(serviceConfig, int(std::size(serviceConfig)), "1") << true;
    QTest::newRow("global configuration, unknown element")
        << global << QByteArray("<globalConfig><panelid>1</panelid></globalConfig>") << false;
    // The element is known but its value isn't allowed, as with the bus address below, so the
    // schema checks values and not only names.
    QTest::newRow("engine configuration, mode 4") << tesk << QByteArray("<tesk><mode>4</mode></tesk>") << false;
    QTest::newRow("engine configuration, bus address 16")
        << tesk << QByteArray("<tesk><rbus>16</rbus></tesk>") << false;
    QTest::newRow("service configuration, calibration")
        << service << QByteArray("<service><tscal>true</tscal><userid>7</userid></service>") << true;
    // tscal is accepted below the service root above, so here only the root is at fault.
    QTest::newRow("service configuration, wrong root")
        << service << QByteArray("<tesk><tscal>true</tscal></tesk>") << false;
    // The null document stands for the installed globalconfig.xml, which must fit its own schema.
    QTest::newRow("installed default") << global << QByteArray() << true;
}

void TestDOMXMLParser::schemasAcceptTheirElements()
{
    QFETCH(QString, schema);
    QFETCH(QByteArray, document);
    QFETCH(bool, valid);

    const QString path = document.isNull() ? installed(QStringLiteral("globalconfig.xml"))
                                           : write(QStringLiteral("document.xml"), document);
    StdoutCapture output;
    DOMXMLParser parser;
    parser.loadFile(path, schema);
    // The verdict comes from standard output, because loadFile() also continues with a document
    // that the schema refuses.
    QCOMPARE(output.text().contains(schemaFailure), !valid);
}

void TestDOMXMLParser::save_writesSortedChildren()
{
    // The map sorts by name, so currentLang is written first and zoneFiltering last whatever the
    // order here; the checks of the first and last lines rely on that.
    const QMap<QString, QString> defaults = {
        {"zoneFiltering", "0"},   {"firstSecondFire", "0"},  {"logicalZones", "0"}, {"logicalAddr", "0"},
        {"currentLang", "1"},     {"firstLang", "0"},        {"secondLang", "0"},   {"langUsage", "129"},
        {"firstCodepage", "850"}, {"secondCodepage", "850"},
    };
    const QString path = m_dir.filePath(QStringLiteral("saved.xml"));
    DOMXMLParser writer(path);
    writer.buildDocument(defaults, QStringLiteral("globalConfig"));
    QVERIFY(writer.save());

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("<globalConfig>\n <currentLang>1</currentLang>\n"));
    QVERIFY(bytes.endsWith(" <zoneFiltering>0</zoneFiltering>\n</globalConfig>\n"));
    // The installed default is exactly what the engine writes for its defaults.
    QFile installedDefault(installed(QStringLiteral("globalconfig.xml")));
    QVERIFY(installedDefault.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change to the defaults, the indentation or the order of
    // elements needs the same change in the installed file.
    QCOMPARE(bytes, installedDefault.readAll());

    // Building again replaces the document.
    writer.buildDocument({{"firstLang", "4"}}, QStringLiteral("globalConfig"));
    QVERIFY(writer.save());
    DOMXMLParser reader;
    StdoutCapture output;
    reader.loadFile(path, installed(QStringLiteral("globalconfigschema.xsd")));
    QVERIFY(!output.text().contains(schemaFailure));
    QMap<QString, QString> values;
    reader.readElementMap(QStringLiteral("globalConfig"), values);
    // Only the one element of the second document is left; the other nine of the first must not
    // survive in the file.
    QCOMPARE(entries(values), QStringList{"firstLang=4"});
}

void TestDOMXMLParser::save_failureReportsFalse()
{
    // The parent folders don't exist and save() doesn't create them, so opening the file fails
    // with ENOENT.
    const QString path = m_dir.filePath(QStringLiteral("missing/dir/saved.xml"));
    MessageCapture messages;
    DOMXMLParser writer(path);
    writer.buildDocument({{"firstLang", "4"}}, QStringLiteral("globalConfig"));
    QVERIFY(!writer.save());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(messages.warnings().size(), 1);
    // The one warning has to carry the system's own reason, not just the fact that saving failed.
    QVERIFY2(messages.warnings().first().contains(qt_error_string(ENOENT)), qPrintable(messages.warnings().first()));
}

QTEST_GUILESS_MAIN(TestDOMXMLParser)
#include "tst_domxmlparser.moc"
