/*
 * Drives a report file through reserve, open, write and commit or discard on a temporary directory
 * that stands in for the stick, and checks after the steps that matter which names the directory
 * holds. Text is written through the QSaveFile that openText hands out, while a PDF is written by
 * path to a work file that commitWork then publishes. Each test makes its own directory, so
 * nothing carries over between them.
 */
#include "reports/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the file or empties an existing one. With no contents, write returns 0, which equals the
// size, so an empty file counts as success.
bool touch(const QString &path, const QByteArray &contents = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Hidden files are listed too, because unfinished work shows up under dot names. Sorting by name
// lets callers compare whole lists.
QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// A report's file on the stick: under its own name only when complete,
// whatever happens to the save, and readable by all.
class tst_ReportFile final : public QObject
{
    Q_OBJECT

private slots:
    void textAppearsOnlyComplete();
    void pdfAppearsOnlyCompleteAndReadable();
    void leftoversOfAKilledSaveAreRemoved();
    void aSaveUnderWayKeepsItsName();
};

void tst_ReportFile::textAppearsOnlyComplete()
{
    QTemporaryDir stick;
    ReportFile report;
    QVERIFY(report.reserve(stick.path(), QStringLiteral("EL20261212063000"), QStringLiteral("txt")));
    QSaveFile *text = report.openText();
    QVERIFY(text);
    text->write("events\n");
    QVERIFY(!entries(stick.path()).contains(QStringLiteral("EL20261212063000_0.txt")));
    QVERIFY(report.commitText());
    QCOMPARE(entries(stick.path()), QStringList{QStringLiteral("EL20261212063000_0.txt")});
    QFile saved(report.path());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("events\n"));
}

void tst_ReportFile::pdfAppearsOnlyCompleteAndReadable()
{
    QTemporaryDir stick;
    ReportFile report;
    QVERIFY(report.reserve(stick.path(), QStringLiteral("SS20261212063000"), QStringLiteral("pdf")));
    const QString work = report.openWork();
    QVERIFY(!work.isEmpty());
    QVERIFY(touch(work, "%PDF-1.4\n%%EOF\n"));
    // Until the commit, whatever lies on the stick must have a hidden name.
    for (const QString &name : entries(stick.path()))
        QVERIFY2(name.startsWith(QLatin1Char('.')), qPrintable(name));
    QVERIFY(report.commitWork());
    QCOMPARE(entries(stick.path()), QStringList{QStringLiteral("SS20261212063000_0.pdf")});
    const QFileDevice::Permissions readable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The mask also holds the group and other write bits, so the comparison fails if either is
    // set. Execute bits are masked out and do not matter.
    QCOMPARE(QFile::permissions(report.path()) & (readable | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             readable);
}

void tst_ReportFile::leftoversOfAKilledSaveAreRemoved()
{
    QTemporaryDir stick;
    const QStringList leftovers{".EL20261212060000_0.pdf", ".EL20261212060000_0.pdf.aB3xY9", ".SS20261212060000_3.txt",
                                ".SS20261212060000_3.txt.Qw12Er"};
    // Near misses that must survive: "._EL20261212050000_0.pdf" differs from a leftover only by
    // the underscore after its dot, and ".budget_2.csv" has a number and extension but no such
    // prefix and time.
    const QStringList kept{".Trash-0",        "EL20261212050000_0.pdf", "notes.txt",
                           "._Minutes_1.txt", ".budget_2.csv",          "._EL20261212050000_0.pdf"};
    for (const QString &name : leftovers + kept)
        QVERIFY(touch(QDir(stick.path()).filePath(name)));
    ReportFile report;
    // Neither the time nor the extension matches a leftover, so removal cannot depend on the new
    // report's own name.
    QVERIFY(report.reserve(stick.path(), QStringLiteral("EL20261212063000"), QStringLiteral("csv")));
    report.discard();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(entries(stick.path()), expected);
}

void tst_ReportFile::aSaveUnderWayKeepsItsName()
{
    QTemporaryDir stick;
    ReportFile first;
    QVERIFY(first.reserve(stick.path(), QStringLiteral("EL20261212063000"), QStringLiteral("txt")));
    QSaveFile *text = first.openText();
    QVERIFY(text);
    ReportFile second;
    QVERIFY(second.reserve(stick.path(), QStringLiteral("EL20261212063000"), QStringLiteral("txt")));
    // No finished _0 file exists yet, so the uncommitted first save alone must push the second to
    // _1.
    QCOMPARE(QFileInfo(second.path()).fileName(), QStringLiteral("EL20261212063000_1.txt"));
    text->write("first\n");
    // The first save must still commit after the second reservation, which must not have removed
    // its work as a leftover.
    QVERIFY(first.commitText());
    QCOMPARE(QFileInfo(first.path()).fileName(), QStringLiteral("EL20261212063000_0.txt"));
    second.discard();
    QCOMPARE(entries(stick.path()), QStringList{QStringLiteral("EL20261212063000_0.txt")});
}

QTEST_GUILESS_MAIN(tst_ReportFile)
#include "tst_reportfile.moc"
