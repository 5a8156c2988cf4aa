/*
 * Brings the engine up to date with the controller's site, one step at a time: connect, configure,
 * compare signatures, send the pages that differ, then declare the sync complete. Received
 * messages and acknowledgements drive it, and each counts only in the step that waits for it. All
 * steps share one timeout, which enter() restarts. A run ends in finished(), with true only when
 * the engine acknowledges the completion with status 0.
 */
#include "SyncSession.h"

#include "Controller.h"
#include "StatusPages.h"
#include "SyncPage.h"

namespace {

constexpr quint8 AllPanels = 255;
constexpr int ReSyncRequest = 14;

// Indexed by the step's value, so the names must stay in the order of the Step enumeration.
const char *const StepNames[] = {"idle", "connection", "engine-configuration", "signatures", "pages", "complete"};

// Panel in the high byte, page in the low one: panel 2, page 5 gives 0x0205. The signatures are
// stored and looked up under the same key.
quint16 pageKey(quint8 panel, quint8 page)
{
    return quint16(panel << 8 | page);
}

} // namespace

SyncSession::SyncSession(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    // Single shot, because one expiry already ends the run through fail().
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(StepTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { fail(QStringLiteral("no answer")); });
    connect(&m_controller, &Controller::received, this, &SyncSession::onReceived);
    connect(&m_controller, &Controller::acknowledged, this, &SyncSession::onAcknowledged);
    // A controller synchronises the engine again on every connection it
    // makes by itself: after the engine went away, after its own restart
    // and after a reconnect.
    connect(&m_controller, &Controller::reconnected, this, &SyncSession::start);
    // Outside a run a lost link is no failure of the sync and goes unreported here.
    connect(&m_controller, &Controller::disconnected, this, [this] {
        if (isRunning())
            fail(QStringLiteral("link lost"));
    });
}

void SyncSession::start()
{
    // Nothing would answer: waiting for an answer would only hide that.
    if (!m_controller.isConnected()) {
        emit reported(QStringLiteral("sync failed step=connection not connected to the engine at %1")
                          .arg(m_controller.linkAddress()));
        emit finished(false);
        return;
    }
    // Everything an earlier run left behind is cleared before the first request, so that an old
    // answer or awaited sequence number cannot count for this run.
    m_configurationAnswer.reset();
    m_reSyncRequested = false;
    m_answers.clear();
    m_pagesToSend.clear();
    m_pagesSent = 0;
    m_pagesAwaited.clear();
    m_totalClock.start();
    m_totalBytesFrom = m_controller.bytesSent();
    // The step is entered before its request is sent, here and in the later steps, so that the
    // request's bytes fall into that step's timing.
    enter(Connecting);
    m_controller.sendConnectionRequest();
}

// The one place where the step changes. It first reports the timing of the step being left, which
// needs the old step, clock and byte count, and then starts them anew. The timeout covers a whole
// step: acknowledged pages do not extend it, so all the pages of Updating share one interval.
void SyncSession::enter(Step step)
{
    if (m_step != Idle)
        reportTiming(StepNames[m_step], m_step == Updating ? m_pagesSent : 0, m_stepBytesFrom, m_stepClock);
    m_step = step;
    m_stepClock.start();
    m_stepBytesFrom = m_controller.bytesSent();
    if (step == Idle)
        m_timeout.stop();
    else
        m_timeout.start();
}

void SyncSession::fail(const QString &reason)
{
    // The report comes first because enter() overwrites the step it names. The session is idle
    // again before finished() goes out, so a listener finds it no longer running.
    emit reported(QStringLiteral("sync failed step=%1 %2").arg(QLatin1String(StepNames[m_step]), reason));
    enter(Idle);
    emit finished(false);
}

// A message that does not fit the current step is ignored, so a late or repeated answer cannot
// move the session on twice.
void SyncSession::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &)
{
    if (m_step == Connecting && kind == QLatin1String("connection-response")) {
        enter(Configuring);
        m_controller.sendEngineConfiguration();
    } else if (m_step == Configuring && kind == QLatin1String("eventlog-ack")
               && fields.value(QStringLiteral("type")).toInt() == ReSyncRequest) {
        m_reSyncRequested = true;
        emit reported(QStringLiteral("sync eventlog-resync requested"));
        configured();
    } else if (m_step == ComparingSignatures && kind == QLatin1String("signature-transfer-reply")) {
        const std::optional<SignatureList> held = parseSignatureGroups(
            fields.value(QStringLiteral("panels")).toInt(), fields.value(QStringLiteral("trailing")).toByteArray());
        // A damaged list ends the run; taking it for an empty one would send every page again.
        if (!held) {
            fail(QStringLiteral("signature groups do not parse"));
            return;
        }
        sendDifferingPages(*held);
    }
}

void SyncSession::onAcknowledged(quint8 sequence, const QString &label, int answer)
{
    if (m_step == Configuring && label == QLatin1String("engine-configuration")) {
        // The status is reported but not judged: another value than 0 still lets the sync go on.
        m_configurationAnswer = answer;
        emit reported(QStringLiteral("sync engine-configuration status=%1").arg(answer));
        // The re-sync request may come before or after this acknowledgement, so both places call
        // configured() and the later one moves on.
        configured();
    } else if (m_step == Updating && m_pagesAwaited.remove(sequence)) {
        // Pages are counted by the status the engine gave them. One with a status other than 0 is
        // counted like the rest and not sent again.
        ++m_answers[answer];
        // The window is refilled before it is tested: if it is still empty then, no page is left
        // to send and all are acknowledged.
        sendNextPages();
        if (m_pagesAwaited.isEmpty())
            complete();
    } else if (m_step == Completing && label == QLatin1String("sync-complete")) {
        // Going idle first puts the timing line of the last step ahead of the total.
        enter(Idle);
        reportTiming("total", m_pagesSent, m_totalBytesFrom, m_totalClock);
        emit reported(QStringLiteral("sync done status=%1").arg(answer));
        emit finished(answer == 0);
    }
}

// The engine answers the configuration and asks for the event log again;
// the signatures are asked for once both arrived.
void SyncSession::configured()
{
    // Tests whether an answer arrived, not its value, so status 0 counts as well.
    if (!m_configurationAnswer || !m_reSyncRequested)
        return;
    enter(ComparingSignatures);
    QByteArray request = LkSpeakCodec::writePayload(
        *LkSpeakCodec::kindNamed(QStringLiteral("signature-transfer-request")), {{"panel", AllPanels}});
    m_controller.sendRequest(SyncPage::SupportFunction, request, false, QString());
}

// Sends just the parts whose signature the engine lacks or holds differently. Pages the engine
// holds but the site does not have are left alone; they only show in the held count.
void SyncSession::sendDifferingPages(const SignatureList &held)
{
    const Site &site = m_controller.site();
    const QVector<QByteArray> pages = m_controller.sitePages() + StatusPages::payloads(site.status);
    QVector<QByteArray> differing;
    for (const QByteArray &payload : pages) {
        const std::optional<SyncPage::Identity> page = SyncPage::identify(payload);
        if (!page)
            continue;
        // A page the engine does not know gives an empty list, so all its parts are sent.
        const QVector<quint32> stored = held.value(pageKey(page->panel, page->page));
        // A part's number is its position in the list: with two signatures stored, parts 0 and 1
        // are compared and part 2 is new.
        if (page->part >= stored.size() || stored.at(page->part) != page->signature)
            differing.append(payload);
    }
    int partsHeld = 0;
    for (const QVector<quint32> &signatures : held)
        partsHeld += signatures.size();
    emit reported(QStringLiteral("sync signatures held=%1 sending=%2 of %3")
                      .arg(partsHeld)
                      .arg(differing.size())
                      .arg(pages.size()));
    // With nothing to send no acknowledgement would ever come to end the Updating step, so it is
    // skipped.
    if (differing.isEmpty()) {
        complete();
        return;
    }
    enter(Updating);
    m_pagesToSend = differing;
    sendNextPages();
}

// The next pages go out as acknowledgements come back, so that no more
// than a window of them is ever awaited.
void SyncSession::sendNextPages()
{
    // m_pagesSent is both the count of pages sent and the index of the next one. Each page is
    // awaited under the sequence number sendPage() returns, which onAcknowledged() removes. With a
    // window of 4 and 10 pages, four go out at once and each acknowledgement releases one more
    // until the tenth.
    while (m_pagesAwaited.size() < PagesInFlight && m_pagesSent < m_pagesToSend.size())
        m_pagesAwaited.insert(m_controller.sendPage(m_pagesToSend.at(m_pagesSent++)));
}

void SyncSession::reportTiming(const char *phase, int pages, qint64 bytesFrom, const QElapsedTimer &clock)
{
    emit reported(QStringLiteral("sync timing phase=%1 pages=%2 bytes=%3 seconds=%4")
                      .arg(QLatin1String(phase))
                      .arg(pages)
                      .arg(m_controller.bytesSent() - bytesFrom)
                      .arg(double(clock.nsecsElapsed()) / 1e9, 0, 'f', 4));
}

void SyncSession::complete()
{
    // Empty when no page had to be sent; the line is then left out.
    if (!m_answers.isEmpty()) {
        QStringList answers;
        for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it)
            answers << QStringLiteral("status%1=%2").arg(it.key()).arg(it.value());
        // Sorted as text to give the line a fixed order, which puts status10 before status2.
        answers.sort();
        emit reported(QStringLiteral("sync pages-acknowledged %1").arg(answers.join(QLatin1Char(' '))));
    }
    // A controller tells every connection what stands, whatever the
    // engine kept from before: a fire re-sent, and its LEDs.
    m_controller.sendStandingState();
    // Entered after the standing state is sent, whose bytes thus still count for the step before.
    enter(Completing);
    const QByteArray key = m_controller.site().connectionKey;
    m_controller.sendRequest(SyncPage::SupportFunction,
                             LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("sync-complete")),
                                                        {{"keyLength", key.size()}, {"key", key}}),
                             true, QStringLiteral("sync-complete"));
}

// Reads, for each panel, its number and a count of pages, then for each page its number, a count
// of signatures and the signatures, four bytes each with the highest first. For one panel the
// bytes 02 01 05 01 00 00 00 2A give panel 2, page 5 the single signature 42. No panels and no
// bytes give an empty list, which is valid.
std::optional<SyncSession::SignatureList> SyncSession::parseSignatureGroups(int panels, const QByteArray &groups)
{
    SignatureList held;
    int at = 0;
    // Takes the next byte and moves on, or returns false at the end of the data.
    const auto byte = [&](int &value) {
        if (at >= groups.size())
            return false;
        value = quint8(groups.at(at++));
        return true;
    };
    for (int p = 0; p < panels; ++p) {
        int panel = 0;
        int pages = 0;
        if (!byte(panel) || !byte(pages))
            return std::nullopt;
        for (int g = 0; g < pages; ++g) {
            int page = 0;
            int count = 0;
            // The room for all signatures of the page is checked here, so the loop below can read
            // without further tests.
            if (!byte(page) || !byte(count) || groups.size() - at < count * 4)
                return std::nullopt;
            QVector<quint32> &signatures = held[pageKey(quint8(panel), quint8(page))];
            // Each byte goes through quint8 first; a signed char of 0x80 or more would otherwise
            // spread its sign over the higher bits.
            for (int i = 0; i < count; ++i, at += 4)
                signatures.append(quint32(quint8(groups.at(at))) << 24 | quint32(quint8(groups.at(at + 1))) << 16
                                  | quint32(quint8(groups.at(at + 2))) << 8 | quint8(groups.at(at + 3)));
        }
    }
    // Bytes left over mean that the counts and the data disagree, so the whole list is refused.
    if (at != groups.size())
        return std::nullopt;
    return held;
}
