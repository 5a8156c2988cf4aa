/*
 * Walks the update screen through a stick's tree of project, panel and node directories and checks
 * what the chosen node's file leads to: an update offered or refused, the arguments for the update
 * program, the copy on the host side and the popups. A test writes its files first, then opens the
 * screen and picks the names, because the file is read when the node is picked. The screens run on
 * a fake clock that the helpers settle after an action, whereas the update program is a real
 * process that has to be waited for. Tree, clock and page stack are made afresh for each test.
 */
#include "EngineTree.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "WidgetShot.h"
#include "frontpanel/USBController.h"
#include "listscreens/MenuFilterSelector.h"
#include "screens/popups/AUK_40031.h"
#include "screens/service/AUK_30091.h"
#include "screens/service/AUK_30093.h"
#include "session/PageStack.h"
#include "session/Translator.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90048.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

// An engine configuration of the given elements, padded with a comment to
// the size asked for (none: as it comes).
QByteArray configuration(const QString &elements, int size = 0)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<tesk>" + elements.toUtf8() + "</tesk>\n";
    if (size <= 0)
        return head;
    const int padding = size - head.size() - 8;
    return head + "<!--" + QByteArray(qMax(padding, 0), 'x') + "-->\n";
}

// Gives the text only of a label that is shown within the popup. A hidden label and a name that
// does not exist both give an empty string, so an expected empty text means that nothing is shown
// there.
QString labelText(const QWidget *popup, const char *name)
{
    const auto *label = popup->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(popup) ? label->text() : QString();
}

} // namespace

// The engine configuration update from the stick: the choice of project,
// panel and node, the checks of the node's file, the archives and image
// that travel with it, the engine's own copy and the update program.
class tst_ConfigurationUpdate : public QObject
{
    Q_OBJECT

private:
    // Reset by hand in cleanup, where the order matters; the tests use both only between init and
    // cleanup.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<EngineTree> m_tree;

    // The page goes on the stack and the tests keep a plain pointer to it. Where a test expects
    // the page to be gone, it asks the stack by page name and does not touch this pointer again.
    AUK_30093 *open()
    {
        auto *screen = new AUK_30093;
        PageStack::instance()->push(screen);
        settle(*m_clock);
        return screen;
    }

    // Index 0 is the project, 1 the panel and 2 the node.
    MenuFilterSelector *selector(const AUK_30093 *screen, int index)
    {
        return qobject_cast<MenuFilterSelector *>(screen->selectors().at(index));
    }

    // The row texts in the order of the selector's model, names without the "$" of their
    // directories. choose uses the position in this list as the row number to tap.
    QStringList rows(const AUK_30093 *screen, int index)
    {
        QStringList texts;
        const QStandardItemModel &model = selector(screen, index)->model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.item(row)->text();
        return texts;
    }

    // The selector's button, then a finger on the row of that name.
    void choose(const AUK_30093 *screen, int index, const QString &name)
    {
        MenuFilterSelector *chooser = selector(screen, index);
        QTest::mouseClick(chooser->button(), Qt::LeftButton, {}, QPoint(10, 10));
        // The editor with its list has to be open and laid out before the row's rectangle is read
        // below.
        settle(*m_clock);
        // A name that is not listed gives -1 and fails the check with the name as message.
        const int row = rows(screen, index).indexOf(name);
        QVERIFY2(row >= 0, qPrintable(name));
        QListView *list = qobject_cast<AUK_90048 *>(chooser->filterEditor())->listView();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // The list is not scrolled here, so a row outside the visible part fails at this point;
        // the click would otherwise miss it without a word.
        QVERIFY2(list->viewport()->rect().contains(cell.center()), qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // The list passes the tap on only after a moment on the fake clock. The settling
        // afterwards lets the choice take effect, for example the rows of the next level or the
        // popup about the node's file.
        m_clock->advance(100);
        settle(*m_clock);
    }

    // Project "$site", panel "$panel1", node "$node1" (or the one given).
    AUK_30093 *chooseNode(const QString &node = QStringLiteral("node1"))
    {
        // The order is fixed by the tree: a level can list its directories only once the one above
        // is chosen. The directories must exist before this call, and after it a popup may be on
        // top if the node's file was refused.
        AUK_30093 *screen = open();
        choose(screen, 0, QStringLiteral("site"));
        choose(screen, 1, QStringLiteral("panel1"));
        choose(screen, 2, node);
        return screen;
    }

    QString nodeFile(const QString &node = QStringLiteral("node1")) const
    {
        // The selectors show "node1" while the directory is "$node1", so the "$" is added here and
        // callers pass the bare name: "node1" gives "$site/$panel1/$node1/teskconfig.xml" on the
        // stick.
        return m_tree->stick(QStringLiteral("$site/$panel1/$%1/teskconfig.xml").arg(node));
    }

    bool updateOffered(const AUK_30093 *screen)
    {
        // Both parts are needed: the bar as a whole can be hidden, as before the first choice, and
        // the bar can be shown without its right key.
        return barOf(screen)->isVisibleTo(screen) && barOf(screen)->rightButtonVisible();
    }

    // Takes the update past its confirmation popup, where the left key confirms and the right key
    // cancels. What happens next depends on the files and on the program set: an error popup, the
    // way home or the run of the program.
    void pressUpdateAndConfirm(const AUK_30093 *screen)
    {
        clickKey(screen, "rightButton");
        settle(*m_clock);
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40033"));
        pressLeftKey(topPopup());
        settle(*m_clock);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<EngineTree>();
        QVERIFY(m_tree->isValid());
        m_clock = std::make_unique<FakeClock>();
        AUK_30093::setHostRoot(QStringLiteral("host"));
        // The setting is static and would outlive the test that made it. With no program set, a
        // confirmed update only goes back to the main screen, which archives relies on.
        AUK_30093::setUpdateProgram(QString());
        showStack();
    }

    // Taken down from the user to the used: first the pages, then the clock they run on, and last
    // the tree their paths point into.
    void cleanup()
    {
        dropStack();
        m_clock.reset();
        m_tree.reset();
    }

    // Only "$" directories are listed, without the "$"; a link is not
    // followed, a file is not a directory.
    void listing()
    {
        // Made in the order b, a, so the expected a, b shows that the list is sorted and not in
        // order of creation.
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$b-site"))));
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$a-site"))));
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("plain"))));
        QVERIFY(EngineTree::writeFile(m_tree->stick(QStringLiteral("$file")), "x"));
        // The link points to a directory that is itself listed; were it followed, "link" would
        // appear as a third project.
        QVERIFY(QFile::link(m_tree->stick(QStringLiteral("$a-site")), m_tree->stick(QStringLiteral("$link"))));
        AUK_30093 *screen = open();
        QCOMPARE(screen->title(), QStringLiteral("_UPDATE_TESK_CONFIGURATION_HDR"));
        QCOMPARE(rows(screen, 0), (QStringList{"a-site", "b-site"}));
        // The row's text has lost the "$", so the full directory path is kept with the row for
        // finding the next level.
        QCOMPARE(selector(screen, 0)->model().item(0)->data(MenuFilterSelector::PathRole).toString(),
                 QFileInfo(m_tree->stick(QStringLiteral("$a-site"))).absoluteFilePath());
        QVERIFY(!barOf(screen)->isVisibleTo(screen));
    }

    // The kind is the number of the error popup, with 0 in the rows that are valid and show none.
    // The middle and bottom texts are compared for kind 16 only, the kind that names faulty
    // values; in the other rows they are just left empty.
    void nodeFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        const QString address = QStringLiteral("<ipaddress>10.0.0.5</ipaddress>");
        QTest::newRow("10240 bytes are read") << configuration(address, 10240) << true << 0 << ""
                                              << "";
        // The limit is 10 * 1024 = 10240 bytes, still included. One byte more is reported as 11
        // KB, since the size is rounded up; rounded down, the message would say that 10 KB are too
        // many for 10 KB.
        QTest::newRow("10241 bytes are too many") << configuration(address, 10241) << false << 16 << ""
                                                  << "The file is 11 KB; at most 10 KB are read.";
        // An empty array means that no file is written at all; the node's directory exists all the
        // same.
        QTest::newRow("no file") << QByteArray() << false << 5 << ""
                                 << "";
        // Well-formed XML with nothing in it is refused with the same kind as bytes that are not
        // XML.
        QTest::newRow("no elements") << configuration(QString()) << false << 2 << ""
                                     << "";
        QTest::newRow("not XML") << QByteArray("not a configuration") << false << 2 << ""
                                 << "";
        QTest::newRow("address number above 255")
            << configuration("<ipaddress>10.0.256.5</ipaddress>") << false << 16 << "ipaddress: 10.0.256.5"
            << "";
        // Leading zeros are accepted: each part counts by its value, here 10, 0, 1 and 5.
        QTest::newRow("address with leading zeros")
            << configuration("<ipaddress>010.000.001.005</ipaddress>") << true << 0 << ""
            << "";
        QTest::newRow("address of five numbers")
            << configuration("<ipaddress>10.0.0.5.1</ipaddress>") << false << 16 << "ipaddress: 10.0.0.5.1"
            << "";
        // The value is not trimmed, neither for the check nor for the message, hence the two
        // blanks after the colon: one from the message, one from the file.
        QTest::newRow("address with a blank before")
            << configuration("<ipaddress> 10.0.0.5</ipaddress>") << false << 16 << "ipaddress:  10.0.0.5"
            << "";
        QTest::newRow("address with a blank after")
            << configuration("<ipaddress>10.0.0.5 </ipaddress>") << false << 16 << "ipaddress: 10.0.0.5 "
            << "";
        QTest::newRow("bus address 15") << configuration("<rbus>15</rbus>") << true << 0 << ""
                                        << "";
        QTest::newRow("bus address 7") << configuration("<rbus>7</rbus>") << true << 0 << ""
                                       << "";
        // 15 is the highest bus address accepted and 16 the first one refused.
        QTest::newRow("bus address 16") << configuration("<rbus>16</rbus>") << false << 16 << ""
                                        << "rbus: 16";
        QTest::newRow("bus address 123") << configuration("<rbus>123</rbus>") << false << 16 << ""
                                         << "rbus: 123";
        QTest::newRow("mode 4") << configuration("<mode>4</mode>") << false << 16 << ""
                                << "mode: 4";
        QTest::newRow("bus mode 2") << configuration("<rbus_mode>2</rbus_mode>") << false << 16 << ""
                                    << "rbus_mode: 2";
        QTest::newRow("archive names") << configuration("<zonemap>maps_1.zip</zonemap><language>lang-2.zip</language>"
                                                        "<quiescentimage>sleep.png</quiescentimage>")
                                       << true << 0 << ""
                                       << "";
        QTest::newRow("archive of another kind") << configuration("<zonemap>maps.rar</zonemap>") << false << 16 << ""
                                                 << "zonemap: maps.rar";
        // The name alone is allowed; a name that leads to another directory is refused.
        QTest::newRow("image name with a path")
            << configuration("<quiescentimage>../sleep.png</quiescentimage>") << false << 16 << ""
            << "quiescentimage: ../sleep.png";
        // Three of the four values are wrong. The address has the middle label to itself, while
        // mode and bus address share the bottom one, parted by a carriage return and line feed.
        // The bus mode 1 is valid and must not be listed.
        QTest::newRow("address apart from the others, a line each")
            << configuration("<ipaddress>1.2.3</ipaddress><mode>4</mode><rbus>16</rbus><rbus_mode>1</rbus_mode>")
            << false << 16 << "ipaddress: 1.2.3"
            << "mode: 4\r\nrbus: 16";
    }

    // The node's file decides whether UPDATE is offered; what is wrong with
    // it is shown, the address lines apart from the others.
    void nodeFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QFETCH(int, kind);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        // The messages for kind 16 are compared in English. Without these texts loaded the labels
        // show the text keys, as updateProgram expects them.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Made for every row, so that the node can be chosen even when it has no file.
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$site/$panel1/$node1"))));
        if (!file.isEmpty())
            QVERIFY(EngineTree::writeFile(nodeFile(), file));
        AUK_30093 *screen = chooseNode();
        QCOMPARE(screen->isConfigurationValid(), valid);
        // The update is offered exactly when the configuration is valid; the two must not drift
        // apart.
        QCOMPARE(updateOffered(screen), valid);
        if (valid) {
            QVERIFY(!topPopup());
            // A valid node shows up in the summary and raises no popup, so the popup checks below
            // do not apply.
            QCOMPARE(paneCounter(screen->summaryStatus(), 2), QStringLiteral("node1"));
            return;
        }
        auto *popup = qobject_cast<AUK_40031 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popup->kind(), kind);
        if (kind == 16) {
            QCOMPARE(labelText(popup, "middleLabel"), middle);
            QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        }
    }

    // The files are paths on the stick, except for the words "big" and "limit", which archives
    // turns into a panel image of a certain size. The arguments are compared only in rows of kind
    // 0. Kind 6 stands for missing zone maps, 7 for a missing image, 8 for an image that is too
    // large and 9 for a missing language archive.
    void archives_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        // The names in the elements differ from the files on the stick on purpose: an element only
        // says that such a file is wanted, while the file itself is looked up as zonemaps.zip,
        // sleep.png or i18n.zip.
        const QString all = QStringLiteral("<ipaddress>10.0.0.5</ipaddress><zonemap>z.zip</zonemap>"
                                           "<quiescentimage>s.png</quiescentimage><language>l.zip</language>");
        const QStringList everywhere{"$site/zonemaps.zip", "$site/$panel1/zonemaps.zip", "$site/sleep.png",
                                     "$site/$panel1/sleep.png", "$site/i18n.zip"};
        // With files in both places, the project's zone maps win over the panel's, but the panel's
        // image wins over the project's.
        QTest::newRow("project's zone maps, panel's image")
            << all << everywhere
            << QStringList{"10.0.0.5", "$site/zonemaps.zip", "$site/$panel1/sleep.png", "$site/i18n.zip"} << 0;
        // Each falls back to the other place when the preferred file is not there.
        QTest::newRow("panel's zone maps, project's image")
            << all << QStringList{"$site/$panel1/zonemaps.zip", "$site/sleep.png", "$site/i18n.zip"}
            << QStringList{"10.0.0.5", "$site/$panel1/zonemaps.zip", "$site/sleep.png", "$site/i18n.zip"} << 0;
        // The files are there but not asked for, so they are not passed. The address is empty, 999
        // takes the place of the zone maps and of the image, and the language has no placeholder:
        // the list ends after three arguments.
        QTest::newRow("nothing configured: 999, 999, no language")
            << "<mode>1</mode>" << everywhere << QStringList{"", "999", "999"} << 0;
        QTest::newRow("zone maps missing")
            << all << QStringList{"$site/sleep.png", "$site/i18n.zip"} << QStringList{} << 6;
        QTest::newRow("image missing") << all << QStringList{"$site/zonemaps.zip", "$site/i18n.zip"} << QStringList{}
                                       << 7;
        // The largest image allowed is 500 * 1024 = 512000 bytes, so this one is a single byte
        // over.
        QTest::newRow("image of 512001 bytes")
            << all << QStringList{"$site/zonemaps.zip", "$site/i18n.zip", "big"} << QStringList{} << 8;
        QTest::newRow("image of 512000 bytes")
            << all << QStringList{"$site/zonemaps.zip", "$site/i18n.zip", "limit"}
            << QStringList{"10.0.0.5", "$site/zonemaps.zip", "$site/$panel1/sleep.png", "$site/i18n.zip"} << 0;
        // The language archive has no fallback: it counts only in the project's directory.
        QTest::newRow("language archive only in the panel")
            << all << QStringList{"$site/zonemaps.zip", "$site/sleep.png", "$site/$panel1/i18n.zip"} << QStringList{}
            << 9;
    }

    // The update's arguments, and the files that must be there before it
    // goes; without a program set, a confirmed update returns to the main
    // screen.
    void archives()
    {
        QFETCH(QString, elements);
        QFETCH(QStringList, files);
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QVERIFY(EngineTree::writeFile(nodeFile(), configuration(elements)));
        for (const QString &file : files) {
            if (file == QLatin1String("big") || file == QLatin1String("limit")) {
                // Both sizes go into the panel's sleep.png, the place that is looked at first for
                // the image.
                const int size = file == QLatin1String("big") ? 512001 : 512000;
                QVERIFY(EngineTree::writeFile(m_tree->stick(QStringLiteral("$site/$panel1/sleep.png")),
                                              QByteArray(size, 'p')));
            } else {
                QVERIFY(EngineTree::writeFile(m_tree->stick(file), "x"));
            }
        }
        AUK_30093 *screen = chooseNode();
        // The archives play no part in this check. A configuration whose files are missing is
        // still valid, and their absence shows only after the confirmation.
        QVERIFY(screen->isConfigurationValid());
        if (kind == 0) {
            QStringList expected;
            for (const QString &argument : arguments) {
                // Arguments beginning with "$" are files on the stick and become absolute paths;
                // addresses and placeholders such as 999 are compared as they stand.
                expected << (argument.startsWith(QLatin1Char('$'))
                                 ? QFileInfo(m_tree->stick(argument)).absoluteFilePath()
                                 : argument);
            }
            QCOMPARE(screen->updateArguments(), expected);
        }
        pressUpdateAndConfirm(screen);
        if (kind == 0) {
            // init has set no program, so the confirmed update has nothing to run and the page
            // leaves the stack.
            QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30093")));
            return;
        }
        auto *popup = qobject_cast<AUK_40031 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popup->kind(), kind);
        // After an error the page stays, so that another node can be chosen.
        QVERIFY(PageStack::instance()->containsPage(QStringLiteral("AUK_30093")));
    }

    // A node without a file after a valid one: nothing of the first is
    // kept, and UPDATE goes.
    void freshValuesPerNode()
    {
        QVERIFY(EngineTree::writeFile(nodeFile(), configuration("<ipaddress>10.0.0.5</ipaddress>")));
        // The directory alone, without a file, so that node2 can be chosen but has nothing to
        // read.
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$site/$panel1/$node2"))));
        AUK_30093 *screen = chooseNode();
        QVERIFY(updateOffered(screen));
        // Chosen on the same screen, because the test is about what the first node leaves behind
        // there.
        choose(screen, 2, QStringLiteral("node2"));
        QCOMPARE(qobject_cast<AUK_40031 *>(topPopup())->kind(), 5);
        QVERIFY(!screen->isConfigurationValid());
        QVERIFY(screen->configurationValues().isEmpty());
        QVERIFY(!updateOffered(screen));
    }

    // The engine's copy changes only after confirmation, and then holds the
    // stick's file; a cancelled confirmation leaves it alone.
    void hostCopyAfterConfirmation()
    {
        const QByteArray file = configuration("<ipaddress>10.0.0.5</ipaddress><rbus>3</rbus>");
        QVERIFY(EngineTree::writeFile(nodeFile(), file));
        QVERIFY(EngineTree::writeFile(QStringLiteral("host/teskconfig.xml"), "previous"));
        AUK_30093 *screen = chooseNode();
        // Choosing and checking the node must not write anything to the host side.
        QCOMPARE(EngineTree::readFile(QStringLiteral("host/teskconfig.xml")), QByteArray("previous"));
        clickKey(screen, "rightButton");
        settle(*m_clock);
        // The confirmation names the address read from the node's file.
        QCOMPARE(labelText(topPopup(), "middleLabel"), QStringLiteral("10.0.0.5"));
        pressRightKey(topPopup());
        settle(*m_clock);
        QCOMPARE(EngineTree::readFile(QStringLiteral("host/teskconfig.xml")), QByteArray("previous"));
        // The same screen can be used again after the cancelled confirmation, without choosing the
        // node anew.
        pressUpdateAndConfirm(screen);
        QCOMPARE(EngineTree::readFile(QStringLiteral("host/teskconfig.xml")), file);
        // The copy must leave nothing beside the configuration file in the directory, such as a
        // half-written or renamed file.
        QCOMPARE(QDir(QStringLiteral("host")).entryList(QDir::Files), QStringList{"teskconfig.xml"});
    }

    // The file is read once: bytes written to the stick after the check are
    // neither confirmed nor copied.
    void hostCopyHoldsTheConfirmedBytes()
    {
        const QByteArray checked = configuration("<ipaddress>10.0.0.5</ipaddress><mode>1</mode>");
        QVERIFY(EngineTree::writeFile(nodeFile(), checked));
        AUK_30093 *screen = chooseNode();
        QVERIFY(updateOffered(screen));
        // The new content would not pass the check. If the file were read again for the
        // confirmation or the copy, the address shown or the bytes on the host would give it away.
        QVERIFY(EngineTree::writeFile(nodeFile(), configuration("<ipaddress>999.999.1.1</ipaddress><mode>7</mode>")));
        clickKey(screen, "rightButton");
        settle(*m_clock);
        QCOMPARE(labelText(topPopup(), "middleLabel"), QStringLiteral("10.0.0.5"));
        pressLeftKey(topPopup());
        settle(*m_clock);
        QCOMPARE(EngineTree::readFile(QStringLiteral("host/teskconfig.xml")), checked);
    }

    // An empty script means that the program file is not written, so the process cannot start.
    // Codes 65 and 69 have texts of their own; 70 gets the general text and is therefore shown as
    // a number in the bottom label.
    void updateProgram_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("exit 0") << "exit 0"
                                << "_TESK_CONFIG_UPDATE_FINISHED_POPUPTEXT1BODY"
                                << "";
        QTest::newRow("exit 65") << "exit 65"
                                 << "_TESK_CONFIG_UPDATE_ZONEMAP_FILE_NOT_FOUND_POPUPTEXT1BODY"
                                 << "";
        QTest::newRow("exit 69") << "exit 69"
                                 << "_TESK_CONFIG_UPDATE_LANGUAGE_UNZIP_ERROR_POPUPTEXT1BODY"
                                 << "";
        QTest::newRow("exit 70") << "exit 70"
                                 << "_TESK_CONFIG_UPDATE_GENERIC_ERROR_POPUPTEXT1BODY"
                                 << "70";
        QTest::newRow("cannot start") << ""
                                      << "_TESK_CONFIG_UPDATE_ERROR_POPUPTEXT1BODY"
                                      << "";
    }

    // The program set for the update runs with the update's arguments; its
    // end shows its result, and only then the key back home.
    void updateProgram()
    {
        QFETCH(QString, script);
        QFETCH(QString, result);
        QFETCH(QString, bottom);
        const QString program = m_tree->path(QStringLiteral("configupdate.sh"));
        if (!script.isEmpty()) {
            // The script first notes its arguments in a file beside it and then ends with the code
            // under test. The path and the script go in with one call of arg, so a percent sign in
            // the path is not taken for a placeholder.
            QVERIFY(EngineTree::writeFile(program, QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n%2\n")
                                                       .arg(m_tree->path(QStringLiteral("arguments")), script)
                                                       .toUtf8()));
            // Without the right to execute, the script could not be started and the row would show
            // the result for "cannot start".
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // Set in the last row too, where it names a file that does not exist.
        AUK_30093::setUpdateProgram(program);
        QVERIFY(EngineTree::writeFile(nodeFile(), configuration("<ipaddress>10.0.0.5</ipaddress>")));
        AUK_30093 *screen = chooseNode();
        pressUpdateAndConfirm(screen);
        QVERIFY(waitUntil([screen] { return screen->updateProcess()->state() == QProcess::NotRunning; }));
        // The result is not up as soon as the process has ended: the screens move on the fake
        // clock, so it is settled in each round of the wait. The right key appears only with the
        // result and thus marks the end.
        QVERIFY(waitUntil([this] {
            settle(*m_clock);
            return topPopup() && topPopup()->objectName() == QLatin1String("AUK_40036")
                   && topPopup()->rightButtonVisible();
        }));
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40036"));
        QCOMPARE(labelText(topPopup(), "topLabel"), result);
        QCOMPARE(labelText(topPopup(), "bottomLabel"), bottom);
        // The address, then 999 for the zone maps and 999 for the image; no language, so no fourth
        // argument. The line end comes from echo.
        if (!script.isEmpty())
            QCOMPARE(EngineTree::readFile(m_tree->path(QStringLiteral("arguments"))), QByteArray("10.0.0.5 999 999\n"));
        pressRightKey(topPopup());
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30093")));
    }

    // An update that carried language files has them taken up once the
    // program has ended; one without leaves the translations alone.
    void languagesTakenUpAfterTheUpdate_data()
    {
        // Both rows use the same program and stick. Only the language element in the node's file
        // differs.
        QTest::addColumn<bool>("languages");
        QTest::newRow("with language files") << true;
        QTest::newRow("without") << false;
    }

    void languagesTakenUpAfterTheUpdate()
    {
        QFETCH(bool, languages);
        const QString program = m_tree->path(QStringLiteral("configupdate.sh"));
        QVERIFY(EngineTree::writeFile(program, "#!/bin/sh\nexit 0\n"));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        AUK_30093::setUpdateProgram(program);
        // The archive is there in both cases, so its mere presence on the stick is not what makes
        // the translations reload.
        QVERIFY(EngineTree::writeFile(m_tree->stick(QStringLiteral("$site/i18n.zip"))));
        QVERIFY(EngineTree::writeFile(nodeFile(),
                                      configuration(languages ? "<language>texts.zip</language>" : "<mode>1</mode>")));
        AUK_30093 *screen = chooseNode();
        // Begun only after the node is chosen, so that changes of language from the set-up are not
        // counted.
        QSignalSpy reloaded(Translator::instance(), &Translator::languageChanged);
        pressUpdateAndConfirm(screen);
        QVERIFY(waitUntil([screen] { return screen->updateProcess()->state() == QProcess::NotRunning; }));
        QVERIFY(waitUntil([this] {
            settle(*m_clock);
            return topPopup() && topPopup()->objectName() == QLatin1String("AUK_40036")
                   && topPopup()->rightButtonVisible();
        }));
        // Compared only after the result is shown: earlier, a count of 0 would not prove that the
        // translations are left alone. With language files, exactly one reload is expected.
        QCOMPARE(reloaded.size(), languages ? 1 : 0);
    }

    // The row's name is also the name under which the picture is saved. The step tells how many
    // selectors are used before the picture is taken; step 4 uses all three like step 3, but with
    // a faulty file.
    void screenshots_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("AUK_30093_project") << 0;
        QTest::newRow("AUK_30093_panel") << 1;
        QTest::newRow("AUK_30093_node") << 2;
        QTest::newRow("AUK_30093_summary") << 3;
        QTest::newRow("AUK_40031_kind16_errors") << 4;
    }

    void screenshots()
    {
        QFETCH(int, step);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        // For step 4 three values are out of range, 300 in the address, mode 7 and bus address 42,
        // so the popup has to fit text in both its labels.
        const QByteArray file = step == 4 ? configuration("<ipaddress>10.0.300.5</ipaddress><mode>7</mode>"
                                                          "<rbus>42</rbus>")
                                          : configuration("<ipaddress>10.0.0.5</ipaddress>");
        QVERIFY(EngineTree::writeFile(nodeFile(), file));
        // The further directories give the lists more than one row to show; the blank in "other
        // site" is part of the name.
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$site/$panel2/$node1"))));
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$site/$panel1/$node2"))));
        QVERIFY(QDir().mkpath(m_tree->stick(QStringLiteral("$other site"))));
        AUK_30093 *screen = open();
        if (step >= 1)
            choose(screen, 0, QStringLiteral("site"));
        if (step >= 2)
            choose(screen, 1, QStringLiteral("panel1"));
        if (step >= 3)
            choose(screen, 2, QStringLiteral("node1"));
        // The picture is checked as a widget grab and for texts that do not fit; an empty string
        // from textProblems means that none were found.
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    }
};

QTEST_MAIN(tst_ConfigurationUpdate)
#include "tst_configurationupdate.moc"
