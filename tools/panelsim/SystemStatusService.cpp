/*
 * Turns console commands and the engine's loop scan requests into status pages that go out through
 * the controller, with lines reporting the outcome. A command's panel and loop are looked up in
 * the site first, so a wrong name ends in an error line and no page. Scans take two ways: loopscan
 * parses its arguments and sends the result at once, while scanresult stores them until the engine
 * asks for that loop, when they are parsed again. The isolators and ethernet commands edit the
 * site before they build their page, so the page shows the new state.
 */
#include "SystemStatusService.h"

#include "AddressList.h"
#include "CommandInterpreter.h"
#include "Controller.h"
#include "LkSpeakCodec.h"
#include "LoopScan.h"
#include "PointStatePages.h"
#include "ServicePages.h"

namespace {

// The channel kind of a loop. A loop's points are found under this kind, channel number 0 and the
// loop's number as the channel address.
constexpr quint8 LoopKind = 12;
// Page 31 names nodes 0 to 253.
constexpr int EthernetNodes = 254;
// The value of a gui-command's command field that asks for a loop scan.
constexpr int LoopScanCommand = 6;
const QString LoopScanUsage = QStringLiteral("loopscan <panel> <loop> ...");
const QString ScanResultUsage = QStringLiteral("scanresult <panel> <loop> ...");

// Lists the indexes of the set bits in ascending order: bits 1, 2 and 5 give "1,2,5". Ranges are
// written out, and no set bit gives "none", the word the commands take for an empty list.
QString addressText(const QBitArray &addresses)
{
    QStringList numbers;
    for (int i = 0; i < addresses.size(); ++i) {
        if (addresses.testBit(i))
            numbers << QString::number(i);
    }
    return numbers.isEmpty() ? QStringLiteral("none") : numbers.join(QLatin1Char(','));
}

} // namespace

SystemStatusService::SystemStatusService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&m_controller, &Controller::received, this, &SystemStatusService::onReceived);
}

// The lambdas hold this, so the service must live as long as the interpreter can run them. The
// handlers read their first two arguments by index, and isolators a third, so they must not be
// called with fewer.
void SystemStatusService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("loopscan"),
        QStringLiteral("<panel> <loop> [both|left|right=<addresses>[:<count>]]... [state=<1-6>] [time=<panel s>]"),
        QStringLiteral("a loop scan's result (page 29): the addresses (e.g. 1-5,9 or none) that answered from both "
                       "ends, the left and the right end, each scan's count (the addresses' number unless given), "
                       "the loop state (1 ok, 2 open, 3 short circuit, 4 shut down, 5 no response, 6 firmware) and "
                       "the scan's time (now unless given); without a scan every configured point answered from "
                       "both ends"),
        2, [this](const QStringList &arguments) { loopScan(arguments); });
    interpreter.addCommand(
        QStringLiteral("scanresult"),
        QStringLiteral("<panel> <loop> [both|left|right=<addresses>[:<count>]]... [state=<1-6>] [time=<panel s>]"),
        QStringLiteral("what the loop's scan finds when the engine asks for one (its loop scan request), in "
                       "loopscan's terms; the answer is the loop's page 29, whose record tells the engine the scan "
                       "is complete (time: the moment of the request unless given). Without it every configured "
                       "point answers from both ends; a loop the panel does not have answers that the scan "
                       "failed"),
        2, [this](const QStringList &arguments) { scanResult(arguments); });
    interpreter.addCommand(QStringLiteral("isolators"), QStringLiteral("<panel> <loop> <addresses>"),
                           QStringLiteral("the loop's points that are hardware isolators, the others not (point "
                                          "map 33)"),
                           3, [this](const QStringList &arguments) { isolators(arguments); });
    interpreter.addCommand(QStringLiteral("ethernet"), QStringLiteral("<panel> <nodes>"),
                           QStringLiteral("the nodes (e.g. 1,2 or none) the panel reaches over Ethernet (page 31); "
                                          "their faults come with nodefault"),
                           2, [this](const QStringList &arguments) { ethernet(arguments); });
}

const SitePanel *SystemStatusService::panelOf(const QString &panel, const QString *loop, const QString &usage)
{
    bool panelOk = false;
    // Starts true because a command without a loop has nothing to parse here; a loop that is no
    // decimal number turns it false.
    bool loopOk = true;
    const int number = panel.toInt(&panelOk, 10);
    const int loopNumber = loop ? loop->toInt(&loopOk, 10) : 0;
    // The range check comes before the cast, which would otherwise turn panel 257 into panel 1.
    const SitePanel *found = panelOk && loopOk && number >= 0 && number <= 255
                                 ? m_controller.site().configuration.findPanel(quint8(number))
                                 : nullptr;
    if (found && (!loop || found->loops().contains(quint8(loopNumber))))
        return found;
    emit reported(QStringLiteral("error usage: %1 (no such %2 in the site)")
                      .arg(usage, loop ? QStringLiteral("loop") : QStringLiteral("panel")));
    return nullptr;
}

SitePanel *SystemStatusService::panelToChange(const QString &panel, const QString *loop, const QString &list, int size,
                                              const QString &usage, QBitArray *numbers)
{
    const SitePanel *found = panelOf(panel, loop, usage);
    if (!found)
        return nullptr;
    // The list may name numbers from 0 to size - 1. The caller's numbers are written only once it
    // has parsed, so they stay as they were after an error.
    const std::optional<QBitArray> parsed = parseAddressList(list, size);
    if (!parsed) {
        emit reported(QStringLiteral("error usage: %1").arg(usage));
        return nullptr;
    }
    *numbers = *parsed;
    // Editing starts only here, after the panel, the loop and the list have passed, so a bad
    // command leaves the site as it was. The panel is looked up again by number because panelOf
    // gives it as const.
    return m_controller.editSite().configuration.findPanel(found->number);
}

std::optional<LoopScan> SystemStatusService::scanOf(const QStringList &arguments, const QString &usage,
                                                    const SitePanel **panel)
{
    *panel = panelOf(arguments.at(0), &arguments.at(1), usage);
    // The caller's panel is set even if the scan then fails to parse, so callers go by the
    // returned scan and not by the pointer.
    if (!*panel)
        return std::nullopt;
    QString error;
    // Arguments 0 and 1 are the panel and the loop; what follows describes the scan. The
    // controller's present time goes along for a scan that names none.
    const std::optional<LoopScan> scan =
        LoopScan::parse(arguments.mid(2), **panel, quint8(arguments.at(1).toInt()), Controller::panelSeconds(), &error);
    if (!scan)
        emit reported(QStringLiteral("error %1").arg(error));
    return scan;
}

// Sends the result unasked and leaves m_scanResults alone, so a later request from the engine is
// still answered with what scanresult stored.
void SystemStatusService::loopScan(const QStringList &arguments)
{
    const SitePanel *panel = nullptr;
    const std::optional<LoopScan> scan = scanOf(arguments, LoopScanUsage, &panel);
    if (!scan)
        return;
    const quint8 loop = quint8(arguments.at(1).toInt());
    m_controller.sendPage(ServicePages::loopCounters(panel->number, loop, *scan));
    emit reported(QStringLiteral("loopscan panel=%1 loop=%2 %3").arg(panel->number).arg(loop).arg(scan->describe()));
}

void SystemStatusService::scanResult(const QStringList &arguments)
{
    const SitePanel *panel = nullptr;
    const std::optional<LoopScan> scan = scanOf(arguments, ScanResultUsage, &panel);
    if (!scan)
        return;
    const quint8 loop = quint8(arguments.at(1).toInt());
    // The words are kept, not the parsed scan, which served as a check and for the report. Parsed
    // again at the request, they take the site's points and the time of that moment. A second
    // scanresult for the same loop replaces the first.
    m_scanResults.insert(LoopKey(panel->number, loop), arguments.mid(2));
    emit reported(QStringLiteral("scanresult panel=%1 loop=%2 %3").arg(panel->number).arg(loop).arg(scan->describe()));
}

void SystemStatusService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &)
{
    if (kind != QLatin1String("gui-command") || fields.value(QStringLiteral("command")).toInt() != LoopScanCommand)
        return;
    const QByteArray request = fields.value(QStringLiteral("trailing")).toByteArray();
    // A request is exactly two bytes, the panel and then the loop: 02 05 asks for loop 5 of panel
    // 2. Another length is reported and gets no page.
    if (request.size() != 2) {
        emit reported(QStringLiteral("command-bad loop scan request of %1 bytes").arg(request.size()));
        return;
    }
    answerScanRequest(quint8(request.at(0)), quint8(request.at(1)));
}

void SystemStatusService::answerScanRequest(quint8 panelNumber, quint8 loop)
{
    emit reported(QStringLiteral("loopscan-request panel=%1 loop=%2").arg(panelNumber).arg(loop));
    const SitePanel *panel = m_controller.site().configuration.findPanel(panelNumber);
    // A panel or loop the site lacks still gets an answer, the failure page under the numbers the
    // request gave.
    if (!panel || !panel->loops().contains(loop)) {
        m_controller.sendPage(ServicePages::loopScanFailed(panelNumber, loop));
        emit reported(QStringLiteral("loopscan-failed panel=%1 loop=%2").arg(panelNumber).arg(loop));
        return;
    }
    QString error;
    // The stored words are read and not removed, so they answer further requests for the loop too.
    // With none stored the list is empty, which stands for a scan that every configured point
    // answers from both ends.
    const std::optional<LoopScan> scan = LoopScan::parse(m_scanResults.value(LoopKey(panelNumber, loop)), *panel, loop,
                                                         Controller::panelSeconds(), &error);
    if (!scan)
        return;
    m_controller.sendPage(ServicePages::loopCounters(panelNumber, loop, *scan));
    emit reported(QStringLiteral("loopscan panel=%1 loop=%2 %3").arg(panelNumber).arg(loop).arg(scan->describe()));
}

void SystemStatusService::isolators(const QStringList &arguments)
{
    const QString usage = QStringLiteral("isolators <panel> <loop> <addresses>");
    QBitArray addresses;
    SitePanel *panel = panelToChange(arguments.at(0), &arguments.at(1), arguments.at(2), 256, usage, &addresses);
    if (!panel)
        return;
    const quint8 loop = quint8(arguments.at(1).toInt());
    // Collects the marks that met a point of the loop, for the report: with points 1 to 3, the
    // list 1,9 reports only 1.
    QBitArray marked(256);
    for (SiteChannel &channel : panel->channels) {
        if (channel.kind != LoopKind || channel.number != 0 || channel.address != loop)
            continue;
        for (SitePoint &point : channel.points) {
            // Assigned either way, so the list replaces the loop's earlier marks; "none" clears
            // them.
            point.isolator = addresses.testBit(point.point);
            marked.setBit(point.point, point.isolator);
        }
    }
    // The map is built from the whole panel, so marks set earlier on its other loops go out again
    // with it.
    m_controller.sendPage(PointStatePages::pointMap(IsolatorsMap, *panel, m_controller.site().headerLayout,
                                                    [](const SitePoint &point) { return point.isolator; }));
    emit reported(
        QStringLiteral("isolators panel=%1 loop=%2 points=%3").arg(panel->number).arg(loop).arg(addressText(marked)));
}

void SystemStatusService::ethernet(const QStringList &arguments)
{
    const QString usage = QStringLiteral("ethernet <panel> <nodes 0-253>");
    QBitArray nodes;
    SitePanel *panel = panelToChange(arguments.at(0), nullptr, arguments.at(1), EthernetNodes, usage, &nodes);
    if (!panel)
        return;
    // The stored nodes end at the highest one set: for 1,2 last stops at 2 and three bits stay.
    // For "none" it runs down to -1 and the array becomes empty.
    int last = nodes.size() - 1;
    while (last >= 0 && !nodes.testBit(last))
        --last;
    panel->ethernetNodes = nodes;
    panel->ethernetNodes.resize(last + 1);
    m_controller.sendPage(ServicePages::communicationNodes(*panel, m_controller.site().configuration.panels.size()));
    emit reported(QStringLiteral("ethernet panel=%1 nodes=%2").arg(panel->number).arg(addressText(nodes)));
}
