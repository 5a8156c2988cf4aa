/*
 * Compares the translation keys used in C++ sources with the English translation file. lupdate
 * writes the uses it finds to a temporary file; readTranslationSource() reads both that file and
 * the English one into Message lists, and problems() matches them by context and key. A second
 * search, keyLiterals(), goes through the same folders by pattern and reports key literals at
 * places lupdate did not list, which works because both sides build their positions with
 * location(). One test proves problems() on a small generated source, the other applies it to the
 * engine's folders.
 */
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Every key that the engine's sources hand to the translator with a literal
// (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP) has its English line,
// in the context its lookup uses; otherwise the screen shows the bare key.
// lupdate finds the keys and their contexts as Qt's own tools do. A key
// literal that lupdate cannot see (one handed bare to a helper) is reported
// too: its context is unknown, so nothing can say whether it is translated.
class TestTranslationKeys final : public QObject
{
    Q_OBJECT

private slots:
    void checkFindsWhatIsMissing_data();
    void checkFindsWhatIsMissing();
    void everyEngineKeyHasItsEnglishLine();
};

namespace {

// One message of a translation source.
struct Message
{
    QString context;
    QString key;
    QString text;
    // A Message made by default counts as finished but has no text, so a lookup that finds nothing
    // is recognised by the empty text.
    bool finished = true;
    // Where the sources use it: "<canonical path>:<line>".
    QStringList locations;
};

// The canonical path removes links and ".." parts, so that one file reached in two ways gives the
// same string. Positions are compared as text, and any difference in spelling would report a
// marked key as unmarked.
QString location(const QString &path, int line)
{
    return QFileInfo(path).canonicalFilePath() + QLatin1Char(':') + QString::number(line);
}

// Returns the messages in file order. A file that cannot be opened gives an empty list and one
// problem; malformed XML gives the messages read up to the error and one problem.
QVector<Message> readTranslationSource(const QString &path, QStringList &problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    // Relative file names in a translation source count from the folder of that source; absolute
    // ones pass through absoluteFilePath() unchanged.
    const QDir base = QFileInfo(path).absoluteDir();
    QVector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef element = xml.name();
        if (element == QLatin1String("name")) {
            // The name stands before the messages of its context, so it holds for each message
            // until the next name is read.
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            // The message is added as soon as its element opens; the child elements that follow
            // fill in the last entry.
            messages.append(Message{context, {}, {}, true, {}});
        } else if (messages.isEmpty()) {
            // Elements ahead of the first message have no entry to fill, and last() must not be
            // called on an empty list.
            continue;
        } else if (element == QLatin1String("location")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            messages.last().locations << location(base.absoluteFilePath(attributes.value("filename").toString()),
                                                  attributes.value("line").toInt());
        } else if (element == QLatin1String("source")) {
            messages.last().key = xml.readElementText();
        } else if (element == QLatin1String("translation")) {
            // A finished translation has no type attribute, while "unfinished", "vanished" and
            // "obsolete" ones do. It has to be read before the text, because reading the text
            // moves the reader past the start element.
            messages.last().finished = xml.attributes().value("type").isEmpty();
            // A text with plural forms holds them as child elements.
            messages.last().text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // The loop also ends on malformed input, as atEnd() is true after an error, so the two cases
    // are told apart here.
    if (xml.hasError())
        problems << QStringLiteral("%1 line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// What lupdate finds in the folders below root.
QVector<Message> usedKeys(const QString &root, const QStringList &folders, QStringList &problems)
{
    // The folder is deleted when this function returns, by which time the extracted file has been
    // read into memory.
    QTemporaryDir output;
    const QString extracted = output.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    // Puts the error output into the same stream, so that readAll() below can quote it in the
    // problem.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TESK_LUPDATE),
                  QStringList{"-silent", "-no-obsolete", "-locations", "absolute", "-I", root} + folders
                      + QStringList{"-ts", extracted});
    // The wait gives up after 120 seconds and also fails if the program could not be started. Exit
    // status and code are looked at only once it has finished.
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        problems << QStringLiteral("lupdate failed: %1").arg(QString::fromLocal8Bit(lupdate.readAll()));
        return {};
    }
    return readTranslationSource(extracted, problems);
}

struct KeyLiteral
{
    QString key;
    // Has the same form as the entries of Message::locations, so the two can be compared.
    QString where;
};

// Every literal shaped like a translation key.
QVector<KeyLiteral> keyLiterals(const QString &root, const QStringList &folders)
{
    // The closing quote must follow the key directly: "_OK_SK" matches, while "_ok" and "_OK_SK
    // pressed" do not. The capture leaves the quotes out.
    static const QRegularExpression keyLiteral(QStringLiteral("\"(_[A-Z][A-Z0-9_/]*)\""));
    QVector<KeyLiteral> literals;
    for (const QString &folder : folders) {
        QDirIterator files(QDir(root).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                // One line may hold several keys. The index counts from 0 and lupdate's line
                // numbers from 1, hence the i + 1 below.
                QRegularExpressionMatchIterator matches = keyLiteral.globalMatch(lines.at(i));
                while (matches.hasNext())
                    literals.append({matches.next().captured(1), location(file.fileName(), i + 1)});
            }
        }
    }
    return literals;
}

// What keeps the sources below root from showing English words: one line
// per key without an English line and per key literal lupdate cannot see.
QStringList problems(const QString &root, const QStringList &folders, const QString &translationFile)
{
    QStringList found;
    const QVector<Message> used = usedKeys(root, folders, found);
    // Context and key together form the index, because a lookup at run time does not find a key
    // filed under another context. If a pair occurs twice, the later message replaces the earlier.
    QHash<QPair<QString, QString>, Message> english;
    for (const Message &message : readTranslationSource(translationFile, found))
        english.insert({message.context, message.key}, message);

    QSet<QString> seen;
    for (const Message &use : used) {
        // A missing pair yields a default Message, whose empty text the check below catches along
        // with unfinished lines.
        const Message line = english.value({use.context, use.key});
        if (!line.finished || line.text.isEmpty()) {
            found << QStringLiteral("no English line for %1 in context %2 (%3)")
                         .arg(use.key, use.context, use.locations.join(QLatin1String(", ")));
        }
        // Uses without an English line are entered too, so such a key is reported once above and
        // not again as unmarked. The key is part of the entry because one source line can hold
        // several.
        for (const QString &where : use.locations)
            seen.insert(where + QLatin1Char(' ') + use.key);
    }
    for (const KeyLiteral &literal : keyLiterals(root, folders)) {
        if (!seen.contains(literal.where + QLatin1Char(' ') + literal.key)) {
            found << QStringLiteral("%1 at %2 reaches the translator unmarked; pass it to tr() or "
                                    "QCoreApplication::translate(), or mark it with QT_TRANSLATE_NOOP")
                         .arg(literal.key, literal.where);
        }
    }
    return found;
}

// Builds a small translation source, with one context element per line. The parts are inserted as
// they are, so they must not contain characters special to XML.
QString translationSource(const QStringList &lines)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    for (const QString &line : lines) {
        // "context/key=text"; a missing text makes an unfinished line.
        const QString context = line.section(QLatin1Char('/'), 0, 0);
        // Takes everything after the first slash and then cuts at the equals sign, so
        // "Page/_TITLE_HDR=Title" gives _TITLE_HDR, and a key may itself contain slashes.
        const QString key = line.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        const QString text = line.section(QLatin1Char('='), 1);
        xml += QStringLiteral("<context><name>%1</name><message><source>%2</source>%3</message></context>\n")
                   .arg(context, key,
                        text.isEmpty() ? QStringLiteral("<translation type=\"unfinished\"></translation>")
                                       : QStringLiteral("<translation>%1</translation>").arg(text));
    }
    return xml + QStringLiteral("</TS>\n");
}

} // namespace

void TestTranslationKeys::checkFindsWhatIsMissing_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("englishLines");
    QTest::addColumn<QStringList>("reportedKeys");

    // These are the three keys the generated source always uses; a row's call can add a fourth.
    const QStringList all{"Page/_TITLE_HDR=Title", "Other/_OK_SK=OK", "Table/_ROW_LISTITEM=Row"};
    QTest::newRow("every key has its line") << QString() << all << QStringList();
    QTest::newRow("tr key without a line") << QString() << QStringList(all.mid(1)) << QStringList{"_TITLE_HDR"};
    // _OK_SK has an English text here, but under Page, while the source looks it up in Other.
    QTest::newRow("line in another context")
        << QString() << QStringList{"Page/_TITLE_HDR=Title", "Page/_OK_SK=OK", "Table/_ROW_LISTITEM=Row"}
        << QStringList{"_OK_SK"};
    // Without an equals sign the text is empty, and translationSource() writes the line as
    // unfinished.
    QTest::newRow("unfinished line") << QString() << QStringList{"Page/_TITLE_HDR=Title", "Other/_OK_SK", all.at(2)}
                                     << QStringList{"_OK_SK"};
    // The English line exists, yet the key is reported: lupdate does not see a literal passed to
    // lookUp(), and only the pattern search finds it.
    QTest::newRow("key handed bare to a helper")
        << QStringLiteral("QString Page::help() const { return lookUp(\"_HELP_HDR\"); }")
        << QStringList(all + QStringList{"Page/_HELP_HDR=Help"}) << QStringList{"_HELP_HDR"};
    QTest::newRow("marked key without a line")
        << QStringLiteral("const char *extra = QT_TRANSLATE_NOOP(\"Page\", \"_MORE_HDR\");") << all
        << QStringList{"_MORE_HDR"};
}

void TestTranslationKeys::checkFindsWhatIsMissing()
{
    QFETCH(QString, call);
    QFETCH(QStringList, englishLines);
    QFETCH(QStringList, reportedKeys);

    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("screens")));
    QFile source(root.filePath(QStringLiteral("screens/Page.cpp")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // lupdate takes the context of tr() from the class, so the source declares Page. The three
    // calls cover the three ways of marking a key, each in a context of its own.
    source.write(
        QStringLiteral("#include <QObject>\n"
                       "class Page : public QObject\n{\n    Q_OBJECT\npublic:\n"
                       "    QString title() const;\n    QString help() const;\n};\n"
                       "QString Page::title() const { return tr(\"_TITLE_HDR\"); }\n"
                       "QString ok() { return QCoreApplication::translate(\"Other\", \"_OK_SK\"); }\n"
                       "const char *const rows[] = {\n    QT_TRANSLATE_NOOP(\"Table\", \"_ROW_LISTITEM\"),\n};\n"
                       "%1\n")
            .arg(call)
            .toUtf8());
    // Closing writes out the buffered text, which lupdate, a separate process, could otherwise
    // miss.
    source.close();
    QFile english(root.filePath(QStringLiteral("english.ts")));
    QVERIFY(english.open(QIODevice::WriteOnly));
    english.write(translationSource(englishLines).toUtf8());
    english.close();

    const QStringList found = problems(root.path(), {QStringLiteral("screens")}, english.fileName());
    // The equal count and the search for each expected key belong together: the first rules out
    // extra reports, the second shows that the right keys were named.
    QCOMPARE(found.size(), reportedKeys.size());
    for (const QString &key : qAsConst(reportedKeys))
        QVERIFY2(!found.filter(key).isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslationKeys::everyEngineKeyHasItsEnglishLine()
{
    const QString root = QStringLiteral(TESK_SOURCE_DIR);
    QStringList folders;
    // Listed folders that do not exist are left out, so that lupdate is not handed a missing path.
    for (const QString &folder : QStringLiteral(TESK_ENGINE_FOLDERS).split(QLatin1Char(','))) {
        if (QFileInfo(QDir(root).filePath(folder)).isDir())
            folders << folder;
    }
    // With no folder left there would be nothing to search, and the test would prove nothing.
    QVERIFY(!folders.isEmpty());
    const QStringList found = problems(root, folders, QDir(root).filePath(QStringLiteral("i18n/TESK_GBR_en-GB.ts")));
    // The failure message is cut short; the log keeps every line.
    for (const QString &problem : found)
        qWarning().noquote() << problem;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 keys without English, listed above").arg(found.size())));
}

QTEST_GUILESS_MAIN(TestTranslationKeys)
#include "tst_translationkeys.moc"
