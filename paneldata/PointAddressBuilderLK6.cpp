/*
 * Writes the channel and point text of an address into m_result. constructAction() picks a form by
 * channel kind and, for most kinds, by channel address; kinds 14 and 15 have a selection of their
 * own. The forms read the point and the display settings from the base class, take names from
 * ChannelNames and loop labels from loopLabel(), and differ in what they pad and which letter they
 * place between name and point.
 */
#include "paneldata/PointAddressBuilderLK6.h"

#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "core/ZeroPadded.h"
#include "paneldata/ChannelNames.h"

#include <QDebug>

using namespace ChannelNames;

namespace {

constexpr int ChannelPointWidth = 6;
constexpr int AddressDisplayShort = 1;
const QString ThreeBlanks = QStringLiteral("   ");

bool oneOf(quint8 value, std::initializer_list<quint8> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

QString PointAddressBuilderLK6::separator() const
{
    return m_displayMode == AddressDisplayShort ? QStringLiteral("/") : QStringLiteral(" ");
}

QString PointAddressBuilderLK6::letterText(Letter letter) const
{
    switch (letter) {
    case Letter::OfChannelNumber: {
        const QChar letter = TeskGlobalConfig::instance()->getAddressTypeChar(m_point.channelNumber);
        // A channel number without a type letter adds nothing, rather than a null character inside
        // the text.
        return letter.isNull() ? QString() : QString(letter);
    }
    case Letter::Blank:
        return QStringLiteral(" ");
    case Letter::Unknown:
        return QStringLiteral("?");
    case Letter::None:
        break;
    }
    return {};
}

void PointAddressBuilderLK6::channelPointForm(const QString &name, Letter letter)
{
    // Name and point share six columns: after a name of three characters, point 7 becomes "007". A
    // name of six or more leaves no width, and the number then stands unpadded.
    const int width = ChannelPointWidth - name.size();
    // These cases have no point number to show and get blanks in its place.
    const bool blankPoint =
        m_point.channelKind == 14 || (m_point.point == 255 && oneOf(m_point.channelKind, {2, 3, 4}));
    // The width above comes from the full name, so hiding the name in the short display does not
    // change the padding of the point.
    QString shownName = name;
    if (m_displayMode == AddressDisplayShort && m_blankPattern.match(name).hasMatch())
        shownName.clear();
    const QString point = blankPoint ? ThreeBlanks : QString::number(m_point.point);
    // All four texts are filled in by one call, so a percent sign in a name is not taken for a
    // placeholder.
    m_result = QStringLiteral("%1%2%3%4")
                   .arg(separator(), shownName, letterText(letter), point.rightJustified(width, QLatin1Char('0')));
}

void PointAddressBuilderLK6::localForm(const QString &name)
{
    // Address 3 and point 5 give the name, "03", the type letter and "05".
    m_result = QStringLiteral("%1%2%3%4%5")
                   .arg(separator(), name, zeroPadded(m_point.channelAddress, 2), letterText(Letter::OfChannelNumber),
                        zeroPadded(m_point.point, 2));
}

void PointAddressBuilderLK6::loopOnlyForm()
{
    m_result = separator() + loopLabel(m_point.channelAddress, ConfiguredLoopFormat);
}

void PointAddressBuilderLK6::loopPointForm()
{
    QString label = loopLabel(m_point.channelAddress, m_numericLoopMode ? 1 : ConfiguredLoopFormat);
    const QString letter = m_separatorLetter.isNull() ? QString() : QString(m_separatorLetter);
    // Physical numbering, for logical addressing switched off or a channel number other than 0. It
    // returns at its end, so the code after it deals with channel number 0 under logical
    // addressing alone.
    if (!m_logicalAddressing || m_point.channelNumber != 0) {
        // The short display leaves out the loop label, but numeric loop mode needs it to tell the
        // loops apart.
        if (m_displayMode == AddressDisplayShort && !m_numericLoopMode)
            label.clear();
        // Channel number 1 shows the loop without a point. Otherwise, label "2" and point 7 give "
        // 2-007" with the separator letter '-', "/2-007" in numeric mode without a letter, and "
        // 2007" with neither.
        if (m_point.channelNumber == 1)
            m_result = QStringLiteral(" %1").arg(label);
        else if (!letter.isEmpty())
            m_result = QStringLiteral(" %1%2%3").arg(label, letter, zeroPadded(m_point.point, 3));
        else if (m_numericLoopMode)
            m_result = QStringLiteral("/%1-%2").arg(label, zeroPadded(m_point.point, 3));
        else
            m_result = QStringLiteral(" %1%2").arg(label, zeroPadded(m_point.point, 3));
        return;
    }

    int number = m_point.point;
    if (!m_physicalForced) {
        number = m_logicalPointNumber;
        // A logical number above 250 is not shown as it stands: the configuration is asked for the
        // number that belongs to the physical address.
        if (m_logicalPointNumber > 250)
            number = PointCoreConfiguration::instance()->logicalPointNumber(
                m_point.panel, m_point.channelKind, m_point.channelNumber, m_point.channelAddress, m_point.point);
    }
    const QString shown = zeroPadded(number, 3);
    // The short form of a logical number needs no loop, as in "/012". A forced physical number
    // repeats on each loop, so it keeps label and letter, with a slash in front unless the panel
    // is 0.
    if (m_displayMode == AddressDisplayShort) {
        if (!m_physicalForced)
            m_result = QStringLiteral("/%1").arg(shown);
        else
            m_result = QStringLiteral("%1%2%3%4")
                           .arg(m_point.panel == 0 ? QString() : QStringLiteral("/"), label, letter, shown);
    } else if (m_physicalForced) {
        m_result = QStringLiteral(" %1%2%3").arg(label, letter, shown);
    } else {
        // The logical number comes first and the loop after it. A one-character label gets one
        // blank more, so that it ends in the same column as a label of two.
        m_result = QStringLiteral("-%1%2%3").arg(
            shown, label.size() < 2 ? QStringLiteral("    ") : QStringLiteral("   "), label);
    }
}

void PointAddressBuilderLK6::kind14Form()
{
    // Addresses 0, 1 and 4 have a name that depends on the kind, while 2, 3, 5 and 6 share theirs
    // with kind 15. The rest get name 11 and a question mark.
    const quint8 address = m_point.channelAddress;
    if (oneOf(address, {0, 1, 4}))
        channelPointForm(nameOf(idByKindAndAddress(14, address)), Letter::None);
    else if (oneOf(address, {2, 3, 5, 6}))
        channelPointForm(nameOf(idByAddress(address)), Letter::None);
    else
        channelPointForm(nameOf(11), Letter::Unknown);
}

void PointAddressBuilderLK6::kind15Form()
{
    // The same split as for kind 14, but with a blank as the letter, and address 12 is written as
    // a loop point.
    const quint8 address = m_point.channelAddress;
    if (oneOf(address, {0, 1, 4}))
        channelPointForm(nameOf(idByKindAndAddress(15, address)), Letter::Blank);
    else if (oneOf(address, {2, 3, 5, 6}))
        channelPointForm(nameOf(idByAddress(address)), Letter::Blank);
    else if (address == 12)
        loopPointForm();
    else
        channelPointForm(nameOf(3), Letter::Blank);
}

void PointAddressBuilderLK6::constructAction()
{
    const quint8 kind = m_point.channelKind;
    const quint8 address = m_point.channelAddress;
    switch (kind) {
    case 0:
        // The blank added to the name for address 28 also takes one of the six columns, so the
        // point is padded to one digit less.
        if (address == 0)
            channelPointForm(nameOf(idByKind(kind)));
        else if (address == 28)
            channelPointForm(nameOf(idByAddress(address)) + QLatin1Char(' '));
        else
            channelPointForm(nameOf(1));
        break;
    case 1:
    case 5:
    case 6:
        localForm(nameOf(idByKind(kind)));
        break;
    case 2:
    case 3:
        channelPointForm(nameOf(address == 0 ? idByKindAndAddress(kind, address) : 1));
        break;
    case 4:
        if (address == 0)
            channelPointForm(nameOf(idByKindAndAddress(kind, address)));
        else if (address == 28)
            channelPointForm(nameOf(idByAddress(address)));
        else
            channelPointForm(nameOf(1));
        break;
    case 7:
        channelPointForm(nameOf(2));
        break;
    case 12:
        // Loops are addresses 1 to 32; others on this kind get a plain channel name instead of a
        // loop label.
        if (address >= 1 && address <= 32) {
            if (m_loopOnly)
                loopOnlyForm();
            else
                loopPointForm();
        } else {
            channelPointForm(nameOf(2));
        }
        break;
    case 13:
        // Up to 99 the address fits the two digits of the local form. Others are logged and still
        // give a text.
        if (address >= 1 && address <= 99) {
            localForm(nameOf(idByKind(kind)));
        } else {
            qWarning("PointAddressBuilderLK6::constructAction reached TC::cCHAN_NON_LOOPS\n");
            qWarning("Channel 13 is not used for local I/O");
            channelPointForm(nameOf(1));
        }
        break;
    case 14:
        kind14Form();
        break;
    case 15:
        kind15Form();
        break;
    default:
        channelPointForm(nameOf(address == 255 ? 2 : 3));
        break;
    }
}
