/*
 * Builds the help pages in the test's own process and checks their buttons, pictures, texts, lists
 * and place on the page stack. Level, mode, brand, stick, language and page stack live in
 * process-wide singletons, so init() puts most of them into a known state before a test and the
 * tests that change the translator put it back themselves. Such state has to be set before a page
 * is built, because several pages decide in their constructor what they show. Pages are either
 * locals that are only inspected or made with new and handed to PageStack. The image pages read
 * paths relative to the working directory, which some tests move to a temporary folder.
 */
#include "../widgets/PageUnderPopups.h"
#include "AnimationClock.h"
#include "FakeClock.h"
#include "IconGrid.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "app/EnginePanelEnvironment.h"
#include "core/Languages.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/USBController.h"
#include "screens/popups/AUK_40050.h"
#include "screens/service/AUK_30079.h"
#include "screens/service/AUK_30080.h"
#include "screens/service/AUK_30083.h"
#include "screens/service/AUK_30098.h"
#include "screens/service/AUK_30119.h"
#include "screens/service/AUK_30122.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "session/Translator.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90007.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Stands for whoever is logged on; the tests look at the level, not at the id.
constexpr quint8 SomeUser = 5;

// Levels 0 and 1 go in with NoUser, so logOn(0) is also the log-off that init() and cleanup() use.
// The permissions are set directly, with no log-on page involved, and the level has to fit a
// quint8.
void logOn(int userLevel)
{
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : Security::NoUser, quint8(userLevel));
}

// Writes a fresh Configuration, so each field but mode and brand goes back to its default. A test
// that needs bus settings too, as localDeviceInformation() does, has to write its own
// configuration instead of calling this first and adding to it.
void setGuiModeAndBrand(int mode, int brand)
{
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    configuration.brand = brand;
    SystemState::instance()->writeEepromConfiguration(configuration);
    SystemState::instance()->setBrand(brand);
}

// Calls the controller's slot directly, so no real stick is needed. The events are run before
// returning, so that a queued reaction to the change has happened when the caller looks at the
// menu.
void setStick(bool present)
{
    USBController::instance()->usbStickUpdateSlot(present);
    QCoreApplication::processEvents();
}

// An empty stack gives an empty string: last() must not be called on an empty list, and the
// caller's comparison then fails with a readable message.
QString topName()
{
    const QStringList names = PageStack::instance()->pageNames();
    return names.isEmpty() ? QString() : names.last();
}

// QVERIFY leaves only this function when the widget is null; the failure is recorded but the
// calling test goes on to its next line. The click lands 10 pixels in from the widget's top left
// corner, so the widget has to be larger than that.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
}

// Searches the whole tree below the page, hidden widgets included, and returns null for an unknown
// name.
QWidget *child(const QWidget *page, const char *name)
{
    return page->findChild<QWidget *>(QLatin1String(name));
}

QString labelText(const QWidget *page, const char *name)
{
    const auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// The QR code as a phone reads it: the image with the white border a
// reader needs around it, decoded by zbarimg.
QString decodeQr(const QPixmap &code)
{
    QTemporaryDir folder;
    // The 32 extra pixels make a border of 16 on each side, which is four modules of the 4 pixels
    // that manuals() expects. Four light modules is the quiet zone a QR reader asks for; the
    // page's own picture has none.
    QImage bordered(code.width() + 32, code.height() + 32, QImage::Format_RGB32);
    bordered.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the image is saved.
        QPainter painter(&bordered);
        painter.drawPixmap(16, 16, code);
    }
    const QString file = folder.filePath(QStringLiteral("qr.png"));
    if (!bordered.save(file))
        return QStringLiteral("<not saved>");
    QProcess reader;
    // With --raw the program prints the bare content without the symbol type in front, and
    // trimmed() below takes off the line end.
    reader.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // The wait fails both when zbarimg can't be started and when it takes longer than 20 seconds.
    // The text returned then can't equal an address, so a machine without the program fails the
    // test rather than passing it unread.
    if (!reader.waitForFinished(20000))
        return QStringLiteral("<no reader>");
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

// A data folder whose "../resources/zonemaps/zone1" holds the test's
// images, the working directory while it lives.
class DemoFolder final
{
public:
    // The steps are chained, so the first failure stops the rest and leaves m_valid false. The
    // working directory becomes "data", a sibling of "resources", which is what makes the pages'
    // "../resources" lead into the temporary tree. The old directory is stored before the body
    // runs and changes it.
    DemoFolder()
        : m_previous(QDir::currentPath())
    {
        m_valid = m_root.isValid() && QDir(m_root.path()).mkpath(QStringLiteral("data"))
                  && QDir(m_root.path()).mkpath(QStringLiteral("resources/zonemaps/zone1"))
                  && QDir::setCurrent(m_root.filePath(QStringLiteral("data")));
    }
    // The body runs before m_root is destroyed, so the process has left the folder by the time
    // QTemporaryDir deletes it. Later tests again find the build's resources by their relative
    // paths.
    ~DemoFolder() { QDir::setCurrent(m_previous); }
    DemoFolder(const DemoFolder &) = delete;
    DemoFolder &operator=(const DemoFolder &) = delete;

    // A constructor can't return a failure, so each test asks here before it adds files or builds
    // a page.
    bool isValid() const { return m_valid; }

    // A PNG of the size, padded with zero bytes to the length when longer.
    bool add(const QString &name, const QSize &size, int bytes = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray content;
        QBuffer buffer(&content);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return false;
        // The padding follows the PNG's end chunk, where a decoder has stopped reading. The
        // picture therefore stays readable and only the file's length changes, so a page that
        // leaves it out does so for its size. With the default of 0 nothing is appended.
        if (bytes > content.size())
            content.append(QByteArray(bytes - content.size(), '\0'));
        // The file is closed when add() returns, so a page built afterwards finds the whole
        // content on disk.
        QFile file(m_root.filePath(QStringLiteral("resources/zonemaps/zone1/") + name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private:
    QTemporaryDir m_root;
    QString m_previous;
    bool m_valid = false;
};

QListView *demoList(const AUK_30098 *page)
{
    return page->findChild<QListView *>(QStringLiteral("imageListView"));
}

// The row lying under the middle of the viewport, which is the image being shown. Where no image
// lies there the index is invalid and its row is -1.
int centreRow(const QListView *list)
{
    return list->indexAt(list->viewport()->rect().center()).row();
}

} // namespace

// The help menu and the help key's road to it, the indicators and controls,
// the manuals, the demo images and the language override.
class tst_HelpScreens : public WidgetTest
{
    Q_OBJECT

private:
    // Made before any timer, so that the inactivity log-off runs on it.
    FakeClock m_clock;
    // Holds the page stack's base page for one test. Qt Test runs init() and cleanup() around each
    // data row as well, so every row starts with a new one.
    std::unique_ptr<PageUnderPopups> m_stack;

private slots:
    // Brings back what an earlier test may have left: a level, a mode, a stick, disabled keys.
    // helpKey(), for one, has a row that ends with the keys disabled, and without
    // setKeysEnabled(true) the next test would inherit that.
    void init()
    {
        logOn(0);
        setGuiModeAndBrand(0, 0);
        setStick(false);
        m_stack = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_stack->isPushed());
        InputSignaller::setEnvironment(nullptr);
        InputSignaller::setKeysEnabled(true);
    }

    void cleanup()
    {
        // helpKey() hands over an environment that is a local of its own and is gone by now, so
        // the pointer is cleared before anything else here runs.
        InputSignaller::setEnvironment(nullptr);
        m_stack.reset();
        // A deferred deletion waits for an event loop, and none runs between two tests. Sending
        // these events by hand destroys the pages taken off the stack now, rather than letting
        // them react to the log-off and stick change below or live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        logOn(0);
        setStick(false);
    }

    // In a grid text the comma parts the buttons of a row and the bar parts the rows: three
    // buttons share one row, four stand two and two, five stand three and two. Levels 10 and 11
    // are the two sides of the limit for the manuals, and the stick adds its button with or
    // without a user.
    void menuGrid_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("grid");
        const QString three = QStringLiteral("siteMapButton,indicatorsControlsButton,localDeviceInfoButton");
        const QString withStick = QStringLiteral("siteMapButton,indicatorsControlsButton|"
                                                 "unmountUsbButton,localDeviceInfoButton");
        QTest::newRow("nobody logged on") << 0 << false << three;
        QTest::newRow("nobody, stick in") << 0 << true << withStick;
        QTest::newRow("level 10") << 10 << false << three;
        QTest::newRow("level 10, stick in") << 10 << true << withStick;
        QTest::newRow("level 11: the manuals")
            << 11 << false << "siteMapButton,indicatorsControlsButton|manualsButton,localDeviceInfoButton";
        QTest::newRow("level 11, stick in")
            << 11 << true
            << "siteMapButton,indicatorsControlsButton,manualsButton|unmountUsbButton,localDeviceInfoButton";
    }

    // The demo and the language override are never offered.
    void menuGrid()
    {
        QFETCH(int, userLevel);
        QFETCH(bool, stick);
        QFETCH(QString, grid);
        // Level and stick come before the menu, since the manuals entry is decided while the menu
        // is being built.
        logOn(userLevel);
        setStick(stick);
        AUK_30079 menu;
        QCOMPARE(iconGrid(&menu), grid);
        QCOMPARE(menu.title(), QStringLiteral("_HELP_HDR"));
        QVERIFY(!menu.iconBlueFlavour().isNull());
        // findChild() also finds hidden widgets. Both buttons are there with their texts although
        // the grid leaves them out, and hiddenEntriesOpenTheirPages() covers what they open. With
        // no translation installed a text reads as its key.
        auto *language = menu.findChild<AUK_90002 *>(QStringLiteral("setLanguageButton"));
        QVERIFY(language);
        QCOMPARE(language->text(), QStringLiteral("_DEBUG_SETTINGS_ICONBTN"));
        QCOMPARE(menu.findChild<AUK_90002 *>(QStringLiteral("demoButton"))->text(), QStringLiteral("Demo"));
        // The menu is never shown here, so isVisible() would be false for any child and prove
        // nothing. isVisibleTo() tells whether the child would appear together with its menu.
        for (const char *pane : {"infoBg", "infoTitle", "infoMessage"})
            QVERIFY(!child(&menu, pane)->isVisibleTo(&menu));
    }

    // The stick comes and goes while the menu shows; the manuals stay as
    // decided when the menu was built.
    void unmountButtonFollowsTheStick()
    {
        // The menu is built while nobody is logged on. The later logOn(11) therefore adds no
        // manuals button, and the expected grid has four buttons where a menu built at level 11
        // would have five.
        AUK_30079 menu;
        logOn(11);
        setStick(true);
        QCOMPARE(iconGrid(&menu),
                 QStringLiteral("siteMapButton,indicatorsControlsButton|unmountUsbButton,localDeviceInfoButton"));
        // Tapping the button doesn't hide it. It goes only when the controller reports that the
        // stick is gone, which the next step does.
        tap(child(&menu, "unmountUsbButton"));
        QVERIFY(child(&menu, "unmountUsbButton")->isVisibleTo(&menu));
        setStick(false);
        QCOMPARE(iconGrid(&menu), QStringLiteral("siteMapButton,indicatorsControlsButton,localDeviceInfoButton"));
    }

    void menuOpensItsPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("site map") << "siteMapButton"
                                  << "AUK_30080";
        QTest::newRow("indicators and controls") << "indicatorsControlsButton"
                                                 << "AUK_30083";
        QTest::newRow("manuals") << "manualsButton"
                                 << "AUK_30119";
        QTest::newRow("local device information") << "localDeviceInfoButton"
                                                  << "AUK_40050";
    }

    // Each opens over the menu, so closing it returns there.
    void menuOpensItsPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        // Level 11 is needed for the manuals row; the other three buttons are there at any level
        // tried in menuGrid().
        logOn(11);
        auto *menu = new AUK_30079;
        PageStack::instance()->push(menu);
        tap(menu->findChild<QWidget *>(button));
        // The names run from the bottom of the stack to its top, so this also shows that the menu
        // was left in place under the new page.
        QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_90001A", "AUK_30079", page}));
        PageStack::instance()->pop();
        QCOMPARE(topName(), QStringLiteral("AUK_30079"));
    }

    // Reached only when their buttons are shown.
    void hiddenEntriesOpenTheirPages()
    {
        auto *menu = new AUK_30079;
        PageStack::instance()->push(menu);
        // The buttons are hidden, so their handlers are called directly instead of being tapped.
        menu->demoClicked();
        QCOMPARE(topName(), QStringLiteral("AUK_30098"));
        PageStack::instance()->pop();
        menu->setLanguageClicked();
        QCOMPARE(topName(), QStringLiteral("AUK_30122"));
    }

    void cancelKeyClosesTheMenu()
    {
        auto *menu = new AUK_30079;
        PageStack::instance()->push(menu);
        auto *bar = menu->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
        QCOMPARE(bar->rightButtonText(), QStringLiteral("_CANCEL_SK"));
        QVERIFY(!bar->leftButtonVisible());
        QVERIFY(!bar->middleButtonVisible());
        // This tap takes the menu off the stack, so neither the menu nor its bar is used
        // afterwards.
        tap(bar->findChild<QWidget *>(QStringLiteral("rightButton")));
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{"AUK_90001A"});
    }

    // "below" names the page already open when the key comes, empty for the base page alone, and
    // "after" is the whole stack from the bottom. The menu isn't put over itself, but it does open
    // over the pages it leads to, even when one of them is on top.
    void helpKey_data()
    {
        QTest::addColumn<QString>("below");
        QTest::addColumn<bool>("keysEnabled");
        QTest::addColumn<QStringList>("after");
        const QStringList base{"AUK_90001A"};
        QTest::newRow("opens the menu") << QString() << true << base + QStringList{"AUK_30079"};
        QTest::newRow("not while the keys are disabled") << QString() << false << base;
        QTest::newRow("nothing more over the menu")
            << "AUK_30079" << true << base + QStringList{"AUK_30079"};
        QTest::newRow("a second menu over the site map")
            << "AUK_30080" << true << base + QStringList{"AUK_30080", "AUK_30079"};
        QTest::newRow("a second menu over the indicators")
            << "AUK_30083" << true << base + QStringList{"AUK_30083", "AUK_30079"};
    }

    // The front panel's help key through the engine's key dispatch.
    void helpKey()
    {
        QFETCH(QString, below);
        QFETCH(bool, keysEnabled);
        QFETCH(QStringList, after);
        EnginePanelEnvironment engine;
        InputSignaller::setEnvironment(&engine);
        // The key once, as the engine wires it.
        QObject::disconnect(DB_TESK_FP_Interface::instance(), &DB_TESK_FP_Interface::helpPressed,
                            InputSignaller::instance(), &InputSignaller::helpPressed);
        // Both objects are singletons that outlive the row, and so does a connection between them.
        // Without the disconnect above, the key would arrive twice in the second row, three times
        // in the third and so on. Taking away a connection that isn't there does no harm in the
        // first row.
        QObject::connect(DB_TESK_FP_Interface::instance(), &DB_TESK_FP_Interface::helpPressed,
                         InputSignaller::instance(), &InputSignaller::helpPressed);
        if (below == QLatin1String("AUK_30079"))
            PageStack::instance()->push(new AUK_30079);
        else if (below == QLatin1String("AUK_30080"))
            PageStack::instance()->push(new AUK_30080);
        else if (below == QLatin1String("AUK_30083"))
            PageStack::instance()->push(new AUK_30083);
        QCOMPARE(topName(), below.isEmpty() ? QStringLiteral("AUK_90001A") : below);
        // The keys are switched only after the page below is open, so that the row tests the help
        // key alone.
        InputSignaller::setKeysEnabled(keysEnabled);
        emit DB_TESK_FP_Interface::instance()->helpPressed();
        // Lets a queued delivery of the key finish before the stack is compared.
        QCoreApplication::processEvents();
        QCOMPARE(PageStack::instance()->pageNames(), after);
    }

    // The picture depends on mode and brand together, the number of callouts on the mode alone:
    // twelve in modes 0 and 1, nine in modes 2 and 3.
    void indicators_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("callouts");
        QTest::newRow("Vornish panel") << 0 << 0 << "AUK_80114_help_indicators_image.png" << 12;
        QTest::newRow("Vornish with backup") << 1 << 0 << "AUK_80114_help_indicators_image.png" << 12;
        QTest::newRow("Saltmarsh panel") << 0 << 1 << "AUK_80301_JR_help_indicators_image.png" << 12;
        QTest::newRow("Vornish repeater") << 2 << 0 << "AUK_80271_repeater_help_indicators_image.png" << 9;
        QTest::newRow("Saltmarsh repeater") << 2 << 1 << "AUK_80302_JR_repeater_help_indicators_image.png" << 9;
        QTest::newRow("Saltmarsh, mode 3") << 3 << 1 << "AUK_80302_JR_repeater_help_indicators_image.png" << 9;
    }

    void indicators()
    {
        QFETCH(int, guiMode);
        QFETCH(int, brand);
        QFETCH(QString, picture);
        QFETCH(int, callouts);
        setGuiModeAndBrand(guiMode, brand);
        AUK_30083 page;
        QCOMPARE(page.title(), QStringLiteral("_HELP_INDICATORS_CONTROLS_HDR"));
        const QImage expected(QStringLiteral("../resources/images/") + picture);
        // If the file were missing, the page's pixmap would be null as well and two null images
        // compare equal. This check keeps the comparison below from passing on nothing.
        QVERIFY(!expected.isNull());
        const auto *image = page.findChild<QLabel *>(QStringLiteral("image"));
        // QImage's comparison also looks at the pixel format, and going through a pixmap may
        // change it. Both sides are therefore converted to the same format first.
        QCOMPARE(image->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(image->geometry(), QRect(5, 40, 630, 414));
        // Entry i belongs to label_(i + 1): the last, entry 11 at (268, 408), is label_12, which
        // is one of the three that a repeater hides.
        const QVector<QRect> places{{4, 76, 150, 40},   {4, 162, 100, 40},  {4, 230, 100, 40},  {4, 346, 100, 40},
                                    {114, 412, 100, 40}, {540, 67, 100, 40}, {540, 146, 100, 40}, {540, 216, 100, 40},
                                    {540, 342, 100, 40}, {486, 408, 140, 40}, {540, 274, 100, 40}, {268, 408, 170, 40}};
        QStringList hidden;
        int shown = 0;
        for (int i = 0; i < places.size(); ++i) {
            const QString name = QStringLiteral("label_%1").arg(i + 1);
            const auto *label = page.findChild<QLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->geometry(), places.at(i));
            QVERIFY(label->wordWrap());
            QVERIFY(!label->text().isEmpty());
            if (label->isVisibleTo(&page))
                ++shown;
            else
                hidden << name;
        }
        QCOMPARE(shown, callouts);
        // The loop collects hidden labels in ascending number, so the expected list has to keep
        // that order.
        const QStringList repeaterHides{"label_8", "label_9", "label_12"};
        QCOMPARE(hidden, callouts == 12 ? QStringList() : repeaterHides);
    }

    // Without its picture the page still explains the keys.
    void indicatorsWithoutPicture()
    {
        // From inside an empty folder "../resources/images" leads nowhere, which is how the
        // picture is made to be missing.
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        AUK_30083 page;
        // The page has read its picture in the constructor, so the directory can go back at once.
        // It does so before the first check, because a failing QVERIFY returns from the test and
        // would leave the following tests in the wrong folder.
        QDir::setCurrent(before);
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(page.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_\\d+$"))).size(), 12);
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("label_12"))->isVisibleTo(&page));
    }

    void manuals_data()
    {
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("collection");
        QTest::newRow("Vornish: the Quorvel collection") << 0 << "quorvel";
        QTest::newRow("Saltmarsh") << 1 << "saltmarsh";
    }

    // The address shown is the one the phone reads; 4-pixel modules, no
    // border, no keys.
    void manuals()
    {
        QFETCH(int, brand);
        QFETCH(QString, collection);
        setGuiModeAndBrand(0, brand);
        AUK_30119 page;
        QCOMPARE(page.title(), QStringLiteral("_MANUALS_MENU_HDR"));
        const QString address = labelText(&page, "url");
        QVERIFY2(address.startsWith(QLatin1String("https://")) && address.contains(QLatin1String("example.com"))
                     && address.contains(collection),
                 qPrintable(address));
        QCOMPARE(labelText(&page, "description"), QStringLiteral("_ONLINE_HELP_DESCRIPTION_200_20_INFOTEXTSTYLE"));
        const QPixmap code = page.findChild<QLabel *>(QStringLiteral("qr_code"))->pixmap(Qt::ReturnByValue);
        QVERIFY(!code.isNull());
        // The picture on the page is decoded again and has to give the text of the label beside
        // it, so a change to only one of the two is caught.
        QCOMPARE(decodeQr(code), address);
        // A QR code is 17 + 4 n modules a side; the finder pattern's 7 dark
        // modules start at the very corner.
        QCOMPARE(code.width(), code.height());
        QCOMPARE(code.width() % 4, 0);
        // As an example, a code 116 pixels wide has 116 / 4 = 29 modules, and 29 - 17 = 12 is
        // divisible by 4. A width that passes the first check but fails here would mean another
        // module size or an added border.
        QCOMPARE((code.width() / 4 - 17) % 4, 0);
        const QImage image = code.toImage();
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
        // Seven dark modules of 4 pixels cover columns 0 to 27, and column 28 starts the light
        // separator. The three pixels together prove the module size and that no border is drawn.
        QCOMPARE(QColor(image.pixel(27, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(28, 0)), QColor(Qt::white));
        // 148 pixels are 37 modules, or 17 + 4 * 5, so a longer address that needs a larger code
        // than that fails here.
        QVERIFY(code.width() <= 148);
        for (const char *key : {"leftButton", "middleButton", "rightButton", "scrollUpButton", "scrollDownButton"})
            QVERIFY2(!child(page.lozengeBar(), key)->isVisibleTo(&page), key);
    }

    // A file is written as name:WIDTHxHEIGHT with an optional :bytes, or as name:text for one that
    // is no image. Large images shrink with their proportions kept: 1280x960 halves to 640x480,
    // and for 500x960 the height decides, 480 / 960 = 0.5, giving 250x480. Smaller ones, such as
    // 300x200, are not enlarged.
    void demoImages_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<QSize>>("shown");
        QTest::newRow("no images") << QStringList() << QList<QSize>();
        QTest::newRow("a small one as it is") << QStringList{"map.png:300x200"} << QList<QSize>{{300, 200}};
        QTest::newRow("a large one fitted to the screen")
            << QStringList{"map.png:1280x960"} << QList<QSize>{{640, 480}};
        QTest::newRow("a tall one fitted") << QStringList{"map.png:500x960"} << QList<QSize>{{250, 480}};
        QTest::newRow("600000 bytes left out")
            << QStringList{"big.png:300x200:600000", "small.png:300x200"} << QList<QSize>{{300, 200}};
        QTest::newRow("name order ignoring case")
            << QStringList{"b.png:1280x960", "A.png:300x200", "c.png:40x30"}
            << QList<QSize>{{300, 200}, {640, 480}, {40, 30}};
        QTest::newRow("a file that is no image left out")
            << QStringList{"broken.png:text", "map.png:40x30"} << QList<QSize>{{40, 30}};
    }

    void demoImages()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<QSize>, shown);
        DemoFolder folder;
        QVERIFY(folder.isValid());
        for (const QString &file : files) {
            const QStringList parts = file.split(QLatin1Char(':'));
            if (parts.at(1) == QLatin1String("text")) {
                // The path is relative to the working directory that DemoFolder has set, so the
                // file lands in the same folder as those from add().
                QFile broken(QStringLiteral("../resources/zonemaps/zone1/") + parts.at(0));
                QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no image") > 0);
                continue;
            }
            const QStringList sides = parts.at(1).split(QLatin1Char('x'));
            // value(2) gives an empty string where a row names no byte count, and toInt() makes 0
            // of it, which add() takes as no padding. at(2) would run past the end of the list.
            QVERIFY(folder.add(parts.at(0), QSize(sides.at(0).toInt(), sides.at(1).toInt()), parts.value(2).toInt()));
        }
        AUK_30098 page;
        QCOMPARE(page.geometry().size(), QSize(640, 480));
        QListView *list = demoList(&page);
        QVERIFY(list);
        QCOMPARE(list->geometry(), QRect(0, 0, 640, 480));
        // The tester checks the model's consistency when it is made and again at each change, and
        // reports a violation as a failure of this test.
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<QSize> sizes;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            sizes << list->model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().size();
        QCOMPARE(sizes, shown);
    }

    // The next image comes in; after the last the first.
    void demoScrollsRound()
    {
        // Animation time is moved by hand, so the scrolling needs no real waiting.
        AnimationClock animations;
        DemoFolder folder;
        QVERIFY(folder.isValid());
        // Each image is fitted to 640x480 and so fills the list's whole area. Exactly one row then
        // lies under the centre once a scroll has ended.
        for (const char *name : {"a.png", "b.png", "c.png"})
            QVERIFY(folder.add(QLatin1String(name), {1280, 960}));
        auto *page = new AUK_30098;
        PageStack::instance()->push(page);
        QListView *list = demoList(page);
        QCOMPARE(centreRow(list), 0);
        QList<int> rows;
        for (int step = 0; step < 3; ++step) {
            page->scrollTheList();
            animations.advance(2000);
            rows << centreRow(list);
        }
        QCOMPARE(rows, (QList<int>{1, 2, 0}));
    }

    // The demo counts as someone using the panel: nobody is logged off
    // while it shows, and the log-off comes once it is gone.
    void demoKeepsTheUserLoggedOn()
    {
        // Input has to restart the log-off timer for this test to mean anything. The unique
        // connection type keeps a second call from adding the same connection again.
        connect(InputSignaller::instance(), &InputSignaller::userInputReceived, Security::instance(),
                &Security::kickTimeoutClock, Qt::UniqueConnection);
        logOn(5);
        const int logOff = Security::logoutIntervalFor(5);
        // The pointer becomes null when the page is destroyed, which is checked below before the
        // last wait.
        QPointer<AUK_30098> page = new AUK_30098;
        PageStack::instance()->push(page);
        QSignalSpy input(InputSignaller::instance(), &InputSignaller::userInputReceived);
        // One keep-alive period gives exactly one input signal, so the demo reports at the stated
        // pace and not more often.
        m_clock.advance(AUK_30098::KeepAliveMs);
        QCOMPARE(input.size(), 1);
        // Three whole log-off periods pass without a touch. Without the page's own signals the
        // user would have been logged off in the first of them. The cast makes the product 64 bits
        // wide.
        m_clock.advance(3 * qint64(logOff));
        QCOMPARE(Security::instance()->userLevel(), 5);
        PageStack::instance()->pop();
        // The popped page is only marked for deletion, and its timer could go on reporting input
        // until it is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page.isNull());
        // The last input lies in the past by now, so one full period from here is enough for the
        // log-off.
        m_clock.advance(logOff);
        QCOMPARE(Security::instance()->userLevel(), 0);
    }

    // In "presses" each u is a tap on the up button and each d one on the down button: "uud" from
    // 0 goes 1, 2, 1. The number stays within 0 to 38, so the second u from 37 has no effect, and
    // neither has a d at 0.
    void languageSteps_data()
    {
        QTest::addColumn<int>("override");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("line");
        QTest::newRow("no override: default") << 0 << ""
                                              << "0: default";
        QTest::newRow("starts at the override in force") << 5 << ""
                                                         << "5: MA-PRT_pt-PT";
        QTest::newRow("up") << 0 << "u"
                            << "1: GBR_en-GB";
        QTest::newRow("up and down") << 0 << "uud"
                                     << "1: GBR_en-GB";
        QTest::newRow("down at 0 stays") << 0 << "d"
                                         << "0: default";
        QTest::newRow("up at 38 stays") << 37 << "uu" << QStringLiteral("38: %1").arg(QLatin1String(Languages::table()[38].fileCode));
    }

    // Stepping changes only the line; nothing reaches the translator.
    void languageSteps()
    {
        QFETCH(int, override);
        QFETCH(QString, presses);
        QFETCH(QString, line);
        // The page starts at the override in force, so this has to come before the page is built.
        Translator::instance()->setPendingLanguage(override);
        AUK_30122 page;
        for (const QChar press : presses)
            tap(child(&page, press == QLatin1Char('u') ? "scrollUpButton" : "scrollDownButton"));
        QCOMPARE(labelText(&page, "label_2"), line);
        QCOMPARE(Translator::instance()->pendingLanguage(), override);
        QCOMPARE(page.title(), QStringLiteral("_DEBUG_SETTINGS_HDR"));
        // The translator is shared with the tests that follow, so the override goes back to none.
        Translator::instance()->setPendingLanguage(0);
    }

    // "Set" at 5 turns every translated text to language 5, through later
    // swaps too; "Set" at 0 gives the configured language back. The page's
    // own texts stay as they are.
    void languageSet()
    {
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkpath(QStringLiteral("i18n")));
        // TESK_BUILD_DIR has to name the build tree that holds the compiled translations;
        // otherwise the copies below fail and end the test.
        const QString build = QString::fromLocal8Bit(qgetenv("TESK_BUILD_DIR"));
        QVERIFY(QFile::copy(build + QStringLiteral("/i18n/TESK_GBR_en-GB.qm"),
                            base.filePath(QStringLiteral("i18n/TESK_GBR_en-GB.qm"))));
        QVERIFY(QFile::copy(build + QStringLiteral("/tests/app/translations/TESK_MA-PRT_pt-PT.qm"),
                            base.filePath(QStringLiteral("i18n/TESK_MA-PRT_pt-PT.qm"))));
        Translator *translator = Translator::instance();
        translator->setBaseDirectory(base.path());
        translator->loadLanguages(Languages::EnglishId, 0);
        QVERIFY(translator->setLanguage(Languages::EnglishId));

        auto *page = new AUK_30122;
        PageStack::instance()->push(page);
        QCOMPARE(page->title(), QStringLiteral("Debug settings"));
        // The page starts at 0 with no override set, so five taps reach language 5. Nothing is
        // applied until the set button is tapped.
        for (int step = 0; step < 5; ++step)
            tap(child(page, "scrollUpButton"));
        tap(child(page, "setLanguageButton"));
        QCOMPARE(translator->pendingLanguage(), 5);
        QCOMPARE(page->title(), QStringLiteral("Definições de depuração"));
        // A menu built now shows that new pages take the override, while the title checked above
        // shows that an open page changes as well.
        QCOMPARE(AUK_30079().title(), QStringLiteral("Ajuda"));
        QCOMPARE(labelText(page, "label_3"), QStringLiteral("Language override option"));
        QCOMPARE(labelText(page, "label_2"), QStringLiteral("5: MA-PRT_pt-PT"));
        // Another screen swaps to the configured language: the override holds.
        translator->setLanguage(Languages::EnglishId);
        QCOMPARE(AUK_30079().title(), QStringLiteral("Ajuda"));
        // A new page starts at 5, which shows that the swap to English has left the override
        // itself in place.
        QCOMPARE(AUK_30122().selectedLanguage(), 5);

        for (int step = 0; step < 5; ++step)
            tap(child(page, "scrollDownButton"));
        tap(child(page, "setLanguageButton"));
        QCOMPARE(translator->pendingLanguage(), 0);
        QCOMPARE(page->title(), QStringLiteral("Debug settings"));
        QCOMPARE(AUK_30079().title(), QStringLiteral("Help"));
        // init() doesn't touch the translator, so the test puts it back itself. The other tests
        // compare text keys such as _HELP_HDR, which would fail with this folder's translations
        // still installed.
        translator->setBaseDirectory(QStringLiteral("."));
        translator->loadLanguages(Languages::EnglishId, 0);
        translator->setLanguage(Languages::EnglishId);
    }

    // Clearing the override loads the configured languages again, not only
    // English: a German panel is German again.
    void clearedOverrideRestoresTheConfiguredLanguages()
    {
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkpath(QStringLiteral("i18n")));
        const QString build = QString::fromLocal8Bit(qgetenv("TESK_BUILD_DIR"));
        for (const char *file : {"TESK_DEU_de-DE.qm", "TESK_MA-PRT_pt-PT.qm"})
            QVERIFY(QFile::copy(build + QStringLiteral("/tests/app/translations/") + QLatin1String(file),
                                base.filePath(QStringLiteral("i18n/") + QLatin1String(file))));
        QVERIFY(QFile::copy(build + QStringLiteral("/i18n/TESK_GBR_en-GB.qm"),
                            base.filePath(QStringLiteral("i18n/TESK_GBR_en-GB.qm"))));
        // The id given to loadLanguages() as the configured language, with English in the second
        // place.
        const int german = 2;
        Translator *translator = Translator::instance();
        translator->setBaseDirectory(base.path());
        translator->loadLanguages(german, Languages::EnglishId);
        translator->setLanguage(german);
        QCOMPARE(translator->installedLanguage(), german);
        // The override shows its effect at the next setLanguage(): German is asked for and
        // language 5 is what gets installed. Once it is 0 again the same call gives German.
        translator->setPendingLanguage(5);
        translator->setLanguage(german);
        QCOMPARE(translator->installedLanguage(), 5);
        translator->setPendingLanguage(0);
        translator->setLanguage(german);
        QCOMPARE(translator->installedLanguage(), german);
        // The installed language alone would not show whether the second one had been lost; both
        // have to be loaded, in the configured order.
        QCOMPARE(translator->loadedLanguages(), (QList<int>{german, Languages::EnglishId}));
        translator->setBaseDirectory(QStringLiteral("."));
        translator->loadLanguages(Languages::EnglishId, 0);
        translator->setLanguage(Languages::EnglishId);
    }

    // The kernel version is the run of digits and dots after the mark "Vemo-V", wherever that
    // stands in the text: "Vemo-V4.14.98-rt" stops at the hyphen and gives "4.14.98". The boot
    // version keeps the spaces that follow it, one in the first row and two in the third. A text
    // without a version gives "-" in both cases.
    void versionTexts_data()
    {
        QTest::addColumn<QString>("osName");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("bootText");
        QTest::addColumn<QString>("boot");
        QTest::newRow("the panel's host") << "Vemo-V4.14.98-rt"
                                          << "4.14.98"
                                          << "2019.04 "
                                          << "2019.04 ";
        QTest::newRow("the simulator") << AUK_40050::osNameText() << "-" << AUK_40050::bootVersionText() << "-";
        QTest::newRow("inside a longer text") << "Linux Vemo-V5.10-x"
                                              << "5.10"
                                              << "U-Boot 2021.01  (Jan 1)"
                                              << "2021.01  ";
        QTest::newRow("no version after the mark") << "Vemo-V-rt"
                                                   << "-"
                                                   << "none"
                                                   << "-";
    }

    void versionTexts()
    {
        QFETCH(QString, osName);
        QFETCH(QString, kernel);
        QFETCH(QString, bootText);
        QFETCH(QString, boot);
        QCOMPARE(AUK_40050::kernelVersion(osName), kernel);
        QCOMPARE(AUK_40050::bootVersion(bootText), boot);
    }

    // Each row is a name and its value joined by "=". The version rows and the mode come first in
    // any case; mode 0 adds the network rows, mode 1 the network and bus rows, and modes 2, 3 and
    // 7 the bus rows alone. A mode or bus mode without a text of its own is shown as its number,
    // as 7 and 9 are.
    void localDeviceInformation_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<int>("busMode");
        QTest::addColumn<QStringList>("rows");
        const QStringList versions{"_GUI_FW_200_40_INFOTEXTSTYLE=3.6", "_GUI_KERNEL_200_40_INFOTEXTSTYLE=-",
                                   "_GUI_BOOT_200_40_INFOTEXTSTYLE=-"};
        const QStringList network{"_LNET_200_40_INFOTEXTSTYLE=-", "_GUI_IP_200_40_INFOTEXTSTYLE=-",
                                  "_PANEL_IP_200_40_INFOTEXTSTYLE=-", "_GUI_HARDWARE_ADDRESS_200_40_INFOTEXTSTYLE=",
                                  "_PANEL_HARDWARE_ADDRESS_200_40_INFOTEXTSTYLE=-"};
        const QStringList bus{"_RBUS_ADDRESS_200_40_INFOTEXTSTYLE=4",
                              "_RBUS_MODE_200_40_INFOTEXTSTYLE=_MONITORED_170_40_INFOTEXTSTYLE"};
        const auto mode = [](const char *text) { return QStringList{QStringLiteral("_GUI_MODE_200_40_INFOTEXTSTYLE=") + QLatin1String(text)}; };
        QTest::newRow("mode 0: the network") << 0 << 1 << versions + mode("_ETHERNET_MODE_170_40_INFOTEXTSTYLE") + network;
        QTest::newRow("mode 1: network and bus")
            << 1 << 1 << versions + mode("_ETHERNET_WITH_BACKUP_170_40_INFOTEXTSTYLE") + network + bus;
        QTest::newRow("mode 2: the bus") << 2 << 1 << versions + mode("_RBUS_REPEATER_170_40_INFOTEXTSTYLE") + bus;
        // Only the address row is taken from the bus list, since its second row says monitored.
        QTest::newRow("mode 3, unmonitored")
            << 3 << 0
            << versions + mode("_ULVIST_REPEATER_170_40_INFOTEXTSTYLE")
                   + QStringList{bus.at(0), "_RBUS_MODE_200_40_INFOTEXTSTYLE=_UNMONITORED_170_40_INFOTEXTSTYLE"};
        QTest::newRow("mode 7, bus mode 9")
            << 7 << 9 << versions + mode("7") + QStringList{bus.at(0), "_RBUS_MODE_200_40_INFOTEXTSTYLE=9"};
    }

    // The link is down here: the LNET address reads "-".
    void localDeviceInformation()
    {
        QFETCH(int, guiMode);
        QFETCH(int, busMode);
        QFETCH(QStringList, rows);
        // Written directly rather than through setGuiModeAndBrand(), because the bus address and
        // bus mode have to be in the same write as the GUI mode.
        SystemState::Configuration configuration;
        configuration.guiMode = guiMode;
        configuration.rbusMode = busMode;
        configuration.rbusAddress = 4;
        SystemState::instance()->writeEepromConfiguration(configuration);
        auto *popup = new AUK_40050;
        PageStack::instance()->push(popup);
        QCOMPARE(popup->title(), QStringLiteral("_LOCAL_DEVICE_INFO_POPUPTITLE"));
        const auto *list = popup->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            // The name comes from the display role and the value from role 55; they are joined the
            // way the expected rows are written. The order of the rows is therefore tested too.
            shown << index.data(Qt::DisplayRole).toString() + QLatin1Char('=') + index.data(55).toString();
        }
        QCOMPARE(shown, rows);
        QVERIFY(!popup->leftButtonVisible());
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(popup);
        QCOMPARE(topName(), QStringLiteral("AUK_90001A"));
    }

    void indicatorCalloutsStayOnTheScreen_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<int>("brand");
        QTest::newRow("panel") << 0 << 0;
        QTest::newRow("Saltmarsh") << 0 << 1;
        QTest::newRow("repeater") << 2 << 0;
    }

    // Every English callout, as its label lays it out, keeps clear of the
    // screen's edges.
    void indicatorCalloutsStayOnTheScreen()
    {
        QFETCH(int, guiMode);
        QFETCH(int, brand);
        constexpr int Margin = 4;
        // The widths have to be those of the real words; the keys shown without a translation are
        // longer or shorter.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        setGuiModeAndBrand(guiMode, brand);
        AUK_30083 page;
        // Only the left and right edges move in. On a page 640 pixels wide a text has to lie
        // within columns 4 to 635, and its height isn't checked.
        const QRect screen = page.rect().adjusted(Margin, 0, -Margin, 0);
        for (const QLabel *label : page.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^label_\\d+$")))) {
            if (!label->isVisibleTo(&page))
                continue;
            // The text is laid out in the label's own rectangle with its font, alignment and
            // wrapping. A single word wider than the label can't be wrapped and makes the result
            // reach past the label, which the label's geometry alone would not show.
            const QRect text = QFontMetrics(label->font()).boundingRect(
                label->geometry(), int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(text.left() >= screen.left() && text.right() <= screen.right(),
                     qPrintable(QStringLiteral("%1 \"%2\" spans %3 to %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(text.left())
                                    .arg(text.right())));
        }
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // A failed comparison inside the lambda leaves only the lambda, so the test is marked as
        // failed but the remaining pages are still drawn. The events are run first so that pending
        // layout work is done before the picture is taken.
        const auto shoot = [](QWidget *page, const QString &name) {
            QCoreApplication::processEvents();
            QCOMPARE(WidgetShot::textProblems(page), QString());
            VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
        };
        // The page is shown on the stack as a user would see it, and popping it again leaves the
        // base page for the next one.
        const auto shootPage = [&shoot](Page *page, const QString &name) {
            PageStack::instance()->push(page);
            shoot(page, name);
            PageStack::instance()->pop();
        };
        shootPage(new AUK_30079, QStringLiteral("AUK_30079"));
        // Comes between two menus built from the same class: the first lacks the manuals button,
        // the second has it.
        logOn(11);
        shootPage(new AUK_30079, QStringLiteral("AUK_30079_engineer"));
        shootPage(new AUK_30119, QStringLiteral("AUK_30119"));
        setGuiModeAndBrand(0, 1);
        shootPage(new AUK_30083, QStringLiteral("AUK_30083_saltmarsh"));
        shootPage(new AUK_30119, QStringLiteral("AUK_30119_saltmarsh"));
        setGuiModeAndBrand(2, 0);
        shootPage(new AUK_30083, QStringLiteral("AUK_30083_repeater"));
        shootPage(new AUK_40050, QStringLiteral("AUK_40050_mode2"));
        setGuiModeAndBrand(0, 0);
        shootPage(new AUK_30083, QStringLiteral("AUK_30083"));
        shootPage(new AUK_40050, QStringLiteral("AUK_40050_mode0"));
        // The language page opens at the override in force, so its line shows language 4 in the
        // picture instead of the default.
        Translator::instance()->setPendingLanguage(4);
        shootPage(new AUK_30122, QStringLiteral("AUK_30122"));
        Translator::instance()->setPendingLanguage(0);
        {
            DemoFolder folder;
            QVERIFY(folder.isValid());
            // While the folder lives, relative paths lead into the temporary tree. The sample is
            // therefore read through buildResources(), and the relative path below is where the
            // copy goes.
            QFile sample(ArtworkDir::buildResources() + QStringLiteral("/zonemaps/zone1/zone1_ground_floor.png"));
            QVERIFY(sample.open(QIODevice::ReadOnly));
            QFile copy(QStringLiteral("../resources/zonemaps/zone1/zone1_ground_floor.png"));
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(sample.readAll()) > 0);
            // The file object is still alive while the page is built, so it is closed here to get
            // the buffered bytes to disk before the page reads them.
            copy.close();
            shootPage(new AUK_30098, QStringLiteral("AUK_30098"));
        }
    }
};

// Supplies main() with the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(tst_HelpScreens)
#include "tst_helpscreens.moc"
