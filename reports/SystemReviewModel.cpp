/*
 * Builds a tree of label and value rows describing one panel: its project data, firmware versions,
 * build times and card addresses. buildSections empties the model and runs one builder per
 * section; the builder fills a section item that is not yet in the model, and its return value
 * decides whether that item is kept. The builders read equipment records from SWVersions and
 * names, loops and addresses from the configuration singletons, then add rows through addDetailRow
 * or, for nodes on a bus, addNodeGroup. Nothing is refreshed by itself: the rows are a snapshot,
 * and buildSections has to be called again to show newer data or another language.
 */
#include "reports/SystemReviewModel.h"

#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/DateTime.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/BasicPointAddress.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/SWVersions.h"
#include "pointmodels/model.h"
#include "reports/SystemReviewModelItem.h"
#include "session/SystemState.h"
#include "session/Brands.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// These numbers are matched against the kinds held in the version records, so they can't be
// renumbered here alone.
enum EquipmentKind : int { MainBoard = 1, LocalBoard = 2, NetworkCard = 3, OptionCard = 5, BusModule = 6 };
enum VersionKind : quint8 { MainFirmware = 0, BootLoader = 1 };

// Panels of this equipment type list their loop cards per card, with the card address, instead of
// per loop.
constexpr int CardsByCardEquipment = 6;
// The sub-kind numbers below have a meaning only together with an equipment kind: 1 is the local
// I/O on a local board, Rostin on an option card and Quillet on a network card, and 3 is Morrick
// on an option card but Dovrane on a network card.
constexpr quint8 LocalIoIndex = 1;
constexpr int GatewayIndex = 7;
constexpr int MorrickIndex = 3;
constexpr int SaldeenIndex = 4;
constexpr int RostinIndex = 1;
constexpr int KelvernIndex = 2;
constexpr int QuilletIndex = 1;
constexpr int DovraneIndex = 3;

// Gives a text such as "Fri 05-Jan-24 13:07:09". Zero gets no special treatment here;
// projectDateText catches it first for the project times.
QString fullDateText(quint32 panelSeconds)
{
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(panelSeconds), QStringLiteral("ddd dd-MMM-yy hh:mm:ss"));
}

// Cuts the time of day off the full text: "Fri 05-Jan-24 13:07:09" becomes "Fri 05-Jan-24". It
// relies on the format used in fullDateText; if that stops ending in a space and hh:mm:ss, the
// match fails and the result is empty.
QString datePart(quint32 panelSeconds)
{
    // Static, so the pattern is compiled once and not again for every node.
    static const QRegularExpression pattern(QStringLiteral("(.*) ([0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2})"));
    const QRegularExpressionMatch match = pattern.match(fullDateText(panelSeconds));
    return match.hasMatch() ? match.captured(1) : QString();
}

// A project time the panel never set reads empty, not as the panel's epoch.
QString projectDateText(quint32 panelSeconds)
{
    return panelSeconds == 0 ? QString() : fullDateText(panelSeconds);
}

// Stands in for tr() in the free functions. The context has to be the one the keys are marked with
// in QT_TRANSLATE_NOOP, or the lookup finds no translation and returns the key itself.
QString translated(const char *key)
{
    return QCoreApplication::translate("SystemReviewModel", key);
}

// Takes the untranslated key of a card address label and adds the translated DIP switch note in
// brackets. Callers mark the key with QT_TRANSLATE_NOOP, since the translation tools can't see it
// through the variable used here.
QString dipSwitchLabel(const char *cardKey)
{
    return translated(cardKey) + QStringLiteral(" (")
           + QCoreApplication::translate("SystemReviewModel", "_VER_DIPSWITCHES_LISTITEM") + QLatin1Char(')');
}

// Drops boot loader and other entries and keeps the order of the rest. A record without main
// firmware gives an empty list, so the callers' loops add no row for it.
QVector<VersionRecord> mainFirmware(const EquipmentRecord &record)
{
    QVector<VersionRecord> entries;
    for (const VersionRecord &entry : record.versions) {
        if (entry.versionKind == MainFirmware)
            entries.append(entry);
    }
    return entries;
}

// Maps a bus module's sub-kind to its label key; 2 and 3 share one label. A kind not listed, such
// as 1 or 9, gives nullptr, which addRbusNode takes as a reason to leave the node out, so a new
// module kind stays invisible until it has a case here.
const char *rbusModuleKey(int moduleKind)
{
    switch (moduleKind) {
    case 2:
    case 3:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_TARVEL_LISTITEM");
    case 4:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_GLENWICKTARVEL_LISTITEM");
    case 5:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_BRONAK_B_LISTITEM");
    case 6:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_COLOUR_TARVEL_LISTITEM");
    case 7:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_NIMBRELL_REPEATER_LISTITEM");
    case 8:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_ULVIST_REPEATER_LISTITEM");
    case 10:
        return QT_TRANSLATE_NOOP("SystemReviewModel", "_BRONAK_C_LISTITEM");
    default:
        return nullptr;
    }
}

// Repeaters report an old version number for firmware that is newer.
QString moduleVersionText(int moduleKind, const VersionRecord &entry)
{
    const QString text = SWVersions::versionText(entry);
    // Just this exact text is replaced, and just for the two repeaters: "v1.53" becomes "v2.x" for
    // kind 7 and "v2.4" for kind 8, while a module of kind 4 keeps "v1.53".
    if (text != QLatin1String("v1.53"))
        return text;
    if (moduleKind == 7)
        return QStringLiteral("v2.x");
    if (moduleKind == 8)
        return QStringLiteral("v2.4");
    return text;
}

// Puts the bus name, the node number and the module name together, so node 12 reads as bus name,
// 12, then the module in brackets.
QString rbusNodeLabel(quint8 number, const char *key)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(QCoreApplication::translate("SystemReviewModel", "_RBUS_LISTITEM"))
        .arg(number)
        .arg(translated(key));
}

} // namespace

// The equipment type is read once, here, and later rebuilds go by that value. The model stays
// empty until buildSections is called.
SystemReviewModel::SystemReviewModel(quint8 panel, QObject *parent)
    : QStandardItemModel(parent)
    , m_panel(panel)
    , m_equipmentType(model::instance()->panelEquipmentType(panel))
{
}

// Replaces the base class's role table instead of extending it, so a role added to the items has
// to be entered here as well to be listed.
QHash<int, QByteArray> SystemReviewModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArray()}, {SystemReviewModelItem::ValueRole, QByteArray()}};
}

// Shows an address in decimal, padded on the right to three places, and in binary as the switches
// are set, filled with zeros to seven digits: 5 gives "5   (0000101)" and 100 gives "100
// (1100100)". The widths are minimums, so an address above 127 is not cut but takes eight binary
// digits.
QString SystemReviewModel::cardAddressText(int address)
{
    return QStringLiteral("%1 (%2)")
        .arg(QString::number(address), -3)
        .arg(QString::number(address, 2), 7, QLatin1Char('0'));
}

void SystemReviewModel::buildSections()
{
    // Makes a repeated call a rebuild, not a second set of sections. It deletes the old items, so
    // item pointers and indexes taken before this call must not be used afterwards.
    clear();
    using Builder = bool (SystemReviewModel::*)(SystemReviewModelItem *);
    // Decides which of the two loop card builders goes into the table below; the section title is
    // the same for both.
    const bool byCard = m_equipmentType == CardsByCardEquipment;
    const struct
    {
        // Holds the untranslated key; the loop below translates it, so the title follows the
        // language in force at the time of the rebuild.
        const char *title;
        Builder builder;
    } sections[] = {
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_PANEL_DETAILS_LISTITEM"), &SystemReviewModel::addPanelDetails},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_GUI_DETAILS_LISTITEM"), &SystemReviewModel::addGuiDetails},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_GATEWAY_LISTITEM"), &SystemReviewModel::addGateways},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_NETWORK_CARD_LISTITEM"), &SystemReviewModel::addNetworkCards},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_TREVANE_CARDS_LISTITEM"),
         byCard ? &SystemReviewModel::addLoopCardsByCard : &SystemReviewModel::addLoopCards},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_MORRICK_CARDS_LISTITEM"), &SystemReviewModel::addMorrickCards},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_SALDEEN_CARDS_LISTITEM"), &SystemReviewModel::addSaldeenCards},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_EXPANSION_CARDS_LISTITEM"), &SystemReviewModel::addExpansionCards},
    };
    // The order of the table is the order of the sections on screen.
    for (const auto &section : sections) {
        auto *item = new SystemReviewModelItem(tr(section.title), QString(), false);
        // The builder works on an item that the model doesn't own yet. appendRow hands it over;
        // otherwise deleting it also deletes whatever rows it was given.
        if ((this->*section.builder)(item))
            appendRow(item);
        else
            delete item;
    }
}

// The parent takes ownership of the new row. The returned pointer serves to hang further rows
// beneath it and holds as long as the parent keeps the row.
SystemReviewModelItem *SystemReviewModel::addDetailRow(QStandardItem *parent, const QString &label,
                                                       const QString &value, bool unknownWhenEmpty)
{
    auto *row = new SystemReviewModelItem(label, value, unknownWhenEmpty);
    parent->appendRow(row);
    return row;
}

// Returns true in every case, so this section is shown even for a panel that has reported no
// versions.
bool SystemReviewModel::addPanelDetails(SystemReviewModelItem *section)
{
    const PanelConfiguration *panels = PanelConfiguration::instance();
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    addDetailRow(section, tr("_HOST_PANEL_NAME_LISTITEM"), panels->panelName(m_panel, language), false);
    addDetailRow(section, tr("_PROJECT_NAME_LISTITEM"), panels->projectName(m_panel), false);
    addDetailRow(section, tr("_PROJECT_TEMPLATE_NAME_LISTITEM"), panels->projectTemplateName(m_panel), false);
    addDetailRow(section, tr("_PANEL_TYPE_NAME_LISTITEM"), panels->panelTypeName(m_panel, language), false);
    addDetailRow(section, tr("_PANEL_IDENTIFIER_LISTITEM"), panels->panelIdentifier(m_panel), false);
    addDetailRow(section, tr("_PROJECT_PANEL_ISSUE_LISTITEM"), QString::number(panels->projectIssue(m_panel)), true);
    addDetailRow(section, tr("_LOCAL_CORE_DATA_VALUE_LISTITEM"), QString::number(panels->localCoreDataValue(m_panel)),
                 false);
    addDetailRow(section, tr("_PROJECT_CREATION_DATETIME_LISTITEM"),
                 projectDateText(panels->projectCreationTime(m_panel)), false);
    addDetailRow(section, tr("_PROJECT_DOWNLOAD_DATETIME_LISTITEM"),
                 projectDateText(panels->projectDownloadTime(m_panel)), false);
    // The brand changes the label alone; the version shown comes from the same call for both.
    const bool saltmarsh = SystemState::instance()->brand() == SaltmarshBrand;
    addDetailRow(section, saltmarsh ? tr("_POMECK_TOOL_VERS_LISTITEM") : tr("_ZANDREL_TOOL_VERS_LISTITEM"),
                 panels->toolVersion(m_panel), false);

    // Both texts stay empty when the board reported nothing. Its rows are still added below, so a
    // missing board shows as a row without a version instead of vanishing.
    struct Firmware
    {
        QString version;
        QString buildTime;
    };
    Firmware cpu;
    Firmware bootLoader;
    Firmware localIo;
    const SWVersions *versions = SWVersions::instance();
    const QVector<EquipmentRecord> boards = versions->recordsOfKind(m_panel, MainBoard);
    // The first main board record is the one used. If it holds several entries of one version
    // kind, the last of them stands.
    if (!boards.isEmpty()) {
        // With the flag set to "1", the CPU firmware version gets a "d" at its end, so "v1.20"
        // reads "v1.20d"; the boot loader and local I/O versions are left as they are.
        const bool debugFirmware =
            BucketMaster::instance()->getValue(0, QStringLiteral("debugPanelFwFlag")) == QLatin1String("1");
        for (const VersionRecord &entry : boards.first().versions) {
            if (entry.versionKind == MainFirmware) {
                cpu = {SWVersions::versionText(entry) + (debugFirmware ? QStringLiteral("d") : QString()),
                       fullDateText(entry.buildTime)};
            } else if (entry.versionKind == BootLoader) {
                bootLoader = {SWVersions::versionText(entry), fullDateText(entry.buildTime)};
            }
        }
    }
    // The sub-kind is needed as well as the kind, to pick the local I/O board from the local
    // boards.
    const QVector<EquipmentRecord> localBoards = versions->recordsOfKindAndSubKind(m_panel, LocalBoard, LocalIoIndex);
    if (!localBoards.isEmpty()) {
        for (const VersionRecord &entry : mainFirmware(localBoards.first()))
            localIo = {SWVersions::versionText(entry), fullDateText(entry.buildTime)};
    }
    const struct
    {
        const char *label;
        // A reference to one of the three locals above, so the table has to be used before they go
        // out of scope, and must not be kept.
        const Firmware &firmware;
    } boardRows[] = {
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_PANELCPUFIRMWARE_LISTITEM"), cpu},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_PANELBOOTLOADER_LISTITEM"), bootLoader},
        {QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_LOCALIOFIRMWARE_LISTITEM"), localIo},
    };
    // The build time goes beneath its version row, not next to it, which ties the date to the
    // right board.
    for (const auto &board : boardRows) {
        SystemReviewModelItem *row = addDetailRow(section, tr(board.label), board.firmware.version, true);
        addDetailRow(row, tr("_BUILD_DATE_TIME_LISTITEM"), board.firmware.buildTime, true);
    }
    return true;
}

// Adds a heading row without a value and puts region, version and build date beneath it. The texts
// are shown as passed: Rbus nodes hand in the day alone, LNet nodes the day and time.
void SystemReviewModel::addNodeGroup(SystemReviewModelItem *section, const QString &label, const QString &region,
                                     const QString &version, const QString &buildDate)
{
    SystemReviewModelItem *group = addDetailRow(section, label, QString(), false);
    addDetailRow(group, tr("_REGION_NAME_LISTITEM"), region, true);
    addDetailRow(group, tr("_FW_VER_LISTITEM"), version, true);
    addDetailRow(group, tr("_BUILD_DATE_TIME_LISTITEM"), buildDate, true);
}

// The index is the record's sub-kind, which names the module type. For an unlisted type it returns
// false before adding a row, so the caller doesn't count the node as shown.
bool SystemReviewModel::addRbusNode(SystemReviewModelItem *section, int index, quint8 number,
                                    const VersionRecord &entry)
{
    const char *key = rbusModuleKey(index);
    if (!key)
        return false;
    addNodeGroup(section, rbusNodeLabel(number, key), model::instance()->regionName(m_panel, 1, number, true),
                 moduleVersionText(index, entry), datePart(entry.buildTime));
    return true;
}

// Used for both display nodes and gateways. The label carries no module type, so unlike
// addRbusNode there is nothing to reject and a row group is added each time.
void SystemReviewModel::addLnetNode(SystemReviewModelItem *section, quint8 number, const VersionRecord &entry)
{
    addNodeGroup(section, QStringLiteral("%1 %2").arg(tr("_LNET_LISTITEM")).arg(number),
                 model::instance()->regionName(m_panel, TC::eLnetChannel, number, true), SWVersions::versionText(entry),
                 fullDateText(entry.buildTime));
}

// Accepts Rostin and Kelvern cards on the Rbus channel; any other combination adds nothing and
// returns false.
bool SystemReviewModel::addExpansionNode(SystemReviewModelItem *section, quint8 channelKind, quint8 number, int index,
                                         const VersionRecord &entry)
{
    if (channelKind != TC::eRbusChannel || (index != RostinIndex && index != KelvernIndex))
        return false;
    // The check above has left two possible values, so whatever is not Rostin is Kelvern here.
    const char *key = index == RostinIndex ? QT_TRANSLATE_NOOP("SystemReviewModel", "_ROSTIN_LISTITEM")
                                           : QT_TRANSLATE_NOOP("SystemReviewModel", "_KELVERN_LISTITEM");
    addNodeGroup(section, rbusNodeLabel(number, key), model::instance()->regionName(m_panel, 1, number, true),
                 SWVersions::versionText(entry), datePart(entry.buildTime));
    return true;
}

// Lists the Rbus nodes first, then the LNet nodes. In these records the first address byte is the
// channel and the second the node number.
bool SystemReviewModel::addGuiDetails(SystemReviewModelItem *section)
{
    const SWVersions *versions = SWVersions::instance();
    bool added = false;
    for (const EquipmentRecord &record : versions->recordsOfKindAndFirstByte(m_panel, BusModule, TC::eRbusChannel)) {
        // The call stands to the left of the || on purpose: with "added" first, short-circuiting
        // would skip addRbusNode once one node had been added, and the remaining nodes would be
        // missing.
        for (const VersionRecord &entry : mainFirmware(record))
            added = addRbusNode(section, record.subKind, record.secondAddressByte, entry) || added;
    }
    for (const EquipmentRecord &record : versions->recordsOfKindAndFirstByte(m_panel, BusModule, TC::eLnetChannel)) {
        for (const VersionRecord &entry : mainFirmware(record)) {
            addLnetNode(section, record.secondAddressByte, entry);
            added = true;
        }
    }
    return added;
}

// Gateways are option cards by kind but are shown as LNet nodes, with the second address byte as
// the node number.
bool SystemReviewModel::addGateways(SystemReviewModelItem *section)
{
    bool added = false;
    for (const EquipmentRecord &record : SWVersions::instance()->optionCardVersions(m_panel, GatewayIndex)) {
        for (const VersionRecord &entry : mainFirmware(record)) {
            addLnetNode(section, record.secondAddressByte, entry);
            added = true;
        }
    }
    return added;
}

bool SystemReviewModel::addNetworkCards(SystemReviewModelItem *section)
{
    // Panel 0 gets no network card section; this returns before any lookup.
    if (m_panel == 0)
        return false;
    bool added = false;
    const quint8 dovraneAddress = PanelConfiguration::instance()->networkCardAddress(m_panel);
    for (const EquipmentRecord &record : SWVersions::instance()->recordsOfKind(m_panel, NetworkCard)) {
        for (const VersionRecord &entry : mainFirmware(record)) {
            // A sub-kind other than the two known ones still gets its rows, under the "unknown
            // card" label, whereas addRbusNode leaves unknown modules out.
            const char *label = record.subKind == QuilletIndex
                                    ? QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_QUILLETMAINFIRMWARE_LISTITEM")
                                : record.subKind == DovraneIndex
                                    ? QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_DOVRANEMAINFIRMWARE_LISTITEM")
                                    : QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_UNKNOWNNETWORKCARD_LISTITEM");
            addDetailRow(section, tr(label), SWVersions::versionText(entry), true);
            addDetailRow(section, tr("_BUILD_DATE_TIME_LISTITEM"), fullDateText(entry.buildTime), true);
            // The address belongs to the Dovrane card, so other cards get no such row, and an
            // address of 0 is not shown either.
            if (record.subKind == DovraneIndex && dovraneAddress != 0)
                addDetailRow(section,
                             dipSwitchLabel(QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_DOVRANECARDADDRESS_LISTITEM")),
                             cardAddressText(dovraneAddress), true);
            added = true;
        }
    }
    return added;
}

bool SystemReviewModel::addLoopCards(SystemReviewModelItem *section)
{
    QList<int> loops = LoopDriverConfiguration::instance()->loopNumbers(m_panel);
    // Puts the rows in ascending loop order, whatever order the configuration returns the numbers
    // in.
    std::sort(loops.begin(), loops.end());
    for (const int loop : loops) {
        const QVector<EquipmentRecord> cards = SWVersions::instance()->loopCardVersions(m_panel, quint8(loop));
        // A configured loop whose card has no version record gets no row.
        if (cards.isEmpty())
            continue;
        const QString label = tr("_VER_LOOPCARDMAINFIRMWARE_LISTITEM") + QLatin1Char(' ')
                              + BasicPointAddress::loopLabel(quint8(loop), BasicPointAddress::ConfiguredLoopNaming) + QLatin1Char(' ')
                              + tr("_VER_FW_LISTITEM");
        for (const VersionRecord &entry : mainFirmware(cards.first()))
            addDetailRow(section, label, SWVersions::versionText(entry), true);
    }
    return true;
}

// Gives one row per card, naming all its loops, where addLoopCards gives one per loop.
bool SystemReviewModel::addLoopCardsByCard(SystemReviewModelItem *section)
{
    // Cards in the order of their first loop; of two with the same first
    // loop the later one stands.
    QMap<int, QPair<quint8, QList<int>>> cardsByFirstLoop;
    const LoopDriverConfiguration::LoopsByCard &cards = LoopDriverConfiguration::instance()->loopsByCard(m_panel);
    for (auto card = cards.cbegin(); card != cards.cend(); ++card) {
        // A card without loops has no first loop to sort by, and first() must not be called on an
        // empty list. With loops 3 and 4 on card 9 and loops 5 and 6 on card 2, the keys are 3 and
        // 5, so card 9 comes first.
        if (!card.value().isEmpty())
            cardsByFirstLoop.insert(card.value().first(), {card.key(), card.value()});
    }
    bool added = false;
    for (const auto &card : cardsByFirstLoop) {
        QStringList labels;
        for (const int loop : card.second)
            labels << BasicPointAddress::loopLabel(quint8(loop), BasicPointAddress::ConfiguredLoopNaming);
        // The lookup goes by loop, not by card, and the card's first loop stands for the whole
        // card.
        const QVector<EquipmentRecord> records =
            SWVersions::instance()->loopCardVersions(m_panel, quint8(card.second.first()));
        if (records.isEmpty())
            continue;
        const QString label = tr("_VER_LOOPCARDMAINFIRMWARE_LISTITEM") + QLatin1Char(' ')
                              + labels.join(QStringLiteral(", ")) + QLatin1Char(' ') + tr("_VER_FW_LISTITEM");
        for (const VersionRecord &entry : mainFirmware(records.first())) {
            SystemReviewModelItem *row = addDetailRow(section, label, SWVersions::versionText(entry), true);
            // The number shown is the card's key in loopsByCard, carried along as the first half
            // of the pair.
            addDetailRow(row, dipSwitchLabel(QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_LOOPCARDADDRESS_LISTITEM")),
                         cardAddressText(card.first), true);
            added = true;
        }
    }
    return added;
}

// Cards are labelled by region name, with the version as the value of the same row; build date and
// address go beneath it.
bool SystemReviewModel::addMorrickCards(SystemReviewModelItem *section)
{
    bool added = false;
    for (const EquipmentRecord &record : SWVersions::instance()->optionCardVersions(m_panel, MorrickIndex)) {
        for (const VersionRecord &entry : mainFirmware(record)) {
            SystemReviewModelItem *group = addDetailRow(
                section, model::instance()->regionName(m_panel, TC::eMorrickChannel, record.secondAddressByte, false),
                SWVersions::versionText(entry), true);
            addDetailRow(group, tr("_BUILD_DATE_TIME_LISTITEM"), fullDateText(entry.buildTime), true);
            // The second address byte is not the switch setting here: it identifies the card, and
            // the configuration supplies the address for it.
            addDetailRow(group,
                         dipSwitchLabel(QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_MORRICKCARDADDRESS_LISTITEM")),
                         cardAddressText(
                             LoopDriverConfiguration::instance()->optionCardAddress(m_panel, record.secondAddressByte)),
                         true);
            added = true;
        }
    }
    return added;
}

bool SystemReviewModel::addSaldeenCards(SystemReviewModelItem *section)
{
    bool added = false;
    for (const EquipmentRecord &record : SWVersions::instance()->optionCardVersions(m_panel, SaldeenIndex)) {
        for (const VersionRecord &entry : mainFirmware(record)) {
            SystemReviewModelItem *row =
                addDetailRow(section, tr("_VER_SALDEENMAINFIRMWARE_LISTITEM"), SWVersions::versionText(entry), true);
            addDetailRow(row, tr("_BUILD_DATE_TIME_LISTITEM"), fullDateText(entry.buildTime), true);
            // Unlike the Morrick cards, the second address byte is itself the address shown, with
            // no lookup in the configuration.
            addDetailRow(row,
                         dipSwitchLabel(QT_TRANSLATE_NOOP("SystemReviewModel", "_VER_SALDEENCARDADDRESS_LISTITEM")),
                         cardAddressText(record.secondAddressByte), true);
            added = true;
        }
    }
    return added;
}

bool SystemReviewModel::addExpansionCards(SystemReviewModelItem *section)
{
    const SWVersions *versions = SWVersions::instance();
    // Joining the two lists puts every Rostin card ahead of the Kelvern cards.
    const QVector<EquipmentRecord> records =
        versions->optionCardVersions(m_panel, RostinIndex) + versions->optionCardVersions(m_panel, KelvernIndex);
    bool added = false;
    for (const EquipmentRecord &record : records) {
        // addExpansionNode has to stay left of the ||, as in addGuiDetails, so that it runs for
        // every entry. It may turn a record down because of its channel, so finding records does
        // not by itself keep the section.
        for (const VersionRecord &entry : mainFirmware(record))
            added = addExpansionNode(section, record.firstAddressByte, record.secondAddressByte, record.subKind, entry)
                    || added;
    }
    return added;
}
