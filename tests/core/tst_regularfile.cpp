/*
 * Checks that RegularFile::open() opens a plain file and turns down a missing name, a directory
 * and a FIFO, and that DOMXMLParser survives such a refusal. For each data row, make() prepares an
 * entry in a temporary directory, then the result and the file's open state are compared with the
 * row. The last test puts a FIFO where the parser looks for its XML.
 */
#include "core/DOMXMLParser.h"
#include "core/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// What a start reads must be a plain file: a FIFO or a directory left under
// the name is refused with a warning instead of blocking the start.
class tst_RegularFile final : public QObject
{
    Q_OBJECT

private slots:
    void open_data();
    void open();
    void xmlFileThatIsAFifo();

private:
    QString make(const QString &kind);

    // Shared by all rows and tests, so each needs its own name: mkdir and mkfifo fail on one that
    // exists.
    QTemporaryDir m_directory;
};

// A null string means the entry could not be created; an unknown kind, such as "missing", yields a
// path with nothing there.
QString tst_RegularFile::make(const QString &kind)
{
    const QString name = m_directory.filePath(kind);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0 ? name : QString();
    if (kind == QLatin1String("directory"))
        return QDir().mkdir(name) ? name : QString();
    if (kind == QLatin1String("regular")) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1 ? name : QString();
    }
    return name;
}

void tst_RegularFile::open_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("warned");
    QTest::newRow("regular file") << "regular" << true << false;
    QTest::newRow("missing") << "missing" << false << false;
    QTest::newRow("directory") << "directory" << false << true;
    QTest::newRow("fifo") << "fifo" << false << true;
}

void tst_RegularFile::open()
{
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    QFETCH(bool, warned);
    const QString name = make(kind);
    QVERIFY(!name.isEmpty());
    // Must precede the call; QtTest fails the test if the announced message never comes.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("caller %1 is not a regular file; it is not read").arg(name)));
    QFile file(name);
    QCOMPARE(RegularFile::open(file, QIODevice::ReadOnly, "caller"), opened);
    QCOMPARE(file.isOpen(), opened);
}

// The configuration reader goes on with nothing read (its defaults).
void tst_RegularFile::xmlFileThatIsAFifo()
{
    const QString name = make(QStringLiteral("globalconfig.xml"));
    // With no writer, a plain blocking open for reading would hang here.
    QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a regular file")));
    DOMXMLParser parser;
    parser.loadFile(name, QString());
    QMap<QString, QString> values;
    parser.readElementMap(QStringLiteral("globalConfig"), values);
    QVERIFY(values.isEmpty());
}

QTEST_GUILESS_MAIN(tst_RegularFile)
#include "tst_regularfile.moc"
