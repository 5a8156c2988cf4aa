/*
 * Runs a timed test of the display, the LEDs and the buzzer while a popup lists the state of each.
 * showStarted pushes the popup and starts the run only if the stack accepts it. From then on a
 * single-shot timer drives goToNextState, which acts on m_step, starts that step's wait and moves
 * on. For the display part m_testScreen covers the page stack in white, then black. Cancel, the
 * last step and deletion all go through endTest, which stops the timer and switches both test
 * modes off.
 */
#include "screens/popups/AUK_40003.h"

#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QFrame>
#include <QLabel>

namespace {

// GUI modes with the panel link; the repeaters have nobody to tell.
constexpr int LastLinkedGuiMode = 1;

// How long each step lasts: the display's three, the LEDs', the buzzer's,
// and how long the finished test stays up.
constexpr int StepMs[] = {1000, 1000, 1000, 3090, 3000, 10000};

// The values index StepMs, so both must keep the same order. TestClosed has no length there: its
// step returns before the timer is started.
enum Step : int {
    DisplayStarts,
    ScreenWhite,
    ScreenBlack,
    LedsTested,
    BuzzerTested,
    TestFinished,
    TestClosed,
};

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setFont(font);
    return label;
}

void makeLine(QWidget *parent, const char *name, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(135, y, 370, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, PaletteRepository::midGrey());
    line->setPalette(palette);
}

// Sets both modes together, so the step that turns one on also turns the other off.
void setTestModes(bool leds, bool buzzer)
{
    // A popup deleted at shut-down may outlive the engine state.
    if (SystemState *state = SystemState::existingInstance()) {
        state->ledFlasher().testmodeLED(leds);
        state->ledFlasher().testmodeBuzzer(buzzer);
    }
}

} // namespace

// Each test has its name on the left and its status on the right. The rows are 50 apart, each 8
// below its line: the line at 124 has its labels at 132, the one at 174 at 182.
struct AUK_40003::Form
{
    explicit Form(QWidget *popup)
    {
        const QFont normal = FontRepository::instance()->normal15();
        const Qt::Alignment item = Qt::AlignLeft | Qt::AlignVCenter;
        const Qt::Alignment status = Qt::AlignRight | Qt::AlignVCenter;
        testTitle = makeLabel(popup, "testTitle", QRect(169, 66, 300, 50), Qt::AlignCenter,
                              FontRepository::instance()->bold15());
        makeLine(popup, "line_1", 124);
        testDisplayLabel = makeLabel(popup, "testDisplayLabel", QRect(140, 132, 200, 50), item, normal);
        testDisplayStatus = makeLabel(popup, "testDisplayStatus", QRect(355, 132, 145, 50), status, normal);
        makeLine(popup, "line_2", 174);
        testLEDsLabel = makeLabel(popup, "testLEDsLabel", QRect(140, 182, 200, 50), item, normal);
        testLEDsStatus = makeLabel(popup, "testLEDsStatus", QRect(355, 182, 145, 50), status, normal);
        makeLine(popup, "line_3", 224);
        testBuzzerLabel = makeLabel(popup, "testBuzzerLabel", QRect(140, 232, 200, 50), item, normal);
        testBuzzerStatus = makeLabel(popup, "testBuzzerStatus", QRect(355, 232, 145, 50), status, normal);
        makeLine(popup, "line_4", 274);
    }

    QLabel *testTitle;
    QLabel *testDisplayLabel;
    QLabel *testDisplayStatus;
    QLabel *testLEDsLabel;
    QLabel *testLEDsStatus;
    QLabel *testBuzzerLabel;
    QLabel *testBuzzerStatus;
};

AUK_40003::AUK_40003(QWidget *parent)
    : AUK_20002(parent)
    , m_ui(new Form(this))
    , m_stepTimer(SC_Timer::create(this))
    , m_testScreen(new QWidget)
{
    setObjectName(QStringLiteral("AUK_40003"));
    setTitle(tr("_GUI_TEST_POPUPTITLE"));
    setPopupIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80071_paneltst_smll_white_popup.png")));
    setLeftButtonVisible(false);
    setRightButtonTextById(CancelPopupKeyId);
    m_ui->testTitle->setText(tr("_GUI_TEST_PROGRESS_POPUPSUBTITLE"));
    m_ui->testDisplayLabel->setText(tr("_TESTING_DISPLAY_POPUPITEM"));
    m_ui->testLEDsLabel->setText(tr("_TESTING_LEDS_POPUPITEM"));
    m_ui->testBuzzerLabel->setText(tr("_TESTING_BUZZER_POPUPITEM"));
    for (QLabel *status : {m_ui->testDisplayStatus, m_ui->testLEDsStatus, m_ui->testBuzzerStatus})
        status->setText(tr("_PENDING_POPUPSTATUS"));

    // Black and white sit in two palette roles, so the later turn to black needs only another
    // background role. A plain child widget paints no background of its own unless auto-fill is
    // on.
    m_testScreen->setObjectName(QStringLiteral("testScreen"));
    m_testScreen->setGeometry(0, 0, 640, 480);
    QPalette palette = m_testScreen->palette();
    palette.setBrush(QPalette::Base, QColor(255, 255, 255));
    palette.setBrush(QPalette::AlternateBase, QColor(0, 0, 0));
    m_testScreen->setPalette(palette);
    m_testScreen->setAutoFillBackground(true);
    m_testScreen->setBackgroundRole(QPalette::Base);

    // Single-shot because the steps differ in length and each one starts the wait for the next.
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &SC_Timer::timeout, this, &AUK_40003::goToNextState);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40003::closePopup);
}

AUK_40003::~AUK_40003()
{
    // The popup may be deleted in the middle of a test, and the LEDs or the buzzer would then be
    // left in test mode.
    endTest();
    // Made without a parent, the test screen gets the page stack as one only at the white step. If
    // the popup goes before that, nothing else would delete it.
    delete m_testScreen;
    delete m_ui;
}

void AUK_40003::showStarted()
{
    auto *popup = new AUK_40003;
    if (PageStack::instance()->push(popup))
        popup->startTest();
}

void AUK_40003::startTest()
{
    m_step = DisplayStarts;
    goToNextState();
}

// Carries out the step in m_step, then waits that step's length and advances. Counted from the
// start, the screen turns white at 1000 ms and black at 2000, the LEDs run from 3000 and the
// buzzer from 6090, the finished test shows from 9090, and the popup closes itself at 19090 unless
// it is closed sooner.
void AUK_40003::goToNextState()
{
    switch (m_step) {
    case DisplayStarts:
        m_ui->testDisplayStatus->setText(tr("_IN_PROGRESS_POPUPSTATUS"));
        break;
    case ScreenWhite:
        // Changing the parent hides a widget, so show has to come after it. Raising it puts it
        // above the stack's other child widgets.
        m_testScreen->setParent(PageStack::instance());
        m_testScreen->move(0, 0);
        m_testScreen->show();
        m_testScreen->raise();
        break;
    case ScreenBlack:
        m_testScreen->setBackgroundRole(QPalette::AlternateBase);
        break;
    case LedsTested:
        // The test screen goes away first, so that the popup's status texts can be seen for the
        // rest of the test.
        m_testScreen->hide();
        m_ui->testDisplayStatus->setText(tr("_COMPLETE_POPUPSTATUS"));
        m_ui->testLEDsStatus->setText(tr("_IN_PROGRESS_POPUPSTATUS"));
        setTestModes(true, false);
        break;
    case BuzzerTested:
        m_ui->testLEDsStatus->setText(tr("_COMPLETE_POPUPSTATUS"));
        m_ui->testBuzzerStatus->setText(tr("_IN_PROGRESS_POPUPSTATUS"));
        setTestModes(false, true);
        break;
    case TestFinished:
        setTestModes(false, false);
        m_ui->testBuzzerStatus->setText(tr("_COMPLETE_POPUPSTATUS"));
        // Only the key's text changes: it still leads to closePopup, as Cancel did.
        setRightButtonTextById(ClosePopupKeyId);
        break;
    case TestClosed:
        closePopup();
        return;
    default:
        return;
    }
    m_stepTimer->start(StepMs[m_step]);
    ++m_step;
}

// The popup leaves by itself, never by taking the top page: it closes on
// its own while a fire screen may stand over it.
void AUK_40003::closePopup()
{
    endTest();
    if (SystemState::instance()->guiMode() <= LastLinkedGuiMode)
        SyncClient::instance()->selfTest(true);
    PageStack::instance()->remove(this);
}

// A normal close runs this twice, from closePopup and again from the destructor, so it has to bear
// repeating.
void AUK_40003::endTest()
{
    m_stepTimer->stop();
    setTestModes(false, false);
}
