/*
 * Sends disablements or enablements and counts the controller's answers until the operator can
 * close the popup. Each sendPoints() keeps its list, adds it to the pending total and hands it to
 * the sender; SyncClient then reports every request sent and every reply, and the two are matched
 * by sequence byte. Points the controller defers bring up OK, which sends the kept lists again.
 * When nothing is pending, Cancel becomes Close, which may first wait for the owner to refresh.
 * Below the counting connection level no replies are awaited and the points count as done at once.
 */
#include "screens/popups/AUK_40062.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/DisablementSender.h"
#include "session/PageStack.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

// Below this connection level the controller does not answer disablements.
constexpr int CountingConnectionLevel = 5;

QLabel *requestLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(FontRepository::instance()->normal15());
    return label;
}

void addCountLine(QWidget *parent, int number, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line_%1").arg(number));
    line->setGeometry(135, y, 370, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
}

QString fourDigits(int value)
{
    // Four is a minimum width: 7 reads 0007, while 12345 is shown in full.
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

// A count never goes below nothing, whatever the controller answers.
int minus(int total, int count)
{
    return std::max(total - count, 0);
}

} // namespace

AUK_40062::AUK_40062(int function, bool popScreen, QObject *owner, QWidget *parent)
    : AUK_20002(parent)
    , m_owner(owner)
    , m_function(function)
    , m_sender(new DisablementSender)
    , m_popScreen(popScreen)
{
    setObjectName(QStringLiteral("AUK_40062"));
    resize(640, 414);
    const QString zero = fourDigits(0);
    requestLabel(this, "pendingText", QRect(184, 59, 210, 32), tr("_PENDING_210_32_INFOTEXTSTYLE"));
    m_pendingCount = requestLabel(this, "pendingCount", QRect(407, 59, 70, 32), zero);
    addCountLine(this, 1, 87);
    m_completeText = requestLabel(this, "completeText", QRect(184, 99, 210, 32), QString());
    m_completeCount = requestLabel(this, "completeCount", QRect(407, 99, 70, 32), zero);
    addCountLine(this, 2, 127);
    requestLabel(this, "deferredPendingText", QRect(184, 139, 210, 32), tr("_DEFERRED_PENDING_210_32_INFOTEXTSTYLE"));
    m_deferredPendingCount = requestLabel(this, "deferredPendingCount", QRect(407, 139, 70, 32), zero);
    addCountLine(this, 3, 167);
    requestLabel(this, "deferredText", QRect(184, 179, 210, 32), tr("_DEFERRED_210_32_INFOTEXTSTYLE"));
    m_deferredCount = requestLabel(this, "deferredCount", QRect(407, 179, 70, 32), zero);
    addCountLine(this, 4, 207);
    m_deferredAdviceText = requestLabel(this, "deferredAdviceText", QRect(140, 216, 365, 110), QString());
    m_deferredAdviceText->setAlignment(Qt::AlignCenter);
    m_deferredAdviceText->setWordWrap(true);
    // Lies across the deferred-pending row, which is harmless while its text is empty;
    // CloseClicked() hides that row before it fills the label.
    m_waitingLabel = requestLabel(this, "waitingLabel", QRect(130, 130, 370, 40), QString());
    m_waitingLabel->setAlignment(Qt::AlignCenter);
    m_waitingLabel->setWordWrap(true);

    // Every function except enabling gets the disabling texts. The advice starts as the "none"
    // text and stays until a reply or countAtOnce() replaces or hides it.
    if (m_function != DISABLEMENT_ENABLE) {
        setTitle(tr("_DISABLE_ON_POPUPTITLE"));
        m_completeText->setText(tr("_DISABLED_210_32_INFOTEXTSTYLE"));
        m_deferredAdviceText->setText(tr("_NONE_DISABLED_365_110_INFOTEXT"));
    } else {
        setTitle(QCoreApplication::translate("BasePopup", "_DISABLE_OFF_POPUPTITLE"));
        m_completeText->setText(tr("_ENABLED_210_32_INFOTEXTSTYLE"));
        m_deferredAdviceText->setText(tr("_NONE_ENABLED_365_110_INFOTEXT"));
    }
    // OK appears only once a reply reports deferred points.
    setLeftButtonVisible(false);
    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40062::Ok);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40062::Cancel);
    // Below the counting level neither signal is connected, so the totals change only through
    // countAtOnce().
    if (countsReplies()) {
        connect(SyncClient::instance(), &SyncClient::disablementSent, this, &AUK_40062::disableRequestSent);
        connect(SyncClient::instance(), &SyncClient::PointCommandReply, this, &AUK_40062::pointCommandReply);
    }
    // The owner's screen class lives on a floor above: its refresh signal is
    // found by name. An owner without it still ends the wait by going away
    // or by the time-out.
    if (m_owner && !connect(m_owner.data(), SIGNAL(disablementsRefreshed()), this, SLOT(ownerRefreshed())))
        qWarning() << "AUK_40062::AUK_40062 the owner" << m_owner->metaObject()->className()
                   << "reports no refresh; Close waits for the time-out";
}

AUK_40062::~AUK_40062()
{
    if (m_sender)
        m_sender->release();
}

// Both overloads work alike. The screen is noted and the points are added to the pending total
// before the sender runs, so a reply finds the total already raised. countAtOnce() comes last and
// acts only where addPending() did not. The direction and the list are kept for Ok().
void AUK_40062::sendPoints(int direction, const SC_PointsIndividual &points)
{
    noteScreen();
    m_direction = direction;
    m_sentIndividualLists.append(points);
    addPending(points.count());
    m_sender->send(quint8(m_direction), DisablementFunctionID(m_function), points);
    countAtOnce(points.count());
}

void AUK_40062::sendPoints(int direction, const SC_PointsWildCard &points)
{
    noteScreen();
    m_direction = direction;
    m_sentWildCardLists.append(points);
    addPending(points.count());
    m_sender->send(quint8(m_direction), DisablementFunctionID(m_function), points);
    countAtOnce(points.count());
}

// The operator takes the deferred option: every list goes again, for the
// points the controller put off.
void AUK_40062::Ok()
{
    // The advice and the key go first, so the lists are not sent twice by a second press. A reply
    // to a deferred request does not bring the key back.
    m_deferredAdviceText->hide();
    setLeftButtonVisible(false);
    for (const SC_PointsIndividual &points : qAsConst(m_sentIndividualLists))
        m_sender->send(quint8(m_direction), DISABLEMENT_DEFERRED_2, points);
    for (const SC_PointsWildCard &points : qAsConst(m_sentWildCardLists))
        m_sender->send(quint8(m_direction), DISABLEMENT_DEFERRED_2, points);
}

// The owner is to show the enabled points before the popup goes: only the
// waiting text stays, and no key.
void AUK_40062::CloseClicked()
{
    // A second press during the wait must not start another timer.
    if (m_waiting)
        return;
    // Has to be set before any call of endWait(), which does nothing unless a wait is on.
    m_waiting = true;
    static const char *const counting[] = {"line_1",
                                           "line_2",
                                           "line_4",
                                           "pendingText",
                                           "pendingCount",
                                           "completeText",
                                           "completeCount",
                                           "deferredPendingText",
                                           "deferredPendingCount",
                                           "deferredText",
                                           "deferredCount",
                                           "deferredAdviceText"};
    for (const char *name : counting) {
        if (QWidget *child = findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            child->hide();
    }
    setRightButtonVisible(false);
    m_waitingLabel->setText(tr("_WAIT_FOR_ENABLING_POPUPTEXT2INFO"));
    if (!m_owner || m_ownerHasRefreshed) {
        endWait();
        return;
    }
    // From here the wait has three possible ends: the owner's refresh, its destruction, or the
    // time-out. Whichever comes first calls endWait().
    connect(m_owner.data(), &QObject::destroyed, this, &AUK_40062::endWait);
    m_ownerWait = SC_Timer::create(this);
    m_ownerWait->setSingleShot(true);
    connect(m_ownerWait, &SC_Timer::timeout, this, &AUK_40062::endWait);
    m_ownerWait->start(OwnerWaitMilliseconds);
}

// A refresh before Close counts too: the list already shows the points.
void AUK_40062::ownerRefreshed()
{
    m_ownerHasRefreshed = true;
    if (m_waiting)
        endWait();
}

// Ends the wait once. The popup may have left the stack meanwhile (the
// stack unwound with its owner); then it pops nothing.
void AUK_40062::endWait()
{
    if (!m_waiting)
        return;
    // Cleared before anything else, so that a later end of the same wait returns at the top.
    m_waiting = false;
    m_ownerHasRefreshed = false;
    if (m_ownerWait)
        m_ownerWait->stop();
    // Drops every connection from the owner to this popup, the refresh and the destruction alike.
    if (m_owner)
        disconnect(m_owner.data(), nullptr, this, nullptr);
    if (PageStack::instance()->isTop(this))
        Close();
}

void AUK_40062::noteScreen()
{
    // Only the first send notes the page beneath; later sends keep it. Without popScreen it stays
    // null, and Close() then removes the popup alone.
    if (m_popScreen && !m_screen)
        m_screen = PageStack::instance()->pageUnder(this);
}

void AUK_40062::Cancel()
{
    // Only the popup goes: the screen beneath stays, and requests already sent are not called
    // back.
    PageStack::instance()->remove(this);
}

// A screen that a fire took away meanwhile is gone already: the page this
// popup came back over stays.
void AUK_40062::Close()
{
    PageStack *stack = PageStack::instance();
    // Copied to a local because removing the popup may destroy it and its members. The pointer is
    // guarded, so it reads null if the screen is destroyed in the meantime.
    const QPointer<Page> screen = m_screen;
    stack->remove(this);
    if (screen)
        stack->remove(screen);
}

void AUK_40062::disableRequestSent(quint8 sequence, quint16 points, DisablementFunctionID function)
{
    // A sequence byte has only 256 values and can come round again before its first reply. The
    // queue keeps such requests in order: if 20 points and then 5 went out under byte 7, the first
    // reply settles the 20.
    m_sentRequests[sequence].enqueue(SentRequest{points, function});
}

// Each recorded chunk is answered once: a repeated reply finds nothing left
// to count under its byte.
void AUK_40062::pointCommandReply(quint8 sequence, quint16, quint16 completed, quint16 deferred)
{
    // A reply to a request that was not recorded here is ignored.
    const auto found = m_sentRequests.find(sequence);
    if (found == m_sentRequests.end())
        return;
    // Taken by value, since the entry it came from may be erased next.
    const SentRequest request = found.value().dequeue();
    // An emptied queue must not stay in the map: a repeated reply would find it and dequeue from
    // nothing.
    if (found.value().isEmpty())
        m_sentRequests.erase(found);
    switch (request.function) {
    case DISABLEMENT_ENABLE:
    case DISABLEMENT_DISABLE:
        // The whole request leaves the pending total, whatever its reply says. With 30 points
        // sent, 25 completed and 5 deferred, pending falls to 0, complete rises to 25 and deferred
        // pending to 5, so OK is offered and Close has to wait.
        m_pendingTotal = minus(m_pendingTotal, request.points);
        m_completeTotal += completed;
        m_deferredPendingTotal += deferred;
        if (m_deferredPendingTotal != 0) {
            m_deferredAdviceText->setText(tr("_DEFERRED_OPTIONS_365_110_INFOTEXT"));
            m_deferredAdviceText->show();
            setLeftButtonTextById(OkPopupKeyId);
            // Offered as soon as one reply defers points, even while other requests are still
            // pending.
            setLeftButtonVisible(true);
        } else if (m_completeTotal != 0) {
            // Something was done and nothing is put off, so the "none" text no longer holds. If
            // both totals are zero it stays.
            m_deferredAdviceText->hide();
        }
        break;
    case DISABLEMENT_DEFERRED_1:
    case DISABLEMENT_DEFERRED_2:
        // Points move from deferred pending to deferred as they complete. Continuing the example,
        // a reply with 5 completed brings 5 down to 0, and the check after the switch then offers
        // Close.
        m_deferredPendingTotal = minus(m_deferredPendingTotal, completed);
        m_deferredTotal += completed;
        if (m_deferredTotal != 0) {
            m_deferredAdviceText->setText(tr("_DEFERRED_COMPLETE_365_110_INFOTEXT"));
            m_deferredAdviceText->show();
        }
        break;
    default:
        break;
    }
    showCounts();
    // Deferred points hold Close back just as pending ones do; until both totals are zero the
    // right key remains Cancel.
    if (m_pendingTotal == 0 && m_deferredPendingTotal == 0)
        switchToClose();
}

bool AUK_40062::countsReplies()
{
    // Level 5 itself counts replies; at 4 the points are taken as done when sent.
    return TeskGlobalConfig::instance()->getConnectionNodeNumber() >= CountingConnectionLevel;
}

void AUK_40062::addPending(int points)
{
    if (!countsReplies())
        return;
    m_pendingTotal += points;
    showCounts();
}

// No reply will come: the points count as done when they are sent.
void AUK_40062::countAtOnce(int points)
{
    if (countsReplies())
        return;
    m_completeTotal += points;
    showCounts();
    // The "none" text would contradict the count just shown.
    m_deferredAdviceText->hide();
    switchToClose();
}

void AUK_40062::showCounts()
{
    m_pendingCount->setText(fourDigits(m_pendingTotal));
    m_completeCount->setText(fourDigits(m_completeTotal));
    m_deferredPendingCount->setText(fourDigits(m_deferredPendingTotal));
    m_deferredCount->setText(fourDigits(m_deferredTotal));
}

void AUK_40062::switchToClose()
{
    // Set on every call, while the connections below change only once. Connecting again would make
    // one press run the closing slot twice.
    setRightButtonTextById(ClosePopupKeyId);
    if (m_closeSwitched)
        return;
    m_closeSwitched = true;
    disconnect(this, &BasePopup::rightButtonClicked, this, &AUK_40062::Cancel);
    // Waiting makes sense only with an owner to refresh and replies that were counted; otherwise
    // the key closes directly.
    if (m_owner && countsReplies())
        connect(this, &BasePopup::rightButtonClicked, this, &AUK_40062::CloseClicked);
    else
        connect(this, &BasePopup::rightButtonClicked, this, &AUK_40062::Close);
}
