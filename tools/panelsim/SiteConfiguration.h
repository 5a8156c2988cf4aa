#pragma once

#include <QBitArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <optional>
#include <utility>

// The configuration of the emulated panel network, as the controller
// replicates it to the engine: panels with their project, loops and other
// channels with their points, loop cards and software versions.
struct SitePoint
{
    // Attribute bits: the point may be disabled, is an input, an output (or
    // both), a sounder the panel can auto-test.
    static constexpr quint8 DisablableAttribute = 0x01;
    static constexpr quint8 InputAttribute = 0x02;
    static constexpr quint8 OutputAttribute = 0x04;
    static constexpr quint8 SounderAttribute = 0x40;
    // A DDM the panel can calibrate.
    static constexpr quint8 CalibratableAttribute = 0x20;
    // Function flags: what the point does in a fire.
    static constexpr quint16 DetectorFunction = 0x0001;
    static constexpr quint16 CallPointFunction = 0x0002;
    static constexpr quint16 AlarmInputFunction = 0x0004;
    static constexpr quint16 SounderFunction = 0x0008;
    static constexpr quint8 RsmUntested = 1;
    static constexpr quint8 RsmPassed = 2;
    static constexpr quint8 RsmFailed = 3;
    static constexpr int AnalogueChannels = 3;
    // Door holders and releases.
    static constexpr quint16 ProtectionFunction = 0x0010;
    // The force actions of the engine's commands, and the output states
    // point information gives (0 off, 1 on, 2 pulse 1, 3 pulse 2).
    enum ForceAction : quint8 { Released = 0, ForceOn = 1, ForceOff = 2, ForcePulse1 = 3, ForcePulse2 = 4 };
    enum OutputState : quint8 { OutputOff = 0, OutputOn = 1, OutputPulse1 = 2, OutputPulse2 = 3 };

    // One analogue channel as the point information reply carries it: its
    // unit (0: none, 1 deg C ... 10 mA) and the reading with its decimals.
    struct Reading
    {
        quint8 unit = 0;
        quint8 decimals = 0;
        quint32 value = 0;
    };

    quint8 point = 0;
    quint8 deviceType = 0;
    quint8 zone = 0;
    quint16 functionFlags = 0;
    quint8 attributes = 0;
    quint8 logicalNumber = 0;
    // What the engine's commands made of the point: the force action on its
    // input and on its output (0: not forced), and its disablement.
    quint8 inputForce = 0;
    quint8 outputForce = 0;
    bool disabled = false;
    // A hardware isolator of its loop (point map 33).
    bool isolator = false;
    std::array<Reading, AnalogueChannels> readings{};
    // The dates the device keeps, in panel seconds (0: none): made, due for
    // replacement (CO devices), last sounder test; and that test's result
    // (1 untested, 2 passed, 3 failed). A sounder marked to fail fails its
    // next auto-test.
    quint32 manufactureDate = 0;
    quint32 expiryDate = 0;
    quint32 rsmLastTestDate = 0;
    quint8 rsmTestStatus = 0;
    bool rsmFails = false;
    // Set by a manual point update: the device use it was given, and its
    // own name in each language (empty: the name made from zone and type).
    quint16 deviceUse = 0;
    QPair<QString, QString> name{};
    // A device still starting up reports the real type 126.
    bool initialising = false;

    // The state the output's force holds it in.
    OutputState forcedOutputState() const;
    // The output's state: its force's, or for a sounder neither forced nor
    // disabled on while the alarm sounds.
    OutputState outputState(bool alarmSounds) const;
    // A sounder forced to sound, steadily or pulsing.
    bool isSounding() const;
};

struct SiteChannel
{
    quint8 kind = 12;
    quint8 number = 0;
    // The loop number on loops.
    quint8 address = 0;
    QVector<SitePoint> points;

    // The two channel bytes packets carry in the header layout: kind nibble
    // and number in byte 0, then the (numerical) address.
    QPair<quint8, quint8> bytes(int layout) const;
    const SitePoint *findPoint(quint8 number) const;
    SitePoint *findPoint(quint8 number) { return const_cast<SitePoint *>(std::as_const(*this).findPoint(number)); }
    // The panel's custom tasks, forced on and off by the operator.
    bool isTaskChannel() const;
    // A loop's channel, in either of the kinds a loop is named by.
    bool isOnLoop() const;
};

struct SiteLoopDriver
{
    quint8 loop = 0;
    quint8 cardAddress = 0;
    quint8 pairing = 0;
    quint8 driverType = 0;
};

struct SiteVersion
{
    quint8 versionKind = 0;
    quint8 major = 0;
    quint8 minor = 0;
    quint8 build = 0;
    quint32 buildTime = 0;
};

struct SiteEquipment
{
    quint8 firstAddressByte = 0;
    quint8 secondAddressByte = 0;
    quint8 kind = 0;
    quint8 subKind = 0;
    QVector<SiteVersion> versions;
};

// A printer of a panel, which reports can be sent to.
struct SitePrinter
{
    quint8 number = 0;
    QString name;
};

struct SitePanel
{
    quint8 number = 0;
    QString name1;
    QString name2;
    QString projectName;
    quint16 projectIssue = 1;
    quint32 projectCreated = 0;
    quint32 projectDownloaded = 0;
    quint8 zoneLimit = 241;
    quint16 investigateDelay = 0;
    // Seconds the panel's non-LED outputs still stay isolated (page 27).
    quint16 outputsReEnableTime = 0;
    // The commissioning modes as page 27 carries them, a bit per mode.
    quint16 commissioningFlags = 0;
    // The loops out of service, bit l for loop l (page 27).
    quint32 shutDownLoops = 0;
    // Single-device polls under way: loop, then point (page 27).
    QVector<QPair<quint8, quint8>> polls;
    // The IR service mode (page 30): 0 on, 1 off, 2 not available; its
    // loops, bit l for loop l; its counter.
    quint8 irMode = 2;
    quint32 irLoops = 0;
    quint16 irCounter = 0;
    // Whether the panel offers connected services (its configuration page).
    quint8 connectedServices = 0;
    // Connected services: the access and control states.
    quint8 serviceAccess = 0;
    quint8 serviceControl = 0;
    QVector<SiteChannel> channels;
    QVector<SiteLoopDriver> loopDrivers;
    QVector<SiteEquipment> equipment;
    QVector<SitePrinter> printers;
    // Each loop's calibration status as the loop status page reports it
    // (0 not calibrated, 2 calibrated, 5 calibration fault); 0 when unset.
    QMap<quint8, quint8> loopCalibration;
    // The nodes the panel reaches over Ethernet, a bit per node number
    // (page 31); none when empty.
    QBitArray ethernetNodes;

    QVector<quint8> loops() const;
    // Null when the panel has no channel of those bytes.
    const SiteChannel *findChannel(quint8 byte0, quint8 byte1, int layout) const;
    SiteChannel *findChannel(quint8 byte0, quint8 byte1, int layout)
    {
        return const_cast<SiteChannel *>(std::as_const(*this).findChannel(byte0, byte1, layout));
    }
};

// The dimensions of a generated site, as "<panels>x<loops>x<points>" on
// the command line.
struct SiteSize
{
    int panels = 0;
    int loops = 0;
    int points = 0;

    // Empty for text that is not three numbers, or names a site the link
    // cannot carry; the refusal, when asked for, then says which.
    static std::optional<SiteSize> parse(const QString &text, QString *refusal = nullptr);
};

struct SiteConfiguration
{
    QVector<SitePanel> panels;
    // Panels whose network state is not that of a configured panel (1), by
    // number: 2 is a panel whose texts the engine asks for one by one.
    QMap<quint8, quint8> networkStates;
    // The service tool's link and tool status (page 37); 0 and 0 until told.
    quint8 serviceToolLink = 0;
    quint8 serviceToolStatus = 0;

    const SitePanel *findPanel(quint8 number) const;
    SitePanel *findPanel(quint8 number) { return const_cast<SitePanel *>(std::as_const(*this).findPanel(number)); }

    // 3 panels of 2 to 4 loops, 30 to 120 points a loop, 20 zones; the
    // engine's own panel also has its virtual inputs. Panel 1 has two
    // printers, panel 3 one.
    static SiteConfiguration demo(quint8 localPanel);
    // A site of any size for load runs: panels 0 to panels-1, each with the
    // same number of loops and points a loop; the engine's own panel also
    // has its virtual inputs.
    static SiteConfiguration generated(const SiteSize &size, quint8 localPanel);
};
